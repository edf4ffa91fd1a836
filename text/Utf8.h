#pragma once

// Characters of UTF-8 text, for whatever counts, measures or breaks text by character. The texts come from the
// program's own resources and from parsers that accept only valid UTF-8; on other bytes these still give an
// answer and never read past the text: a stray continuation byte, or a lead byte the text ends inside, is taken
// as a character of its own bytes.

#include <cstddef>
#include <string_view>

// Whether a byte begins a character, that is, is not a continuation byte (10xxxxxx).
constexpr bool StartsUtf8Character(unsigned char byte) {
    return (byte & 0xC0) != 0x80;
}

// How many bytes the character that `lead` begins has: 1 to 4; 1 for a continuation byte.
constexpr std::size_t Utf8SequenceLength(unsigned char lead) {
    return lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
}

struct Utf8Character {
    char32_t code;     // the code point
    std::size_t size;  // its bytes in the text, 1 to 4
};

// The character that starts at byte `at` (< text.size()), cut short where the text ends.
Utf8Character Utf8CharacterAt(std::string_view text, std::size_t at);

// How many bytes at the end of `text` begin a character that is not complete yet: 0 to 3.
std::size_t IncompleteUtf8Tail(std::string_view text);
