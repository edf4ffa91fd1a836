// The number text rules by example: each table groups the cases of one effect.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

#include "Conversions.h"
#include "NumericText.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

double FromBits(std::uint64_t bits) {
    return std::bit_cast<double>(bits);
}
double Widened(float value) {
    return static_cast<double>(value);
}

struct FormatCase {
    double value;
    int precision;
    const char* expected;
};

void ExpectFormats(const FormatCase* first, const FormatCase* last) {
    for (const FormatCase* c = first; c != last; ++c) {
        EXPECT_EQ(FormatNumber(c->value, c->precision), c->expected)
            << std::hexfloat << c->value << " at precision " << c->precision;
    }
}

TEST(FormatNumber, ShowsTheRecordAsTheWindowDoes) {
    const FormatCase cases[] = {
        {0.02, 15, "0.02"},
        {9.81, 15, "9.81"},
        {60, 15, "60"},
        {0.65, 15, "0.65"},
        {Widened(2.42f), 6, "2.42"},
        {Widened(0.8f), 6, "0.8"},  // held as 0.800000011920929
        {Widened(1.2f), 6, "1.2"},  // held as 1.2000000476837158
        {25.850134841757438, 15, "25.8501348417574"},
        {-0.892930177865954, 15, "-0.892930177865954"},
        {0.1030304133265, 15, "0.1030304133265"},
    };
    ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FormatNumber, ZeroOfEitherSignIsZero) {
    const FormatCase cases[] = {{0.0, 15, "0"}, {-0.0, 15, "0"}, {-0.0, 6, "0"}};
    ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FormatNumber, RoundsTwiceHalfUpThroughSeventeenDigits) {
    const FormatCase cases[] = {
        // Exact 1.71717338622050497...: 17 digits 17171733862205050, then half up: ...051 (correct: ...05).
        {1.7171733862205049714333426891244016587734222412109375, 15, "1.71717338622051"},
        // A tie in the 18th digit: 1000001 / 2^17 = 7.62940216064453125 goes up at 17 digits (correct:
        // ...312).
        {1000001.0 / 131072.0, 17, "7.6294021606445313"},
        {1000003.0 / 131072.0, 17, "7.6294174194335938"},  // ...9375: the even neighbour is the upper one
        {-1000001.0 / 131072.0, 17, "-7.6294021606445313"},
        // 0.15 is 0.1499999999999999944...: 17 digits 14999999999999999, so one digit rounds down.
        {0.15, 1, "0.1"},
        {0.15, 2, "0.15"},
        {0.125, 2, "0.13"},  // an exact tie at the precision goes up
        {2.5, 1, "3"},
        {-2.5, 1, "-3"},
        {Widened(1.0000005f), 6, "1"},  // held as 1.00000047683716: below the half
        {Widened(2.0000005f), 6, "2"},
        {Widened(0.1f), 6, "0.1"},
    };
    ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FormatNumber, CarriesThatAddADigit) {
    const FormatCase cases[] = {
        {std::nextafter(10.0, 0.0), 15, "10"},  // 9.9999999999999982
        {9.9999999999999995, 15, "10"},         // the nearest double is 10 itself
        {std::nextafter(1.0, 0.0), 15, "1"},
        {std::nextafter(100000.0, 0.0), 15, "100000"},  // 99999.999999999985
        {999999.5, 6, "1e+006"},                        // the carry also switches to the exponent form
        {Widened(999999.5f), 6, "1e+006"},
        {Widened(999999.4f), 6, "999999"},
        {std::nextafter(1e-4, 0.0), 15, "0.0001"},  // and out of it: 9.9999999999999991e-5 becomes 1e-4
        {-std::nextafter(1e-4, 0.0), 15, "-0.0001"},
        {99999999999999.99, 15, "100000000000000"},
        {999999999999999.9, 15, "1e+015"},
    };
    ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FormatNumber, SwitchesToTheExponentFormOutsideItsRange) {
    const FormatCase cases[] = {
        {1e-5, 15, "1e-005"},
        {0.0001, 15, "0.0001"},
        {0.00012345, 15, "0.00012345"},
        {-1.5e-5, 15, "-1.5e-005"},
        {1e15, 15, "1e+015"},
        {1e14, 15, "100000000000000"},
        {123456789012345.6, 15, "123456789012346"},
        {1234567890123456.0, 15, "1.23456789012346e+015"},
        {Widened(1e6f), 6, "1e+006"},
        {Widened(123456.0f), 6, "123456"},
        {Widened(1234567.0f), 6, "1.23457e+006"},
        {1e100, 15, "1e+100"},
        {1.5e-100, 15, "1.5e-100"},
        {0.1, 20, "0.10000000000000001"},  // beyond 17 digits there are none to add
        {1e17, 20, "1e+017"},              // ... and the form is that of 17
        {1e17, 0, "1e+017"},               // a precision of 0 counts as 1
    };
    ExpectFormats(std::begin(cases), std::end(cases));
}

