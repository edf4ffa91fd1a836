#pragma once

// A cue that a field carries beside its text: a remark on its value that never blocks the user. A warning
// tints the field; a note and a warning both show their text as the field's tooltip and accessible
// description, so that a screen reader reads it after the field's name.

#include <cstdint>

enum class FieldCueLevel : std::uint8_t { None, Note, Warning };

// A colour of the screen, 8 bits a channel.
struct CueColour {
    std::uint8_t red;
    std::uint8_t green;
    std::uint8_t blue;
    bool operator==(const CueColour&) const = default;
};

// The background of a field with a warning, given the colour of the field's text, for both backends: of a
// light amber (#FFD870) and a dark amber (#5C4000), the one that contrasts more with the text (WCAG's ratio
// of relative luminances), so dark text gets the light one and the light text of a dark or a high-contrast
// scheme, white, yellow or green, the dark one. Either stands out from the plain and the read-only
// background, and against black or white text its contrast is 9 or more.
CueColour WarningTint(CueColour text);

// WCAG's contrast ratio of two colours, from 1 (the same luminance) to 21 (black and white).
double ContrastRatio(CueColour a, CueColour b);
