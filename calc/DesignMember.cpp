#include "DesignMember.h"

#include <variant>

#include "Conversions.h"

namespace {

using M = DesignMember;
using R = MemberRole;
using SD = ScreenDesign;

constexpr std::array<DesignMemberInfo, kDesignMemberCount> kMembers = {{
    {M::ScreenAngle, R::Input, "alpha", "α", "格栅倾角", "°"},
    {M::ExpansionAngle, R::Input, "alpha1", "α1", "进水渠道展开角", "°"},
    {M::BarGap, R::Input, "e", "e", "栅条间隙", "m"},
    {M::Gravity, R::Input, "g", "g", "重力加速度", "m/s²"},
    {M::Freeboard, R::Input, "h2", "h2", "栅前渠道超高", "m"},
    {M::WaterDepth, R::Input, "h", "h", "栅前水深", "m"},
    {M::CloggingFactor, R::Input, "k", "k", "堵塞系数", ""},
    {M::PeakFactor, R::Input, "Kz", "K总", "总变化系数", ""},
    {M::Flow, R::Input, "Q", "Q", "设计流量", "m³/s"},
    {M::ScreeningsRate, R::Input, "W1", "W1", "栅渣量", "m³/10³m³"},
    {M::ScreenVelocity, R::Input, "V", "V", "过栅流速", "m/s"},
    {M::BarWidth, R::Input, "S", "S", "栅条宽度", "m"},
    {M::DailyScreenings, R::Result, "W", "W", "每日栅渣量", "m³/d"},
    {M::GapCount, R::Result, "n", "n", "格栅间隙数", ""},
    {M::OutletLength, R::Result, "L2", "L2", "出水渐窄段长度", "m"},
    {M::InletLength, R::Result, "L1", "L1", "进水渐宽段长度", "m"},
    {M::ChamberLength, R::Result, "L", "L", "栅槽总长度", "m"},
    {M::DepthBefore, R::Result, "H1", "H1", "栅前槽高", "m"},
    {M::HeadLoss, R::Result, "h1", "h1", "过栅水头损失", "m"},
    {M::CleanHeadLoss, R::Result, "h0", "h0", "清洁格栅水头损失", "m"},
    {M::DepthAfter, R::Result, "H", "H", "栅后槽总高度", "m"},
    {M::ChannelWidth, R::Input, "B1", "B1", "栅前渠宽", "m"},
    {M::ScreenWidth, R::Result, "B", "B", "格栅宽度", "m"},
    {M::ShapeFactor, R::Input, "beta", "β", "栅条形状系数", ""},
    {M::GapCountTaken, R::Result, "n_taken", "取n", "取用间隙数", ""},
}};

using MemberPointer = std::variant<double SD::*, float SD::*>;

// The record's members in the same order as kMembers.
const std::array<MemberPointer, kDesignMemberCount> kPointers = {{
    &SD::m_screenAngle,     &SD::m_expansionAngle, &SD::m_barGap,
    &SD::m_gravity,         &SD::m_freeboard,      &SD::m_waterDepth,
    &SD::m_cloggingFactor,  &SD::m_peakFactor,     &SD::m_flow,
    &SD::m_screeningsRate,  &SD::m_screenVelocity, &SD::m_barWidth,
    &SD::m_dailyScreenings, &SD::m_gapCount,       &SD::m_outletLength,
    &SD::m_inletLength,     &SD::m_chamberLength,  &SD::m_depthBefore,
    &SD::m_headLoss,        &SD::m_cleanHeadLoss,  &SD::m_depthAfter,
    &SD::m_channelWidth,    &SD::m_screenWidth,    &SD::m_shapeFactor,
    &SD::m_gapCountTaken,
}};

constexpr bool InRecordOrder() {
    for (std::size_t i = 0; i < kMembers.size(); ++i) {
        if (static_cast<std::size_t>(kMembers[i].member) != i) return false;
    }
    return true;
}
static_assert(InRecordOrder(), "the member table follows the enumeration");

const MemberPointer& PointerOf(DesignMember member) {
    return kPointers[static_cast<std::size_t>(member)];
}

}  // namespace

const std::array<DesignMemberInfo, kDesignMemberCount>& DesignMembers() {
    return kMembers;
}

const DesignMemberInfo& InfoOf(DesignMember member) {
    return kMembers[static_cast<std::size_t>(member)];
}

double ValueOf(const ScreenDesign& design, DesignMember member) {
    const MemberPointer& pointer = PointerOf(member);
    if (const auto* wide = std::get_if<double SD::*>(&pointer)) return design.*(*wide);
    return static_cast<double>(design.*std::get<float SD::*>(pointer));
}

void SetValue(ScreenDesign& design, DesignMember member, double value) {
    const MemberPointer& pointer = PointerOf(member);
    if (const auto* wide = std::get_if<double SD::*>(&pointer)) {
        design.*(*wide) = value;
    } else {
        design.*std::get<float SD::*>(pointer) = NarrowToFloat(value);
    }
}

bool IsSinglePrecision(DesignMember member) {
    return std::holds_alternative<float SD::*>(PointerOf(member));
}