TEST(FormatNumber, ExtremesOfTheDoubleRange) {
    const FormatCase cases[] = {
        {DBL_MAX, 15, "1.79769313486232e+308"},
        {-DBL_MAX, 15, "-1.79769313486232e+308"},
        {DBL_MAX, 17, "1.7976931348623157e+308"},
        {DBL_MIN, 15, "2.2250738585072e-308"},
        {std::nextafter(DBL_MIN, 0.0), 15, "2.2250738585072e-308"},  // the largest subnormal
        {std::numeric_limits<double>::denorm_min(), 15, "4.94065645841247e-324"},
        {std::numeric_limits<double>::denorm_min(), 17, "4.9406564584124654e-324"},
        {Widened(FLT_MAX), 6, "3.40282e+038"},
        {Widened(std::numeric_limits<float>::denorm_min()), 6, "1.4013e-045"},
    };
    ExpectFormats(std::begin(cases), std::end(cases));
}

// A precision above 17 shows what 17 shows: a double has no more digits. 1e40 at 50 once wrote 41 digits past
// the end of its buffer.
TEST(FormatNumber, PrecisionsAboveSeventeenShowSeventeenDigits) {
    const FormatCase cases[] = {
        {1e40, 50, "1e+040"},
        {-1e40, 100, "-1e+040"},
        {1.0 / 3, 18, "0.33333333333333331"},
        {-DBL_MAX, 1000, "-1.7976931348623157e+308"},
        {-0.000123456789012345678, 40, "-0.00012345678901234567"},
        {123456789012345678.0, 25, "1.2345678901234568e+017"},
        {1234567890123456.7, 64, "1234567890123456.8"},
    };
    ExpectFormats(std::begin(cases), std::end(cases));
    for (int precision = 18; precision <= 100; ++precision) {
        EXPECT_EQ(FormatNumber(1e40, precision), FormatNumber(1e40, 17)) << precision;
    }
}

TEST(FormatNumber, InfinitiesAndEveryNaNClass) {
    const FormatCase cases[] = {
        {kInf, 15, "1.#INF"},
        {-kInf, 15, "-1.#INF"},
        {Widened(std::numeric_limits<float>::infinity()), 6, "1.#INF"},
        {FromBits(0xFFF8000000000000), 15, "-1.#IND"},  // what 0/0 gives on this platform
        {FromBits(0x7FF8000000000000), 15, "1.#QNAN"},  // the same NaN without its sign
        {FromBits(0xFFF8000000000001), 15, "-1.#QNAN"},
        {FromBits(0x7FFFFFFFFFFFFFFF), 15, "1.#QNAN"},
        {FromBits(0x7FF0000000000001), 15, "1.#SNAN"},
        {FromBits(0xFFF7FFFFFFFFFFFF), 15, "-1.#SNAN"},
        {FromBits(0xFFF8000000000000), 6, "-1.#IND"},
    };
    ExpectFormats(std::begin(cases), std::end(cases));
}

#if defined(__x86_64__) || defined(__i386__)
TEST(FormatNumber, InvalidOperationsShowTheIndefiniteNaN) {
    volatile double zero = 0;
    EXPECT_EQ(FormatNumber(zero / zero, 15), "-1.#IND");
    EXPECT_EQ(FormatNumber(std::sqrt(-1 - zero), 15), "-1.#IND");
    EXPECT_EQ(FormatNumber((kInf + zero) - kInf, 15), "-1.#IND");
}
#endif

// ---------------------------------------------------------------------------------------------- parsing

struct ParseCase {
    std::string text;
    std::optional<double> expected;  // nothing: rejected
};

std::string Describe(const std::optional<double>& value) {
    return value ? FormatNumber(*value, 17) : "rejected";
}

void ExpectParses(const std::vector<ParseCase>& cases) {
    for (const ParseCase& c : cases) {
        const std::optional<double> actual = ParseNumber(c.text);
        const bool same =
            actual.has_value() == c.expected.has_value() &&
            (!actual || std::bit_cast<std::uint64_t>(*actual) == std::bit_cast<std::uint64_t>(*c.expected));
        EXPECT_TRUE(same) << '"' << c.text << "\" gave " << Describe(actual) << ", expected "
                          << Describe(c.expected);
    }
}

const std::nullopt_t rejected = std::nullopt;

TEST(ParseNumber, Grammar) {
    ExpectParses({
        {"1.5", 1.5},
        {"  1.5  ", 1.5},
        {"\t1.5\t ", 1.5},
        {"-1.5", -1.5},
        {"+1.5", 1.5},
        {".5", 0.5},
        {"5.", 5.0},
        {"+.5", 0.5},
        {"-.5e1", -5.0},
        {"1.e2", 100.0},
        {"2.5D-3", 0.0025},
        {"1d2", 100.0},
        {"1D2", 100.0},
        {"1e-2", 0.01},
        {"1E+2", 100.0},
        {"1e05", 1e5},
        {"1e0000000000000000000000000000005", 1e5},
        {"007", 7.0},
        {".", rejected},
        {"-", rejected},
        {"+", rejected},
        {"-.", rejected},
        {"1.5m", rejected},
        {"1,5", rejected},
        {"1.2.3", rejected},
        {"1e", rejected},
        {"1e+", rejected},
        {"1e+-5", rejected},
        {"1+5", rejected},
        {"1 2", rejected},
        {"--1", rejected},
        {"0x10", rejected},
        {"inf", rejected},
        {"nan", rejected},
        {"1e5.5", rejected},
        {"e5", rejected},
    });
}

