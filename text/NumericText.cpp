#include "NumericText.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <system_error>

namespace {

// ---------------------------------------------------------------------------------------------- formatting

constexpr int kMaxDigits = 17;
constexpr std::uint64_t kTenTo16 = 10000000000000000;
constexpr std::uint64_t kTenTo17 = 100000000000000000;

// A positive finite value as significant digits d1 d2 ... dN and the decimal exponent X of d1:
// value ≈ d1.d2...dN × 10^X.
struct Decimal {
    std::array<char, kMaxDigits> digits;
    int count = 0;
    int exponent = 0;
};

// Reads the digits and the exponent of to_chars' scientific form "d.ddde±XX" (or "de±XX").
Decimal FromScientific(const char* first, const char* last) {
    Decimal d;
    const char* p = first;
    for (; p != last && *p != 'e'; ++p) {
        if (*p != '.') d.digits[static_cast<std::size_t>(d.count++)] = *p;
    }
    ++p;  // 'e'
    const bool negative = *p == '-';
    ++p;
    int exponent = 0;
    for (; p != last; ++p) exponent = exponent * 10 + (*p - '0');
    d.exponent = negative ? -exponent : exponent;
    return d;
}

// The exact value of a positive finite double has exactly 18 significant digits, the last one a 5, when it is
// M × 2^-k with M odd and M × 5^k between 10^17 and 10^18 (then value = M × 5^k × 10^-k). That is the one
// case where rounding to 17 digits is a tie, which the exact conversion breaks to even and the fields' rule
// breaks up. Returns the 18 digits as an integer, or 0 when the value is no such tie.
std::uint64_t EighteenDigitTie(double value, int* decimalExponent) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biasedExponent = static_cast<int>(bits >> 52);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int binaryExponent = -1074;
    if (biasedExponent != 0) {
        mantissa |= std::uint64_t{1} << 52;
        binaryExponent = biasedExponent - 1075;
    }
    const int zeros = std::countr_zero(mantissa);
    mantissa >>= zeros;
    binaryExponent += zeros;
    // An integer value has no fractional digits; its 18 significant digits could only end in 5 if it were
    // odd, and odd doubles are below 2^53, which has 16 digits.
    if (binaryExponent >= 0 || binaryExponent < -25) return 0;  // 5^26 alone exceeds 10^18
    constexpr std::uint64_t tenTo18 = 1000000000000000000;
    std::uint64_t scaled = mantissa;
    for (int i = binaryExponent; i < 0; ++i) {
        scaled *= 5;  // cannot overflow: scaled < 10^18 before, and 5 × 10^18 < 2^64
        if (scaled >= tenTo18) return 0;
    }
    if (scaled < kTenTo17) return 0;
    *decimalExponent = 17 + binaryExponent;
    return scaled;
}

// Adds one unit in the last of `count` digits; a carry out of the first digit makes it 1 and raises the
// exponent.
void IncrementLastDigit(Decimal& d) {
    int i = d.count - 1;
    for (; i >= 0 && d.digits[static_cast<std::size_t>(i)] == '9'; --i)
        d.digits[static_cast<std::size_t>(i)] = '0';
    if (i >= 0) {
        ++d.digits[static_cast<std::size_t>(i)];
    } else {
        d.digits[0] = '1';
        ++d.exponent;
    }
}

__extension__ typedef unsigned __int128 UInt128;

void SetDigits(Decimal& d, std::uint64_t seventeenDigits, int exponent) {
    d.count = kMaxDigits;
    d.exponent = exponent;
    for (int i = kMaxDigits - 1; i >= 0; --i, seventeenDigits /= 10) {
        d.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + seventeenDigits % 10);
    }
}

