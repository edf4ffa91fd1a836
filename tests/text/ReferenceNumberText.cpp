#include "ReferenceNumberText.h"

#include <locale.h>
#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>

namespace {

// Adds one to a string of decimal digits; returns true when the carry ran out of the front ("999" -> "000").
bool IncrementDigits(std::string& digits) {
    for (std::size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return false;
        }
        digits[i] = '0';
    }
    return true;
}

// Rounds half up to `count` digits, looking only at the digit after them.
void RoundHalfUp(std::string& digits, int& exponent, std::size_t count) {
    const bool up = digits.size() > count && digits[count] >= '5';
    digits.resize(count, '0');
    if (up && IncrementDigits(digits)) {
        digits = "1" + std::string(count - 1, '0');
        ++exponent;
    }
}

}  // namespace

std::string ReferenceFormat(double value, int precision) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    const std::string sign = (bits >> 63) != 0 ? "-" : "";
    if (std::isinf(value)) return sign + "1.#INF";
    if (std::isnan(value)) {
        if (bits == 0xFFF8000000000000) return "-1.#IND";
        return sign + (((bits >> 51) & 1) != 0 ? "1.#QNAN" : "1.#SNAN");
    }
    if (value == 0) return "0";
    // Precisions count from 1 to 17: a double has no more digits to show.
    const std::size_t p = static_cast<std::size_t>(precision < 1 ? 1 : precision > 17 ? 17 : precision);

    // The exact decimal expansion: M × 2^E with M odd has floor(log10 |value|) + 1 - E significant digits
    // when E < 0 (E fractional digits), and is an integer otherwise; asking for a few more than that prints
    // it exactly.
    int binaryExponent = 0;
    double mantissa = std::frexp(std::fabs(value), &binaryExponent);
    binaryExponent -= 53;
    mantissa = std::ldexp(mantissa, 53);
    while (std::fmod(mantissa, 2) == 0) {
        mantissa /= 2;
        ++binaryExponent;
    }
    const int leadingDigits = static_cast<int>(std::floor(std::log10(std::fabs(value)))) + 1;
    const int exactDigits = leadingDigits + (binaryExponent < 0 ? -binaryExponent : 0);
    char text[900];
    std::snprintf(text, sizeof text, "%.*e", std::max(exactDigits, 18) + 2, std::fabs(value));
    std::string digits;
    const char* e = std::strchr(text, 'e');
    for (const char* c = text; c != e; ++c) {
        if (*c != '.') digits += *c;
    }
    int exponent = std::atoi(e + 1);

    RoundHalfUp(digits, exponent, 17);
    if (p < 17) RoundHalfUp(digits, exponent, p);
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = sign;
    if (exponent < -4 || exponent >= static_cast<int>(p)) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        char exponentText[16];
        std::snprintf(exponentText, sizeof exponentText, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
        return out + exponentText;
    }
    // Fixed form: place the point in a padded digit string, then trim.
    std::string fixed;
    if (exponent < 0) {
        fixed = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    } else {
        const auto integerDigits = static_cast<std::size_t>(exponent) + 1;
        if (digits.size() < integerDigits) digits.append(integerDigits - digits.size(), '0');
        fixed = digits.substr(0, integerDigits);
        if (digits.size() > integerDigits) fixed += "." + digits.substr(integerDigits);
    }
    return out + fixed;
}

std::optional<double> ReferenceParse(const std::string& text) {
    static const std::regex grammar(
        R"(^([ \t]*)([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+)(?:[eEdD][+-]?[0-9]+)?)?([ \t]*)(.*)$)");
#ifdef _WIN32
    static const _locale_t cLocale = _create_locale(LC_ALL, "C");
#else
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
#endif
    std::smatch match;
    if (!std::regex_match(text, match, grammar)) return std::nullopt;  // a line break; the dot matches none
    if (match[4].length() != 0) return std::nullopt;
    const char first = text.size() > static_cast<std::size_t>(match[1].length())
                           ? text[static_cast<std::size_t>(match[1].length())]
                           : '\0';
    double value = 0;
    if (match[2].matched) {
        std::string number = match[2].str();
        for (char& c : number) {
            if (c == 'd' || c == 'D') c = 'e';
        }
        errno = 0;
#ifdef _WIN32
        value = _strtod_l(number.c_str(), nullptr, cLocale);
#else
        value = strtod_l(number.c_str(), nullptr, cLocale);  // ERANGE: infinity above, tiny or 0 below
#endif
    }
    if (std::fabs(value) < DBL_MIN) value = 0;
    if (value == 0 && first != '0') return std::nullopt;
    return value;
}
