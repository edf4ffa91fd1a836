#pragma once

// What a design file's text says beyond its values: how deep its containers nest, and where each member of an
// object stands in the text. Reading the members' source lets a save write back what another tool put in a
// design file exactly as it was (a 30-digit number stays 30 digits), and the nesting limit keeps a crafted file
// from exhausting the stack of whatever walks the values recursively.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The offset of the first "[" or "{" (outside strings) that opens a container deeper than `maxDepth`, the
// outermost counting as 1. Any bytes may be given; it never recurses.
std::optional<std::size_t> FirstTooDeep(std::string_view text, int maxDepth);

// A member of a JSON object as it stands in the text: its key's source (quotes and escapes included) and its
// value's source (from its first to its last character).
struct JsonMemberSource {
    std::string_view key;
    std::string_view value;
};

// The members of the object whose "{" is at `offset`, in the order of the text. The text must be valid JSON.
std::vector<JsonMemberSource> ObjectMembers(std::string_view text, std::size_t offset);
