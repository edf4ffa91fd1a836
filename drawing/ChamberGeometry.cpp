#include "ChamberGeometry.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "Angles.h"
#include "ChannelWidening.h"
#include "DesignMember.h"
#include "QuantityText.h"
#include "RoundedMath.h"

namespace {

using M = DesignMember;

// The members that the drawing is made of: the inputs it shows and the results it draws.
constexpr M kDrawnMembers[] = {M::ScreenAngle,   M::ExpansionAngle, M::BarGap,       M::Freeboard,
                               M::WaterDepth,    M::BarWidth,       M::ChannelWidth, M::ScreenWidth,
                               M::GapCountTaken, M::HeadLoss,       M::DepthAfter,   M::InletLength,
                               M::OutletLength,  M::DepthBefore,    M::ChamberLength};

// Lengths that must be positive for a chamber to exist, and those that may be zero.
constexpr M kPositiveLengths[] = {M::BarGap, M::WaterDepth, M::InletLength, M::OutletLength};
constexpr M kNonNegativeLengths[] = {M::Freeboard, M::BarWidth, M::HeadLoss};

std::string Named(M member) {
    const DesignMemberInfo& info = InfoOf(member);
    return std::string(info.name) + " " + std::string(info.symbol);
}

std::string NotALength(M member, double value) {
    return Named(member) + " 为 " + ReadableNumber(value) + " m，不是可以绘制的长度，无法绘制布置图。";
}

}  // namespace

std::variant<ChamberGeometry, std::string> ChamberGeometryOf(const ScreenDesign& d) {
    for (M member : kDrawnMembers) {
        if (!std::isfinite(ValueOf(d, member))) {
            return Named(member) + " 不是有限的数（" + ReadableNumber(ValueOf(d, member)) + "），无法绘制布置图。";
        }
    }
    if (d.m_gapCountTaken < 1) return std::string("取用间隙数 取n 小于 1，没有可以绘制的栅条。");
    if (!ScreenWidens(d)) {
        return std::string("格栅宽度 B 不大于栅前渠宽 B1，没有渐宽段，无法绘制布置图。");
    }
    if (d.m_channelWidth <= 0) return NotALength(M::ChannelWidth, d.m_channelWidth);
    for (M member : kPositiveLengths) {
        if (ValueOf(d, member) <= 0) return NotALength(member, ValueOf(d, member));
    }
    for (M member : kNonNegativeLengths) {
        if (ValueOf(d, member) < 0) return NotALength(member, ValueOf(d, member));
    }
    const double barField = d.m_depthBefore / RoundedTan(DegreesToRadians(d.m_screenAngle));
    if (!(d.m_screenAngle > 0 && d.m_screenAngle < 90) || !(barField > 0)) {
        return "格栅倾角 α 为 " + ReadableNumber(d.m_screenAngle) + "°，格栅在平面上没有长度，无法绘制布置图。";
    }

    ChamberGeometry g{};
    g.widenEnd = d.m_inletLength;
    g.barsStart = g.widenEnd + 0.5;
    g.barsEnd = g.barsStart + barField;
    g.narrowStart = g.barsEnd + 1.0;
    g.narrowEnd = g.narrowStart + d.m_outletLength;
    g.channelPiece = std::max(0.5, d.m_channelWidth * 0.8);

    g.channelWidth = d.m_channelWidth;
    g.screenWidth = static_cast<double>(d.m_screenWidth);
    g.bars = static_cast<long long>(std::min(d.m_gapCountTaken, 1e15)) - 1;
    g.barWidth = d.m_barWidth;
    const double gaps = static_cast<double>(g.bars + 1);
    g.barPitch = d.m_barWidth + d.m_barGap;
    if (gaps * d.m_barGap + static_cast<double>(g.bars) * d.m_barWidth > g.screenWidth) {
        g.barPitch = (g.screenWidth + d.m_barWidth) / gaps;
    }
    g.barFieldWidth = gaps * g.barPitch - d.m_barWidth;

    g.waterDepth = d.m_waterDepth;
    g.freeboard = d.m_freeboard;
    g.depthBefore = d.m_depthBefore;
    g.headLoss = d.m_headLoss;
    g.depthAfter = d.m_depthAfter;
    g.screenAngle = d.m_screenAngle;
    g.expansionAngle = d.m_expansionAngle;
    return g;
}