// The exact half-up 17 digits in integer arithmetic, for a value 2^-127 <= M × 2^E < 2^53 with X between -6
// and 15: value × 10^(16-X) = M × 10^(16-X) / 2^-E, all below 2^128. False outside that range.
bool ExactSeventeenDigits(double value, Decimal& d) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biasedExponent = static_cast<int>(bits >> 52);
    const int shift = 1075 - biasedExponent;  // -E
    if (biasedExponent == 0 || shift < 1 || shift > 127) return false;
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    // X from the leading bit, 2^(52-shift) <= value: floor(log10 2 × (52 - shift)), at most one too small.
    int exponent = static_cast<int>(std::floor(0.30102999566398120 * (52 - shift)));
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int scale = 16 - exponent;
        if (scale < 0 || scale > 22) return false;
        UInt128 power = 1;
        for (int i = 0; i < scale; ++i) power *= 10;
        const UInt128 scaled = static_cast<UInt128>(mantissa) * power;  // < 2^53 × 10^22 < 2^127
        auto digits = static_cast<std::uint64_t>(scaled >> shift);
        if (digits >= kTenTo17) {  // X was one too small
            ++exponent;
            continue;
        }
        const UInt128 remainder = scaled & ((static_cast<UInt128>(1) << shift) - 1);
        if (remainder >= static_cast<UInt128>(1) << (shift - 1)) ++digits;  // half up, exactly
        if (digits == kTenTo17) {
            digits = kTenTo16;
            ++exponent;
        }
        SetDigits(d, digits, exponent);
        return digits >= kTenTo16;
    }
    return false;
}

// The 17 most significant digits of a positive finite value outside the range of the integer path, rounded
// half up from its exact value.
Decimal SeventeenDigitsByConversion(double value) {
    Decimal d;
    int tieExponent = 0;
    if (const std::uint64_t tie = EighteenDigitTie(value, &tieExponent); tie != 0) {
        SetDigits(d, tie / 10, tieExponent);
        IncrementLastDigit(d);
        return d;
    }
    // Away from a tie, the correctly rounded 17 digits are the half-up ones.
    char text[32];
    const auto result =
        std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, kMaxDigits - 1);
    return FromScientific(text, result.ptr);
}

// The significant digits of the value at `precision` digits: the 17 digits rounded half up to `precision`.
Decimal SignificantDigits(double value, int precision) {
    Decimal d;
    if (!ExactSeventeenDigits(value, d)) {
        // Fast path: when the shortest text that reads back as a normal double has at most `precision` <= 15
        // digits, it is the result. The 17-digit string lies within 0.12 of a unit in the 15th digit of that
        // text (half a unit in the double's last place, at most 2^-53 of the value, plus the 17-digit
        // rounding), so rounding it to `precision` digits, half up or any other way, lands back on it.
        // Subnormal doubles have fewer bits, and their shortest text can be far from the exact value
        // (5e-324).
        if (precision <= 15 && value >= std::numeric_limits<double>::min()) {
            char text[32];
            const auto shortest = std::to_chars(text, text + sizeof text, value, std::chars_format::scientific);
            if (d = FromScientific(text, shortest.ptr); d.count <= precision) return d;
        }
        d = SeventeenDigitsByConversion(value);
    }
    if (precision < d.count) {
        const bool roundUp = d.digits[static_cast<std::size_t>(precision)] >= '5';
        d.count = precision;
        if (roundUp) IncrementLastDigit(d);
    }
    while (d.count > 1 && d.digits[static_cast<std::size_t>(d.count - 1)] == '0') --d.count;
    return d;
}

// Writes the text at the caller's buffer, which holds the longest form: at 17 digits 24 characters,
// "-0.0000" and 17 digits, or "-d." with 16 digits and "e+308".
class TextWriter {
  public:
    explicit TextWriter(char* out) : m_next(out) {}
    void Append(char c) { *m_next++ = c; }
    void Append(const char* text) {
        while (*text != '\0') Append(*text++);
    }
    void AppendZeros(int count) {
        for (int i = 0; i < count; ++i) Append('0');
    }
    char* End() const { return m_next; }

  private:
    char* m_next;
};

void AppendExponent(TextWriter& out, int exponent) {
    out.Append('e');
    out.Append(exponent < 0 ? '-' : '+');
    const int magnitude = std::abs(exponent);  // at most 324 for a double
    out.Append(static_cast<char>('0' + magnitude / 100));
    out.Append(static_cast<char>('0' + magnitude / 10 % 10));
    out.Append(static_cast<char>('0' + magnitude % 10));
}

