// The number text rules give the same texts and values whatever the C locale says. The test switches to a
// locale whose decimal separator is a comma, and compares with what the "C" locale gave.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "NumericText.h"

namespace {

#ifdef _WIN32
constexpr const char* kCommaLocale = "German_Germany.1252";
#else
constexpr const char* kCommaLocale = "de_DE.UTF-8";
#endif

class CommaLocale : public ::testing::Test {
  protected:
    void SetUp() override {
        m_previous = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, kCommaLocale), nullptr)
            << "the " << kCommaLocale << " locale is missing; scripts/install-deps.sh test generates it";
        ASSERT_STREQ(std::localeconv()->decimal_point, ",");
    }
    void TearDown() override { std::setlocale(LC_ALL, m_previous.c_str()); }

  private:
    std::string m_previous;
};

TEST_F(CommaLocale, FormattingKeepsThePoint) {
    struct Case {
        double value;
        int precision;
        const char* expected;
    };
    const Case cases[] = {{0.02, 15, "0.02"},
                          {25.850134841757438, 15, "25.8501348417574"},
                          {1e-5, 15, "1e-005"},
                          {static_cast<double>(2.42f), 6, "2.42"},
                          {1234567.0, 6, "1.23457e+006"}};
    for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.precision), c.expected);
}

TEST_F(CommaLocale, ParsingTakesThePointAndRejectsTheComma) {
    EXPECT_EQ(ParseNumber("1.5"), std::optional<double>(1.5));
    EXPECT_EQ(ParseNumber(" 2.5D-3 "), std::optional<double>(0.0025));
    EXPECT_EQ(ParseNumber("1,5"), std::nullopt);
    EXPECT_EQ(ParseNumber("1e309"), std::optional<double>(HUGE_VAL));
}

}  // namespace
