#pragma once

// An exponent as the sheet sets it: smaller than the text it stands in and raised above its baseline, both in
// ems of the text's size. A digit so set matches the superscript digits (² ³) that the Song and Hei faces draw
// for the units beside it: 0.62 of a digit and level with a digit's top, where AR PL UMing's ² is 0.62 of its 2
// and WenQuanYi Zen Hei's 0.60. The page layout and the OpenDocument text set it so; Word and the browsers set
// their own superscript.

constexpr double kExponentScale = 0.62;
constexpr double kExponentRise = 0.265;
