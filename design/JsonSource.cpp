#include "JsonSource.h"

namespace {

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::size_t SkipBlanks(std::string_view text, std::size_t at) {
    while (at < text.size() && IsBlank(text[at])) ++at;
    return at;
}

// Past the string whose opening quote is at `at`.
std::size_t SkipString(std::string_view text, std::size_t at) {
    for (++at; at < text.size(); ++at) {
        if (text[at] == '\\') {
            ++at;
        } else if (text[at] == '"') {
            return at + 1;
        }
    }
    return text.size();
}

// Past the value that starts at `at`: a string, a container with all it holds, or a literal or number.
std::size_t SkipValue(std::string_view text, std::size_t at) {
    if (at >= text.size()) return at;
    if (text[at] == '"') return SkipString(text, at);
    if (text[at] == '{' || text[at] == '[') {
        int depth = 0;
        while (at < text.size()) {
            const char c = text[at];
            if (c == '"') {
                at = SkipString(text, at);
                continue;
            }
            ++at;
            if (c == '{' || c == '[') ++depth;
            if ((c == '}' || c == ']') && --depth == 0) return at;
        }
        return at;
    }
    while (at < text.size() && !IsBlank(text[at]) && text[at] != ',' && text[at] != '}' && text[at] != ']') ++at;
    return at;
}

}  // namespace

std::optional<std::size_t> FirstTooDeep(std::string_view text, int maxDepth) {
    int depth = 0;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        if (c == '"') {
            at = SkipString(text, at);
            continue;
        }
        if (c == '{' || c == '[') {
            if (++depth > maxDepth) return at;
        } else if ((c == '}' || c == ']') && depth > 0) {
            --depth;
        }
        ++at;
    }
    return std::nullopt;
}

std::vector<JsonMemberSource> ObjectMembers(std::string_view text, std::size_t offset) {
    std::vector<JsonMemberSource> members;
    std::size_t at = SkipBlanks(text, offset + 1);
    while (at < text.size() && text[at] == '"') {
        const std::size_t keyEnd = SkipString(text, at);
        const std::size_t valueStart = SkipBlanks(text, SkipBlanks(text, keyEnd) + 1);  // past the colon
        const std::size_t valueEnd = SkipValue(text, valueStart);
        members.push_back({text.substr(at, keyEnd - at), text.substr(valueStart, valueEnd - valueStart)});
        at = SkipBlanks(text, valueEnd);
        if (at < text.size() && text[at] == ',') at = SkipBlanks(text, at + 1);
    }
    return members;
}
