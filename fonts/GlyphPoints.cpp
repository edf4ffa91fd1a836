#include "GlyphPoints.h"

#include "FontBytes.h"

namespace {

// A point's flags: a short coordinate (one byte), a short one's sign or a long one's "same as before", and the
// flags' repeat count in the next byte.
constexpr std::uint8_t kXShort = 0x02;
constexpr std::uint8_t kYShort = 0x04;
constexpr std::uint8_t kRepeat = 0x08;
constexpr std::uint8_t kXSameOrPositive = 0x10;
constexpr std::uint8_t kYSameOrPositive = 0x20;

// One coordinate of every point, from `at`, as the deltas the flags say they are.
std::vector<std::int32_t> Coordinates(const FontBytes& bytes, std::size_t& at,
                                      const std::vector<std::uint8_t>& flags, std::uint8_t isShort,
                                      std::uint8_t sameOrPositive) {
    std::vector<std::int32_t> values;
    values.reserve(flags.size());
    std::int32_t value = 0;
    for (const std::uint8_t flag : flags) {
        if (flag & isShort) {
            const std::int32_t delta = bytes.U8(at++);
            value += flag & sameOrPositive ? delta : -delta;
        } else if (!(flag & sameOrPositive)) {
            value += bytes.I16(at);
            at += 2;
        }
        values.push_back(value);
    }
    return values;
}

}  // namespace

std::optional<std::vector<GlyphPoint>> SimpleGlyphPoints(std::string_view glyph) {
    try {
        const FontBytes bytes(glyph, "字形");
        if (bytes.I16(0) <= 0) return std::nullopt;
        const std::size_t contours = static_cast<std::size_t>(bytes.I16(0));
        const std::size_t ends = 10;
        const std::size_t count = static_cast<std::size_t>(bytes.U16(ends + 2 * (contours - 1))) + 1;
        const std::size_t instructions = ends + 2 * contours;
        std::size_t at = instructions + 2 + bytes.U16(instructions);
        std::vector<std::uint8_t> flags;
        flags.reserve(count);
        while (flags.size() < count) {
            const std::uint8_t flag = bytes.U8(at++);
            std::size_t times = 1;
            if (flag & kRepeat) times += bytes.U8(at++);
            for (std::size_t i = 0; i < times && flags.size() < count; ++i) flags.push_back(flag);
        }
        const std::vector<std::int32_t> xs = Coordinates(bytes, at, flags, kXShort, kXSameOrPositive);
        const std::vector<std::int32_t> ys = Coordinates(bytes, at, flags, kYShort, kYSameOrPositive);
        std::vector<GlyphPoint> points;
        points.reserve(count);
        for (std::size_t i = 0; i < count; ++i) points.push_back({xs[i], ys[i]});
        return points;
    } catch (const FontFault&) {
        return std::nullopt;
    }
}
