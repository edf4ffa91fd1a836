// The number text rules against the slow references, over millions of seeded random values and texts. A
// mismatch prints the value's bits or the text, so it can be added to the tables of examples.
#include <gtest/gtest.h>

#include <bit>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "NumericText.h"
#include "ReferenceNumberText.h"

#ifndef VELTRUM_EXHAUSTIVE
#define VELTRUM_EXHAUSTIVE 0
#endif

namespace {

constexpr std::uint64_t kSeed = 0x5EED'2026'1216;
constexpr int kRandomValues = VELTRUM_EXHAUSTIVE ? 200'000'000 : 1'000'000;
constexpr int kRandomTexts = VELTRUM_EXHAUSTIVE ? 50'000'000 : 1'000'000;

std::string Hex(std::uint64_t bits) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016" PRIX64, bits);
    return text;
}

// Counts mismatches and reports the first few.
class Mismatches {
  public:
    void Check(double value, int precision) {
        const std::string actual = FormatNumber(value, precision);
        const std::string expected = ReferenceFormat(value, precision);
        if (actual != expected && ++m_count <= 10) {
            ADD_FAILURE() << Hex(std::bit_cast<std::uint64_t>(value)) << " at precision " << precision << ": \""
                          << actual << "\", reference \"" << expected << '"';
        }
    }
    int Count() const { return m_count; }

  private:
    int m_count = 0;
};

TEST(FormatDifferential, RandomDoubleBitPatterns) {
    std::mt19937_64 random(kSeed);
    Mismatches mismatches;
    for (int i = 0; i < kRandomValues; ++i) mismatches.Check(std::bit_cast<double>(random()), 15);
    EXPECT_EQ(mismatches.Count(), 0);
}

TEST(FormatDifferential, RandomFloatBitPatternsWidened) {
    std::mt19937 random(static_cast<std::uint32_t>(kSeed));
    Mismatches mismatches;
    for (int i = 0; i < kRandomValues; ++i) {
        mismatches.Check(static_cast<double>(std::bit_cast<float>(static_cast<std::uint32_t>(random()))), 6);
    }
    EXPECT_EQ(mismatches.Count(), 0);
}

TEST(FormatDifferential, EngineeringMagnitudesAtEveryPrecision) {
    // Values of the size this program shows, where the fixed form and the short fast path are used most.
    std::mt19937_64 random(kSeed + 1);
    std::uniform_real_distribution<double> exponent(-6, 17);
    Mismatches mismatches;
    for (int i = 0; i < kRandomValues / 4; ++i) {
        const double value = std::pow(10.0, exponent(random)) * (random() % 2 ? 1 : -1);
        mismatches.Check(value, static_cast<int>(random() % 18) + 1);
        mismatches.Check(std::round(value * 1000) / 1000, 15);  // short decimals, as typed
    }
    EXPECT_EQ(mismatches.Count(), 0);
}

TEST(FormatDifferential, TiesInTheEighteenthDigit) {
    // M / 2^k with M odd and M × 5^k of 18 digits: the exact value is a tie at 17 digits. Random bit patterns
    // almost never hit these.
    std::mt19937_64 random(kSeed + 2);
    Mismatches mismatches;
    int ties = 0;
    while (ties < 100'000) {
        const int k = static_cast<int>(random() % 25) + 1;
        double power = 1;
        for (int i = 0; i < k; ++i) power *= 5;
        const double low = 1e17 / power;
        const double high = std::min(1e18 / power, 9007199254740991.0);
        if (low >= high) continue;
        auto odd = static_cast<std::uint64_t>(std::uniform_real_distribution<double>(low, high)(random)) | 1;
        const double value = std::ldexp(static_cast<double>(odd), -k);
        for (int precision : {17, 16, 15, 6}) mismatches.Check(value, precision);
        ++ties;
    }
    EXPECT_EQ(mismatches.Count(), 0);
}

TEST(FormatDifferential, SpecialClasses) {
    Mismatches mismatches;
    std::vector<std::uint64_t> patterns = {
        0x0000000000000000, 0x8000000000000000, 0x0000000000000001, 0x800FFFFFFFFFFFFF, 0x0010000000000000,
        0x7FEFFFFFFFFFFFFF, 0x7FF0000000000000, 0xFFF0000000000000, 0x7FF8000000000000, 0xFFF8000000000000,
        0x7FF0000000000001, 0xFFF0000000000001, 0x7FF4000000000000, 0xFFFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF};
    for (int e = -330; e <= 310; ++e) {  // every power of ten and its neighbours
        const double power = std::pow(10.0, e);
        for (double v : {power, std::nextafter(power, 0.0), std::nextafter(power, INFINITY)}) {
            patterns.push_back(std::bit_cast<std::uint64_t>(v));
        }
    }
    for (std::uint64_t bits : patterns) {
        for (int precision = 1; precision <= 18; ++precision)
            mismatches.Check(std::bit_cast<double>(bits), precision);
    }
    EXPECT_EQ(mismatches.Count(), 0);
}

