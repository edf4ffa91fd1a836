#include "StudyTexts.h"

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
    int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
    std::string text = Fixed(value, std::max(0, digits - 1 - exponent));
    // Rounding that carries into a new digit (9.99996 to 10.000) leaves one decimal too many.
    double rounded = 0;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    if (std::abs(rounded) >= std::pow(10.0, exponent + 1)) {
        ++exponent;
        text = Fixed(value, std::max(0, digits - 1 - exponent));
    }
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
