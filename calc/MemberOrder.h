#pragma once

// The order in which the inputs and the results are listed wherever they are listed one after another: the
// window's fields, the design file, the calculation sheet's tables, the command line's symbols and CSV columns.

#include <array>

#include "DesignMember.h"

// The fourteen inputs as the window shows them, top to bottom.
inline constexpr std::array<DesignMember, 14> kInputsInOrder = {
    DesignMember::Flow,           DesignMember::PeakFactor,     DesignMember::ScreenVelocity,
    DesignMember::BarGap,         DesignMember::BarWidth,       DesignMember::ScreenAngle,
    DesignMember::WaterDepth,     DesignMember::Freeboard,      DesignMember::ChannelWidth,
    DesignMember::ExpansionAngle, DesignMember::Gravity,        DesignMember::CloggingFactor,
    DesignMember::ShapeFactor,    DesignMember::ScreeningsRate,
};

// The eleven results in the order the calculation sheet explains them.
inline constexpr std::array<DesignMember, 11> kResultsInOrder = {
    DesignMember::GapCount,      DesignMember::GapCountTaken,   DesignMember::ScreenWidth,
    DesignMember::CleanHeadLoss, DesignMember::HeadLoss,        DesignMember::DepthAfter,
    DesignMember::InletLength,   DesignMember::OutletLength,    DesignMember::DepthBefore,
    DesignMember::ChamberLength, DesignMember::DailyScreenings,
};
