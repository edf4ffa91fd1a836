#include "Utf8Text.h"

#include "Utf8.h"

std::u32string CodePointsOf(std::string_view utf8) {
    std::u32string out;
    out.reserve(utf8.size());
    for (std::size_t at = 0; at < utf8.size();) {
        const Utf8Character character = Utf8CharacterAt(utf8, at);
        out.push_back(character.code);
        at += character.size;
    }
    return out;
}
