#include "QuantityText.h"

#include <algorithm>
#include <cmath>

#include "DecimalText.h"
#include "NumericText.h"

namespace {

// The digits of a fixed-point text from its first that is not zero.
int SignificantDigits(const std::string& text) {
    int count = 0;
    for (char c : text) {
        if (c >= '1' && c <= '9') ++count;
        if (c == '0' && count > 0) ++count;
    }
    return count;
}

// Infinities as signs; a NaN as the window's field shows it ("-1.#IND", "1.#QNAN"), so that a sheet or a
// finding writes it one way wherever it stands.
std::string NotFiniteText(double value) {
    return std::isnan(value) ? FormatNumber(value, 15) : value > 0 ? "∞" : "-∞";
}

}  // namespace

std::string ReadableNumber(double value) {
    if (!std::isfinite(value)) return NotFiniteText(value);
    return FixedDecimals(value, 3);
}

std::string SignificantText(double value, int digits) {
    if (!std::isfinite(value)) return NotFiniteText(value);
    if (value == 0) return "0";
    const int exponent = static_cast<int>(std::floor(std::log10(std::abs(value))));
    const int decimals = std::max(0, digits - 1 - exponent);
    std::string text = FixedPoint(value, decimals);
    // Rounding that carries into a new digit (9.99996 to 10.000) leaves one decimal too many; counted in the
    // text itself, as no power of ten computed by a C library can be trusted to be exact.
    if (decimals > 0 && SignificantDigits(text) > digits) text = FixedPoint(value, decimals - 1);
    if (text == "-0") text = "0";
    return text;
}

std::string UnitAfterValue(std::string_view unit) {
    if (unit.empty() || unit == "°") return std::string(unit);
    return " " + std::string(unit);
}

std::string ReadableQuantity(double value, std::string_view unit) {
    return ReadableNumber(value) + UnitAfterValue(unit);
}