TEST(ParseNumber, OnlyBlanksAndTabsSurroundANumber) {
    ExpectParses({
        {"\n1", rejected},
        {"1\n", rejected},
        {"1\r", rejected},
        {"\v1", rejected},
        {std::string("1\0", 2), rejected},
        {"1.5\xE3\x80\x80", rejected},  // ideographic space
        {"\xEF\xBC\x91", rejected},     // full-width digit one
        {"\xEF\xBC\x91.5", rejected},
        {"1\xEF\xBC\x8E"
         "5",
         rejected},  // full-width full stop
        {"1\xEF\xBC\x8C"
         "5",
         rejected},  // full-width comma
        {"\xC2\xA0"
         "1",
         rejected},  // no-break space
    });
}

TEST(ParseNumber, ZeroNeedsALeadingZeroDigit) {
    ExpectParses({
        {"0", 0.0},
        {"00", 0.0},
        {"0.0", 0.0},
        {"0.", 0.0},
        {"0e7", 0.0},
        {"  0  ", 0.0},
        {"0.1e-400", 0.0},  // rounds to zero, but begins with the digit 0
        {"", rejected},
        {"   ", rejected},
        {"\t", rejected},
        {"-0", rejected},
        {"+0", rejected},
        {".0", rejected},
        {"-0.0", rejected},
        {"1e-400", rejected},
        {"-1e-400", rejected},
    });
    // An accepted zero is always plus zero.
    EXPECT_FALSE(std::signbit(*ParseNumber("0")));
}

TEST(ParseNumber, RangeOfTheDouble) {
    ExpectParses({
        {"1e309", kInf},
        {"-1e309", -kInf},
        {"1e99999999999", kInf},
        {"1.7976931348623157e308", DBL_MAX},
        {"1.7976931348623158e308", DBL_MAX},  // below the midpoint to 2^1024
        {"1.7976931348623159e308", kInf},     // above it
        {"179769313486231570814527423731704356798070567525844996598917476803157260780028538760589558632766878"
         "171540458953514382464234321326889464182768467546703537516986049910576551282076245490090389328944075"
         "868508455133942304583236903222948165808559332123348274797826204144723168738177180919299881250404026"
         "184124858368",
         DBL_MAX},
        {"2.2250738585072014e-308", DBL_MIN},
        {"2.2250738585072012e-308", DBL_MIN},   // the nearest double is the smallest normal one
        {"2.2250738585072011e-308", rejected},  // nearest to the largest subnormal: becomes 0
        {"4.9406564584124654e-324", rejected},
        {"1e-320", rejected},
        {"0.00000000000000000000000000000000000000000000000000000001e-300", 0.0},
    });
}

TEST(ParseNumber, ReadsTheWholeTextHoweverLong) {
    ExpectParses({
        {std::string(30, ' ') + "0.15", 0.15},
        {std::string(200, ' ') + "0.15" + std::string(200, '\t'), 0.15},
        {"100000000000000000000000000000000", 1e32},  // 33 digits
        {"0.15" + std::string(36, '0'), 0.15},        // 40 characters
        {"0.15" + std::string(36, '0') + "1", 0.15},
        {std::string(40, '9'), 1e40},
        {"0." + std::string(400, '0') + "1e401", 1.0},
        {std::string(31, '1') + "x", rejected},  // the 32nd character still counts
        {std::string(31, ' ') + "-", rejected},
        {std::string(31, ' ') + "0", 0.0},
        {"1" + std::string(31, ' ') + "2", rejected},
    });
}

TEST(ParseNumber, CanonicalTextOfAcceptedInput) {
    struct Case {
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {{".5", "0.5"},        {"1d2", "100"},        {"1e-2", "0.01"},
                          {"2.5D-3", "0.0025"}, {"  1.5 ", "1.5"},     {"007", "7"},
                          {"1e309", "1.#INF"},  {"-1e309", "-1.#INF"}, {"0e7", "0"}};
    for (const Case& c : cases) {
        const std::optional<double> value = ParseNumber(c.typed);
        ASSERT_TRUE(value) << c.typed;
        EXPECT_EQ(FormatNumber(*value, 15), c.shown) << c.typed;
    }
}

TEST(ParseNumber, FloatMembersTakeTheNearestFloat) {
    EXPECT_EQ(NarrowToFloat(*ParseNumber("2.42")), 2.42f);
    EXPECT_EQ(FormatNumber(static_cast<double>(NarrowToFloat(*ParseNumber("2.42"))), 6), "2.42");
    EXPECT_EQ(NarrowToFloat(*ParseNumber("1e39")), std::numeric_limits<float>::infinity());
    EXPECT_EQ(NarrowToFloat(*ParseNumber("-1e39")), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(FormatNumber(static_cast<double>(NarrowToFloat(*ParseNumber("1e39"))), 6), "1.#INF");
}

}  // namespace
