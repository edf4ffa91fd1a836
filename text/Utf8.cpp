#include "Utf8.h"

#include <algorithm>

Utf8Character Utf8CharacterAt(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t size = std::min(Utf8SequenceLength(lead), text.size() - at);
    // The lead byte's payload: all of it for ASCII or a stray byte, the bits below its length's marker else.
    char32_t code = size == 1 ? lead : lead & (0xFFu >> (size + 1));
    for (std::size_t k = 1; k < size; ++k) code = (code << 6) | (static_cast<unsigned char>(text[at + k]) & 0x3Fu);
    return {code, size};
}

std::size_t IncompleteUtf8Tail(std::string_view text) {
    const std::size_t size = text.size();
    for (std::size_t back = 1; back <= std::min<std::size_t>(3, size); ++back) {
        const auto byte = static_cast<unsigned char>(text[size - back]);
        if (!StartsUtf8Character(byte)) continue;  // look further back for the lead
        return Utf8SequenceLength(byte) > back ? back : 0;
    }
    return 0;
}