void AppendSpecial(TextWriter& out, std::uint64_t bits) {
    constexpr std::uint64_t signBit = std::uint64_t{1} << 63;
    constexpr std::uint64_t quietBit = std::uint64_t{1} << 51;
    constexpr std::uint64_t significand = (std::uint64_t{1} << 52) - 1;
    constexpr std::uint64_t invalidOperationNaN = 0xFFF8000000000000;
    const char* name = "1.#INF";
    if ((bits & significand) != 0) {
        name = bits == invalidOperationNaN ? "1.#IND" : (bits & quietBit) != 0 ? "1.#QNAN" : "1.#SNAN";
    }
    if ((bits & signBit) != 0) out.Append('-');
    out.Append(name);
}

// ---------------------------------------------------------------------------------------------- parsing

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::size_t SkipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && IsDigit(text[i])) ++i;
    return i;
}

// Where the parts of the number that starts at `begin` lie; `end == begin` when there is no number.
struct NumberSpan {
    std::size_t begin = 0;       // the sign, or the first digit or point
    std::size_t mantissa = 0;    // after the sign
    std::size_t integerEnd = 0;  // after the digits before the point: the point, if there is one
    std::size_t exponentLetter = std::string_view::npos;
    std::size_t end = 0;
};

NumberSpan ScanNumber(std::string_view text, std::size_t begin) {
    NumberSpan span{begin, begin, begin, std::string_view::npos, begin};
    std::size_t i = begin;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    span.mantissa = i;
    const std::size_t integerEnd = SkipDigits(text, i);
    span.integerEnd = integerEnd;
    std::size_t mantissaEnd = integerEnd;
    std::size_t digitCount = integerEnd - i;
    if (integerEnd < text.size() && text[integerEnd] == '.') {
        mantissaEnd = SkipDigits(text, integerEnd + 1);
        digitCount += mantissaEnd - (integerEnd + 1);
    }
    if (digitCount == 0) return span;  // a lone sign or point is no number
    span.end = mantissaEnd;
    if (mantissaEnd < text.size() && (text[mantissaEnd] == 'e' || text[mantissaEnd] == 'E' ||
                                      text[mantissaEnd] == 'd' || text[mantissaEnd] == 'D')) {
        std::size_t j = mantissaEnd + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (const std::size_t exponentEnd = SkipDigits(text, j); exponentEnd > j) {
            span.exponentLetter = mantissaEnd;
            span.end = exponentEnd;
        }
    }
    return span;
}

// The exponent after the number's exponent letter, 0 without one; beyond ±100000 it counts as ±100000, which
// lies outside the range of doubles as much as the true exponent does.
long WrittenExponent(std::string_view text, const NumberSpan& span) {
    if (span.exponentLetter == std::string_view::npos) return 0;
    std::size_t i = span.exponentLetter + 1;
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-') ++i;
    long exponent = 0;
    for (; i < span.end; ++i) exponent = std::min(exponent * 10 + (text[i] - '0'), 100000L);
    return negative ? -exponent : exponent;
}

// Rough decimal magnitude of a number whose conversion fell outside the double range: positive for a value
// too large, negative for one too small. Those lie beyond 1e308 or below 1e-323, so a rough figure tells them
// apart.
long Magnitude(std::string_view text, const NumberSpan& span) {
    long magnitude = 0;
    bool significant = false;
    bool afterPoint = false;
    const std::size_t mantissaEnd = span.exponentLetter == std::string_view::npos ? span.end : span.exponentLetter;
    for (std::size_t i = span.mantissa; i < mantissaEnd; ++i) {
        if (text[i] == '.') {
            afterPoint = true;
        } else if (text[i] != '0' || significant) {
            significant = true;
            if (!afterPoint) ++magnitude;
        } else if (afterPoint) {
            --magnitude;  // a leading zero after the point
        }
    }
    return magnitude + WrittenExponent(text, span);
}

