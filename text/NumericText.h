#pragma once

// The number text rules of the window's fields, the same on every machine and under every locale: the decimal
// separator is always a point and nothing depends on setlocale.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// A number as a field shows it, C's "%.*g" as the dialog platform writes it:
// - zero of either sign is "0";
// - otherwise the value's 17 most significant decimal digits, rounded half up from the exact value, are
//   rounded half up again to `precision` significant digits (twice, so a rare tie differs from correct
//   rounding);
// - with X the decimal exponent of the result, X < -4 or X >= precision gives the exponent form: first
//   digit, point, the other digits, "e", the exponent's sign and three digits (1e-005, 1e+015); otherwise
//   fixed form;
// - trailing zeros after the point are removed, and the point too if nothing follows it;
// - infinity is "1.#INF", the NaN of invalid operations (bit pattern FFF8000000000000) is "-1.#IND", any
//   other quiet NaN "1.#QNAN" and a signalling NaN "1.#SNAN", each with a leading minus when the sign bit is
//   set.
// Doubles are shown with precision 15; a float is widened exactly to double and shown with precision 6. A
// precision below 1 counts as 1, and one above 17 as 17: a double has no more digits, so 1e40 at precision 50
// shows as it does at 17, 1e+040. No text is longer than kLongestNumberText characters.
std::string FormatNumber(double value, int precision);

inline constexpr std::size_t kLongestNumberText = 24;
// The same text written at `out`, which has room for kLongestNumberText characters; returns the text's end.
// For the writers that put many numbers into one buffer of their own.
char* WriteNumber(char* out, double value, int precision);

// A field's text read as a number, or nothing when the text is rejected. Text in UTF-8; the whole text is
// read.
// - Blanks and tabs are skipped before and after the number; anything else around it rejects the text.
// - The number: an optional sign "+" or "-"; ASCII digits with at most one point ".", at least one digit in
//   all (".5" and "5." are numbers); then optionally an exponent letter "e", "E", "d" or "D", an optional
//   sign and at least one digit. No hexadecimal, no infinity or NaN words, no thousands separators.
// - The nearest double is taken. Beyond the double range the value is plus or minus infinity and is
//   accepted; a value whose nearest double is smaller in magnitude than the smallest normal double becomes 0.
// - A value of 0 is accepted only when the first character after the blanks is the digit 0: "0", "00", "0.0"
//   and "0e7" are accepted; "", "-0", "+0", ".0" and "1e-400" are rejected.
inline std::optional<double> ParseNumber(std::string_view text);

// The same as a flag, the number into `number` only when the text is accepted. ParseNumber is made of it: a
// std::optional<double> returned from a function that is not inlined costs its caller the wait for a store of
// its flag, a tenth of the reading of a short number.
bool ReadNumber(std::string_view text, double& number);

inline std::optional<double> ParseNumber(std::string_view text) {
    if (double number = 0; ReadNumber(text, number)) return number;
    return std::nullopt;
}
