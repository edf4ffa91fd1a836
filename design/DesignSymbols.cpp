#include "DesignSymbols.h"

std::optional<DesignMember> MemberOfSymbol(std::string_view symbol) {
    for (const DesignMemberInfo& info : DesignMembers()) {
        if (info.key == symbol) return info.member;
    }
    return std::nullopt;
}