// Clinger's fast path: a decimal of at most 15 significant digits is an integer w below 2^53, exact as a double,
// and so is 10^q for |q| <= 22, so w × 10^q or w / 10^-q, rounded once, is the nearest double, the one the full
// conversion finds. Most texts typed or shown are such decimals. False for any other number.
bool ConvertShortDecimal(std::string_view text, const NumberSpan& span, double& value) {
    static constexpr std::array<double, 23> powersOfTen = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const std::size_t mantissaEnd = span.exponentLetter == std::string_view::npos ? span.end : span.exponentLetter;
    const bool hasPoint = span.integerEnd < mantissaEnd;
    // The significant digits begin after the leading zeros, and the point if they stand before it.
    std::size_t first = span.mantissa;
    while (first < mantissaEnd && (text[first] == '0' || first == span.integerEnd)) ++first;
    if (mantissaEnd - first - (hasPoint && first <= span.integerEnd ? 1 : 0) > 15) return false;
    std::uint64_t significand = 0;
    const auto append = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            significand = significand * 10 + static_cast<std::uint64_t>(text[i] - '0');
    };
    append(first, span.integerEnd);
    append(std::max(first, span.integerEnd + 1), mantissaEnd);
    const long fractionDigits = hasPoint ? static_cast<long>(mantissaEnd - span.integerEnd - 1) : 0;
    const long exponent = WrittenExponent(text, span) - fractionDigits;
    if (exponent < -22 || exponent > 22) return false;
    const auto w = static_cast<double>(significand);
    const double power = powersOfTen[static_cast<std::size_t>(exponent < 0 ? -exponent : exponent)];
    value = exponent < 0 ? w / power : w * power;
    return true;
}

// The nearest double to the number in `span`, infinity beyond the range.
double Convert(std::string_view text, const NumberSpan& span) {
    const bool negative = text[span.begin] == '-';
    if (double value = 0; ConvertShortDecimal(text, span, value)) return negative ? -value : value;
    // from_chars takes the C form: a minus but no plus sign before the digits, and only "e" or "E" as the
    // exponent letter; the other two letters need a copy of the text.
    std::string_view number = text.substr(span.mantissa, span.end - span.mantissa);
    std::string copy;
    if (span.exponentLetter != std::string_view::npos &&
        (text[span.exponentLetter] == 'd' || text[span.exponentLetter] == 'D')) {
        copy.assign(number);
        copy[span.exponentLetter - span.mantissa] = 'e';
        number = copy;
    }
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        value = Magnitude(text, span) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

}  // namespace

char* WriteNumber(char* out, double value, int precision) {
    TextWriter text(out);
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if ((bits & 0x7FF0000000000000) == 0x7FF0000000000000) {
        AppendSpecial(text, bits);
        return text.End();
    }
    if (value == 0) {
        text.Append('0');
        return text.End();
    }
    // A double has no more than 17 significant digits to show, so a higher precision changes nothing; it is
    // clamped before the form is chosen, which keeps every text within the buffer.
    precision = std::clamp(precision, 1, kMaxDigits);

    const Decimal d = SignificantDigits(std::fabs(value), precision);
    if (value < 0) text.Append('-');
    const auto digit = [&d](int i) { return d.digits[static_cast<std::size_t>(i)]; };
    if (d.exponent < -4 || d.exponent >= precision) {
        text.Append(digit(0));
        if (d.count > 1) {
            text.Append('.');
            for (int i = 1; i < d.count; ++i) text.Append(digit(i));
        }
        AppendExponent(text, d.exponent);
    } else if (d.exponent < 0) {
        text.Append("0.");
        text.AppendZeros(-d.exponent - 1);
        for (int i = 0; i < d.count; ++i) text.Append(digit(i));
    } else {
        for (int i = 0; i <= d.exponent; ++i) text.Append(i < d.count ? digit(i) : '0');
        if (d.count > d.exponent + 1) {
            text.Append('.');
            for (int i = d.exponent + 1; i < d.count; ++i) text.Append(digit(i));
        }
    }
    return text.End();
}

std::string FormatNumber(double value, int precision) {
    char text[kLongestNumberText];
    return std::string(text, WriteNumber(text, value, precision));
}

bool ReadNumber(std::string_view text, double& number) {
    std::size_t i = 0;
    while (i < text.size() && IsBlank(text[i])) ++i;
    const bool startsWithZeroDigit = i < text.size() && text[i] == '0';

    const NumberSpan span = ScanNumber(text, i);
    double value = span.end == span.begin ? 0.0 : Convert(text, span);
    if (std::fabs(value) < std::numeric_limits<double>::min()) value = 0;

    if (value == 0 && !startsWithZeroDigit) return false;
    for (i = span.end; i < text.size(); ++i) {
        if (!IsBlank(text[i])) return false;
    }
    number = value;
    return true;
}