// ---------------------------------------------------------------------------------------------- parsing

// Texts from pieces that the grammar cares about, in random order and number, with junk and UTF-8 between.
class TextGenerator {
  public:
    explicit TextGenerator(std::uint64_t seed) : m_random(seed) {}

    std::string Soup() {
        static const char* const pieces[] = {" ",  "\t", "+", "-",  ".",   "e",   "E",  "d",    "D",  "0",
                                             "1",  "5",  "9", "00", "12",  "x",   ",",  "\n",   "m",  "１",
                                             "　", "，", "é", "∞",  "inf", "nan", "0x", "\xff", "e9", "e-9"};
        std::string text;
        const std::size_t length = m_random() % 12;
        for (std::size_t i = 0; i < length; ++i) text += pieces[m_random() % std::size(pieces)];
        return text;
    }

    // A well-formed number, then a mutation or two; most stay numbers, the rest are near misses.
    std::string NearNumber() {
        std::string text = Pick({"", "", " ", "\t", "  "});
        text += Pick({"", "", "+", "-"});
        text += Digits(m_random() % 4 == 0 ? 0 : 1 + m_random() % 20);
        if (m_random() % 2) text += "." + Digits(m_random() % 25);
        if (m_random() % 3 == 0) {
            text += Pick({"e", "E", "d", "D"}) + Pick({"", "+", "-"}) + Digits(m_random() % 5);
        }
        text += Pick({"", "", "", " ", "\t", "m", ",5", ".", "e", "-", "0"});
        if (m_random() % 8 == 0 && !text.empty()) text.erase(m_random() % text.size(), 1);
        return text;
    }

  private:
    std::string Pick(std::initializer_list<const char*> choices) {
        return *(choices.begin() + static_cast<std::ptrdiff_t>(m_random() % choices.size()));
    }

    std::string Digits(std::uint64_t count) {
        std::string digits;
        // Leading zeros and all-zero strings are common in the zero rule, so they get extra weight.
        for (std::uint64_t i = 0; i < count; ++i)
            digits += static_cast<char>('0' + m_random() % (i == 0 ? 3 : 10));
        if (m_random() % 5 == 0) digits = std::string(digits.size(), '0');
        if (m_random() % 7 == 0)
            digits += std::to_string(m_random() % 400);  // long exponents reach the range ends
        return digits;
    }

    std::mt19937_64 m_random;
};

void ExpectSameParse(const std::string& text, int& mismatches) {
    const std::optional<double> actual = ParseNumber(text);
    const std::optional<double> expected = ReferenceParse(text);
    const bool same =
        actual.has_value() == expected.has_value() &&
        (!actual || std::bit_cast<std::uint64_t>(*actual) == std::bit_cast<std::uint64_t>(*expected));
    if (!same && ++mismatches <= 10) {
        ADD_FAILURE() << '"' << text << "\": " << (actual ? FormatNumber(*actual, 17) : "rejected")
                      << ", reference " << (expected ? FormatNumber(*expected, 17) : "rejected");
    }
}

TEST(ParseDifferential, GeneratedTexts) {
    TextGenerator generator(kSeed + 3);
    int mismatches = 0;
    int accepted = 0;
    for (int i = 0; i < kRandomTexts; ++i) {
        const std::string text = i % 2 ? generator.Soup() : generator.NearNumber();
        ExpectSameParse(text, mismatches);
        accepted += ParseNumber(text).has_value();
    }
    EXPECT_EQ(mismatches, 0);
    // The generator must reach both outcomes often, or the comparison proves little.
    EXPECT_GT(accepted, kRandomTexts / 10);
    EXPECT_LT(accepted, kRandomTexts * 9 / 10);
}

TEST(ParseDifferential, FormattedValuesReadBack) {
    // Every text the fields show is read back as the reference reads it, and 17 digits give the value back.
    std::mt19937_64 random(kSeed + 4);
    int mismatches = 0;
    for (int i = 0; i < kRandomTexts; ++i) {
        const double value = std::bit_cast<double>(random());
        for (int precision : {6, 15, 17}) ExpectSameParse(FormatNumber(value, precision), mismatches);
        if (std::isnormal(value)) {
            const std::optional<double> back = ParseNumber(FormatNumber(value, 17));
            ASSERT_TRUE(back && *back == value) << Hex(std::bit_cast<std::uint64_t>(value));
        }
    }
    EXPECT_EQ(mismatches, 0);
}

}  // namespace
