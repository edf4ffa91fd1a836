#include "DesignSymbols.h"

#include "DesignFile.h"

namespace {

using M = DesignMember;

constexpr std::array<M, 11> kResults = {M::GapCount,    M::GapCountTaken, M::ScreenWidth,    M::CleanHeadLoss,
                                        M::HeadLoss,    M::DepthAfter,    M::InletLength,    M::OutletLength,
                                        M::DepthBefore, M::ChamberLength, M::DailyScreenings};

}  // namespace

const std::array<DesignMember, 14>& InputSymbols() {
    return DesignFileInputOrder();
}

const std::array<DesignMember, 11>& ResultSymbols() {
    return kResults;
}

std::optional<DesignMember> MemberOfSymbol(std::string_view symbol) {
    for (const DesignMemberInfo& info : DesignMembers()) {
        if (info.key == symbol) return info.member;
    }
    return std::nullopt;
}
