#include "DecimalText.h"

#include <charconv>
#include <cmath>
#include <system_error>

std::string FixedPoint(double value, int decimals) {
    if (!std::isfinite(value)) return "0";
    char digits[400];  // the longest fixed form of a double, 309 digits before the point, with room for decimals
    const auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    if (error != std::errc()) return "0";
    return std::string(digits, end);
}

std::string FixedDecimals(double value, int decimals) {
    std::string text = FixedPoint(value, decimals);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    if (text == "-0") text = "0";
    return text;
}
