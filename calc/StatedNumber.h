#pragma once

// A number that a design rule states, written once as the rule's text writes it ("0.6", "16") in the unit its
// texts show (m/s, mm, °), with the value that a check compares in the record's unit (0.6 m/s, 0.016 m). The
// value is the decimal text divided by a power of ten in one correctly rounded division, so it is exactly the
// double that the literal 0.016 would be. Ranges of such numbers are the bands of the design checks, and their
// texts ("0.6—1.0 m/s", "60°—90°", "16—25 mm") are made from these, never written again.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "Language.h"

// The unit of a stated number as its texts show it in each language, and the power of ten from the record's unit
// to it: the bar gap is held in m and stated in mm, 3.
struct StatedUnit {
    Phrase
        text;  // "m/s", "mm", "°", "m³/d", "台" (a count of screens is a bare number in English); empty for none
    int exponent = 0;
};

// A unit written alike in both languages.
constexpr StatedUnit SameUnit(std::string_view text, int exponent = 0) {
    return {{text, text}, exponent};
}

inline constexpr StatedUnit kNoUnit{};
inline constexpr StatedUnit kMetres = SameUnit("m");
inline constexpr StatedUnit kMillimetres = SameUnit("mm", 3);
inline constexpr StatedUnit kMetresPerSecond = SameUnit("m/s");
inline constexpr StatedUnit kDegrees = SameUnit("°");
inline constexpr StatedUnit kCubicMetresPerDay = SameUnit("m³/d");
inline constexpr StatedUnit kScreens{{"台", ""}};
inline constexpr StatedUnit kKilogramsPerCubicMetre = SameUnit("kg/m³");
inline constexpr StatedUnit kPercent = SameUnit("%");
inline constexpr StatedUnit kScreeningsRate = SameUnit("m³/10³m³");

struct StatedNumber {
    std::string_view text;  // as the rule writes it, without the unit; empty for an open end
    StatedUnit unit;
    double value;  // in the record's unit

    // The number with its unit as a text shows it: "0.2 m³/d", "60°", "2 台", "0.64".
    std::string Text(Language language = Language::Chinese) const;
};

// A decimal text of digits and at most one point, in `unit`: consteval, so that a malformed text is a
// compile error.
consteval StatedNumber Stated(std::string_view text, StatedUnit unit = kNoUnit) {
    std::uint64_t digits = 0;
    int decimals = 0;
    bool point = false;
    bool any = false;
    for (char c : text) {
        if (c == '.' && !point) {
            point = true;
        } else if (c >= '0' && c <= '9' && digits < (std::uint64_t{1} << 52)) {
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            decimals += point;
            any = true;
        } else {
            throw "a stated number is written with digits and at most one point";
        }
    }
    if (!any) throw "a stated number has a digit";
    double divisor = 1;
    for (int i = 0; i < decimals + unit.exponent; ++i) divisor *= 10;  // exact up to 10^22
    return StatedNumber{text, unit, static_cast<double>(digits) / divisor};
}

// A band of stated numbers; both ends belong to it unless marked open, and a missing end is unbounded.
struct StatedRange {
    StatedNumber low{{}, kNoUnit, -std::numeric_limits<double>::infinity()};
    StatedNumber high{{}, kNoUnit, std::numeric_limits<double>::infinity()};
    bool lowOpen = false;
    bool highOpen = false;

    constexpr bool Contains(double value) const {
        const bool aboveLow = lowOpen ? value > low.value : value >= low.value;
        const bool belowHigh = highOpen ? value < high.value : value <= high.value;
        return aboveLow && belowHigh;
    }
    constexpr bool Bounded() const { return !low.text.empty() || !high.text.empty(); }

    // The band as a rule writes it: "0.6—1.0 m/s", and a degree after each end, "60°—90°"; an open or missing
    // end as words, "大于 0° 且不大于 90°"; "不大于 0.15 m"; "不小于 1"; in English "0.6–1.0 m/s", "at most
    // 0.15 m".
    std::string Text(Language language = Language::Chinese) const;
    // The band as a requirement to meet, "应大于 0", "应大于 0° 且小于 90°" ("must be greater than 0"), for a
    // range of one or two open ends.
    std::string Requirement(Language language = Language::Chinese) const;
};

constexpr StatedRange Between(StatedNumber low, StatedNumber high) {
    return {low, high};
}
constexpr StatedRange AtMost(StatedNumber high) {
    return {.high = high};
}
constexpr StatedRange AtLeast(StatedNumber low) {
    return {.low = low};
}
constexpr StatedRange Above(StatedNumber low) {
    return {.low = low, .lowOpen = true};
}
constexpr StatedRange StrictlyBetween(StatedNumber low, StatedNumber high) {
    return {low, high, true, true};
}
// Every value: a row whose band is not limited.
inline constexpr StatedRange kAnyValue{};
