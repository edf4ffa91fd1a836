#include "LineBreaking.h"

#include <algorithm>
#include <string_view>

#include "Utf8.h"
#include "Utf8Text.h"

namespace {

// Marks that may not begin a line: pausing and closing punctuation, Chinese and Latin.
constexpr std::u32string_view kNoLineStart = U"，。、；：？！）”》’」』〕】〉,.;:?!)]}%";
// Marks that may not end a line: opening punctuation.
constexpr std::u32string_view kNoLineEnd = U"（“《‘「『〔【〈([{";

// The units that the sheet's values carry, kept on the line of their number. A Latin unit must end its word.
constexpr std::u32string_view kUnits[] = {U"m³/s", U"m³/d", U"m/s", U"mm", U"m",  U"kg/m³", U"t/d", U"kg", U"t",
                                          U"d",    U"s",    U"°",   U"%",  U"个", U"根",    U"台",  U"片"};

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == 0x3000;
}

// Characters set one by one in Chinese text, each a place where a line may end: CJK ideographs and marks,
// full-width forms and the curly quotes that Chinese text uses.
bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF) || (c >= 0x2018 && c <= 0x201F);
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

bool IsLatinLetterOrDigit(char32_t c) {
    return IsDigit(c) || (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

bool In(std::u32string_view set, char32_t c) {
    return set.find(c) != std::u32string_view::npos;
}

// Whether a unit begins at text[at] and ends there as a word: what follows it is no Latin letter or digit.
bool UnitAt(const std::u32string& text, std::size_t at) {
    const std::u32string_view rest = std::u32string_view(text).substr(at);
    for (std::u32string_view unit : kUnits) {
        if (!rest.starts_with(unit)) continue;
        if (rest.size() == unit.size() || IsCjk(unit.front()) || !IsLatinLetterOrDigit(rest[unit.size()]))
            return true;
    }
    return false;
}

// Whether the spaces from `word` to `at` stand between a number and its unit.
bool NumberAndUnit(const std::u32string& text, std::size_t word, std::size_t at) {
    return IsDigit(text[word - 1]) && UnitAt(text, at);
}

// Whether they stand in a standard's designation, between its name of capitals and its number: "GB 50014".
bool Designation(const std::u32string& text, std::size_t word, std::size_t at) {
    if (!IsDigit(text[at])) return false;
    std::size_t start = word;
    while (start > 0 && ((text[start - 1] >= U'A' && text[start - 1] <= U'Z') || IsDigit(text[start - 1])))
        --start;
    return start < word && !IsDigit(text[start]) && (start == 0 || !IsLatinLetterOrDigit(text[start - 1]));
}

// Whether the spaces from `word` to `at` keep the words on either side together.
bool KeptTogether(const std::u32string& text, std::size_t word, std::size_t at) {
    return word > 0 && at < text.size() && (NumberAndUnit(text, word, at) || Designation(text, word, at));
}

// The last character before `at` that is no space, or none.
std::size_t LastNonSpaceBefore(const std::u32string& text, std::size_t at) {
    while (at > 0 && IsSpace(text[at - 1])) --at;
    return at;  // one past it; 0 when there is none
}

}  // namespace

bool MayBreakBefore(const std::u32string& text, std::size_t at) {
    if (at == 0 || at >= text.size()) return false;
    const char32_t previous = text[at - 1];
    const char32_t current = text[at];
    if (IsSpace(current)) return false;  // a line ends after its spaces, which hang in the margin
    if (In(kNoLineStart, current)) return false;
    const std::size_t word = LastNonSpaceBefore(text, at);
    if (word > 0 && In(kNoLineEnd, text[word - 1])) return false;
    if (word < at) return word > 0 && !KeptTogether(text, word, at);
    if (IsCjk(previous) && IsCjk(current)) return true;
    // After a closing Chinese mark and before an opening one, whatever stands on the other side.
    if ((IsCjk(previous) && In(kNoLineStart, previous)) || (IsCjk(current) && In(kNoLineEnd, current)))
        return true;
    // A hyphen inside a Latin word: "cross-section".
    return previous == U'-' && at >= 2 && IsLatinLetterOrDigit(text[at - 2]) && IsLatinLetterOrDigit(current);
}

std::vector<LineRange> BreakLines(const std::u32string& text, const std::vector<double>& advances, double width) {
    std::vector<LineRange> lines;
    const std::size_t size = text.size();
    std::size_t begin = 0;
    while (begin < size && IsSpace(text[begin])) ++begin;
    if (begin == size) return {LineRange{0, 0}};
    while (begin < size) {
        // The widest line from `begin` that ends at a break, else the widest that ends anywhere.
        double used = 0;
        std::size_t lastBreak = begin;  // none yet
        std::size_t at = begin;
        for (; at < size; ++at) {
            if (at > begin && MayBreakBefore(text, at)) lastBreak = at;
            if (IsSpace(text[at])) {
                used += advances[at];
                continue;
            }
            // The spaces before this character count once something follows them.
            if (used + advances[at] > width && at > begin) break;
            used += advances[at];
        }
        std::size_t next = at;
        if (at < size && !MayBreakBefore(text, at)) next = lastBreak > begin ? lastBreak : at;
        const std::size_t end = LastNonSpaceBefore(text, next);
        lines.push_back(LineRange{begin, std::max(end, begin)});
        begin = next;
        while (begin < size && IsSpace(text[begin])) ++begin;
    }
    return lines;
}

double WidestUnbreakable(const std::u32string& text, const std::vector<double>& advances) {
    double widest = 0;
    double piece = 0;
    double spaces = 0;  // spaces inside a piece count; those it ends with do not
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (MayBreakBefore(text, at)) {
            piece = 0;
            spaces = 0;
        }
        if (IsSpace(text[at])) {
            spaces += advances[at];
            continue;
        }
        piece += spaces + advances[at];
        spaces = 0;
        widest = std::max(widest, piece);
    }
    return widest;
}

std::string WithNoBreakSpaces(std::string_view utf8) {
    const std::u32string text = CodePointsOf(utf8);
    std::string out;
    out.reserve(utf8.size() + 8);
    std::size_t at = 0;  // the byte of character i
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Utf8Character character = Utf8CharacterAt(utf8, at);
        if (text[i] == U' ') {
            std::size_t next = i;
            while (next < text.size() && IsSpace(text[next])) ++next;
            if (KeptTogether(text, LastNonSpaceBefore(text, i), next)) {
                out += "\u00A0";
                at += character.size;
                continue;
            }
        }
        out.append(utf8.substr(at, character.size));
        at += character.size;
    }
    return out;
}
