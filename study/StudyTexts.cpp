#include "StudyTexts.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "DesignMember.h"

namespace {

std::string Fixed(double value, int decimals) {
    char buffer[400];  // the longest fixed form of a double with no decimals fits
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return error == std::errc() ? std::string(buffer, end) : std::string("NaN");
}

// The digits of a fixed-point text from its first that is not zero.
int SignificantDigits(const std::string& text) {
    int count = 0;
    for (char c : text) {
        if (c >= '1' && c <= '9') ++count;
        if (c == '0' && count > 0) ++count;
    }
    return count;
}

// "V = 0.7124—0.9533 m/s"; a degree sign directly after the value, any other unit after a blank.
std::string RangeText(const ParameterStudy& study, const FeasibleRange& range) {
    const DesignMemberInfo& input = InfoOf(study.input);
    std::string text = std::string(input.symbol) + " = " + SignificantText(range.from, 4);
    if (range.to != range.from) text += "—" + SignificantText(range.to, 4);
    if (!input.unit.empty()) text += (input.unit == "°" ? "" : " ") + std::string(input.unit);
    return text;
}

}  // namespace

std::string SignificantText(double value, int digits) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : value > 0 ? "∞" : "-∞";
    if (value == 0) return "0";
    const int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
    const int decimals = std::max(0, digits - 1 - exponent);
    std::string text = Fixed(value, decimals);
    // Rounding that carries into a new digit (9.99996 to 10.000) leaves one decimal too many; counted in the
    // text itself, as no power of ten computed by a C library can be trusted to be exact.
    if (decimals > 0 && SignificantDigits(text) > digits) text = Fixed(value, decimals - 1);
    if (text == "-0") text = "0";
    return text;
}

std::string FeasibleRangeText(const ParameterStudy& study) {
    if (study.feasible.empty()) return "没有满足全部校核的取值。";
    std::string text = "满足全部校核的范围：";
    for (std::size_t i = 0; i < study.feasible.size(); ++i) {
        if (i > 0) text += "；";
        text += RangeText(study, study.feasible[i]);
    }
    return text;
}
