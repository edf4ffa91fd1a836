// The warning's tint that both backends paint, against the text colours of the usual schemes: the amber that
// reads under the text, legible (a contrast of 4.5 at least, as WCAG asks of body text) wherever one can be.
#include <gtest/gtest.h>

#include "FieldCue.h"

namespace {

constexpr CueColour kLightAmber{0xFF, 0xD8, 0x70};
constexpr CueColour kDarkAmber{0x5C, 0x40, 0x00};

TEST(WarningTint, IsTheAmberThatReadsUnderTheText) {
    const struct {
        const char* scheme;
        CueColour text;
        CueColour tint;
        bool legible = true;  // no amber reads well under a middle grey
    } cases[] = {
        {"the usual light scheme, black text", {0, 0, 0}, kLightAmber},
        {"High Contrast Black, white text", {255, 255, 255}, kDarkAmber},
        {"High Contrast #1, yellow text", {255, 255, 0}, kDarkAmber},
        {"High Contrast #2, green text", {0, 255, 0}, kDarkAmber},  // bright, if not light by its HSL lightness
        {"High Contrast White, black text", {0, 0, 0}, kLightAmber},
        {"a dark theme, light grey text", {0xE0, 0xE0, 0xE0}, kDarkAmber},
        {"blue text", {0, 0, 255}, kLightAmber},
        {"grey 134, just darker than where the two cross", {134, 134, 134}, kLightAmber, false},
        {"grey 135", {135, 135, 135}, kDarkAmber, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scheme);
        EXPECT_EQ(WarningTint(c.text), c.tint);
        if (c.legible) {
            EXPECT_GE(ContrastRatio(WarningTint(c.text), c.text), 4.5);
        }
    }
}

TEST(WarningTint, ContrastRatioSpansOneToTwentyOne) {
    EXPECT_DOUBLE_EQ(ContrastRatio({0, 0, 0}, {255, 255, 255}), 21.0);
    EXPECT_DOUBLE_EQ(ContrastRatio({90, 10, 200}, {90, 10, 200}), 1.0);
    EXPECT_DOUBLE_EQ(ContrastRatio(kLightAmber, kDarkAmber), ContrastRatio(kDarkAmber, kLightAmber));
}

}  // namespace
