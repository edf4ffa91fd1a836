#include "ToolTipText.h"

#include <cstddef>
#include <vector>

#include "Utf8.h"

namespace {

struct Character {
    char32_t code;
    std::string_view bytes;
};

std::vector<Character> Decode(std::string_view text) {
    std::vector<Character> characters;
    for (std::size_t i = 0; i < text.size();) {
        const Utf8Character c = Utf8CharacterAt(text, i);
        characters.push_back({c.code, text.substr(i, c.size)});
        i += c.size;
    }
    return characters;
}

// CJK ideographs, their punctuation and the full-width forms: two columns, and a break may fall between them.
bool IsWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6);
}

// Marks that close (no line starts with them) and that open (no line ends with them).
bool Closes(char32_t c) {
    return std::u32string_view(U"，。、：；！？）」』》】〕…—”’").find(c) != std::u32string_view::npos;
}
bool Opens(char32_t c) {
    return std::u32string_view(U"（「『《【〔“‘").find(c) != std::u32string_view::npos;
}

// Where no space is: between two CJK characters, before an opening mark and after a closing one; never before
// a closing mark or after an opening one.
bool MayBreakBetween(char32_t before, char32_t after) {
    if (Closes(after) || Opens(before)) return false;
    return (IsWide(before) && IsWide(after)) || (Opens(after) && IsWide(after)) ||
           (Closes(before) && IsWide(before));
}

bool IsDigit(char32_t c) {
    return c >= '0' && c <= '9';
}
bool IsCapitalOrDigit(char32_t c) {
    return IsDigit(c) || (c >= 'A' && c <= 'Z');
}
// What a unit is written with: letters, superscripts, the degree and per-mille signs, slashes and a middle dot.
bool IsUnitCharacter(char32_t c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
           std::u32string_view(U"²³°%‰/·µ").find(c) != std::u32string_view::npos;
}

// Whether the space at `at` keeps its neighbours together.
bool Binds(const std::vector<Character>& line, std::size_t at) {
    if (at == 0 || at + 1 >= line.size()) return false;
    const char32_t before = line[at - 1].code;
    const char32_t after = line[at + 1].code;
    if (IsCapitalOrDigit(before) && IsDigit(after)) {
        // A designation: a name of capitals (and digits) before the number, as "GB 50014".
        std::size_t start = at;
        while (start > 0 && IsCapitalOrDigit(line[start - 1].code)) --start;
        if (!IsDigit(line[start].code)) return true;
    }
    if (IsDigit(before) && IsUnitCharacter(after)) {
        // A unit: unit characters up to a space, a wide character, a comma, a bracket or the end.
        std::size_t end = at + 1;
        while (end < line.size() && IsUnitCharacter(line[end].code)) ++end;
        const char32_t next = end < line.size() ? line[end].code : U' ';
        return end - at - 1 <= 8 && (next == U' ' || IsWide(next) || next == U',' || next == U')' || next == U';');
    }
    return false;
}

void BreakLine(std::string_view text, int columns, std::string& out) {
    const std::vector<Character> line = Decode(text);
    // Pieces that no break parts, each with whether a space follows it.
    struct Piece {
        std::string text;
        int width = 0;
        bool spaceAfter = false;
    };
    std::vector<Piece> pieces(1);
    for (std::size_t i = 0; i < line.size(); ++i) {
        const Character& c = line[i];
        if (c.code == U' ' && !Binds(line, i)) {
            pieces.back().spaceAfter = true;
            pieces.emplace_back();
            continue;
        }
        if (i > 0 && !pieces.back().text.empty()) {
            const char32_t before = line[i - 1].code;
            if (MayBreakBetween(before, c.code)) pieces.emplace_back();
        }
        pieces.back().text += c.bytes;
        pieces.back().width += IsWide(c.code) ? 2 : 1;
    }
    int width = 0;
    bool space = false;  // a space is owed before the next piece on this line
    bool first = true;
    for (const Piece& piece : pieces) {
        if (piece.text.empty()) {
            space = space || piece.spaceAfter;
            continue;
        }
        const int needed = (space ? 1 : 0) + piece.width;
        if (!first && width + needed > columns) {
            out += '\n';
            width = 0;
        } else if (space) {
            out += ' ';
            width += 1;
        }
        out += piece.text;
        width += piece.width;
        space = piece.spaceAfter;
        first = false;
    }
}

}  // namespace

std::string BreakToolTipLines(std::string_view text, int columns) {
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        BreakLine(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                  columns, out);
        if (end == std::string_view::npos) return out;
        out += '\n';
        start = end + 1;
    }
}
