#pragma once

// The points of a simple glyph's outline, from its bytes in the glyf table: the contours' end points, the
// instructions passed over, then each point's flags (with their repeats) and its x and y as deltas, short or
// long. Every read is checked against the glyph's bytes.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct GlyphPoint {
    std::int32_t x;  // font units
    std::int32_t y;
};

// Nothing for a composite glyph, a glyph without outline, or bytes that end inside the points.
std::optional<std::vector<GlyphPoint>> SimpleGlyphPoints(std::string_view glyph);
