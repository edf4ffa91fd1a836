// Where a modeless window opens beside its owner, on a work area of 1920 x 1040 below a 40 pixel bar.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "WindowPlacement.h"

namespace {

constexpr ScreenRect kWork{0, 40, 1920, 1040};

struct Case {
    const char* name;
    ScreenRect owner;
    int width;
    int height;
    ScreenPoint expected;
};

const Case kCases[] = {
    {"right of the owner", {100, 100, 1000, 600}, 800, 500, {1100, 100}},
    {"left of it where the right has no room", {900, 100, 1000, 600}, 800, 500, {100, 100}},
    {"offset over it where neither has", {400, 100, 1000, 600}, 1000, 600, {432, 132}},
    {"kept above the bottom", {100, 700, 1000, 600}, 800, 500, {1100, 580}},
    {"kept inside on the left", {0, 40, 1920, 1040}, 1920, 1040, {0, 40}},
};

class WindowPlacement : public testing::TestWithParam<Case> {};

TEST_P(WindowPlacement, BesideTheOwner) {
    const Case& c = GetParam();
    const ScreenPoint at = PlaceBeside(c.owner, c.width, c.height, kWork, 32);
    EXPECT_EQ(at.x, c.expected.x);
    EXPECT_EQ(at.y, c.expected.y);
}

INSTANTIATE_TEST_SUITE_P(Cases, WindowPlacement, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& row) {
                             std::string name = row.param.name;
                             for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return name;
                         });

}  // namespace
