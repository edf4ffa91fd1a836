#pragma once

// A cue that a field carries beside its text: a remark on its value that never blocks the user. A warning
// tints the field; a note and a warning both show their text as the field's tooltip and accessible
// description, so that a screen reader reads it after the field's name.

#include <cstdint>

enum class FieldCueLevel : std::uint8_t { None, Note, Warning };
