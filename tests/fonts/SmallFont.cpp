#include "SmallFont.h"

#include <vector>

void PutU16(std::string& out, unsigned value) {
    out += static_cast<char>(value >> 8 & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

void PutU32(std::string& out, std::uint32_t value) {
    PutU16(out, value >> 16);
    PutU16(out, value & 0xFFFF);
}

void SetU16(std::string& bytes, std::size_t at, unsigned value) {
    bytes[at] = static_cast<char>(value >> 8 & 0xFF);
    bytes[at + 1] = static_cast<char>(value & 0xFF);
}

void SetU32(std::string& bytes, std::size_t at, std::uint32_t value) {
    SetU16(bytes, at, value >> 16);
    SetU16(bytes, at + 2, value & 0xFFFF);
}

unsigned GetU16(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned>(static_cast<unsigned char>(bytes[at])) << 8 |
           static_cast<unsigned char>(bytes[at + 1]);
}

std::uint32_t GetU32(const std::string& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(GetU16(bytes, at)) << 16 | GetU16(bytes, at + 2);
}

namespace {

std::string Zeros(std::size_t count) {
    return std::string(count, '\0');
}

// A simple glyph of one closed contour through the points, coordinates as 16-bit deltas.
std::string SimpleGlyph(const std::vector<std::pair<int, int>>& points) {
    std::string glyph;
    PutU16(glyph, 1);
    for (int i = 0; i < 4; ++i) PutU16(glyph, i < 2 ? 0 : 500);  // the box
    PutU16(glyph, static_cast<unsigned>(points.size() - 1));
    PutU16(glyph, 0);  // no instructions
    for (std::size_t i = 0; i < points.size(); ++i) glyph += '\x01';
    int x = 0, y = 0;
    for (const auto& point : points) PutU16(glyph, static_cast<std::uint16_t>(point.first - x)), x = point.first;
    for (const auto& point : points) PutU16(glyph, static_cast<std::uint16_t>(point.second - y)), y = point.second;
    if (glyph.size() % 2) glyph += '\0';
    return glyph;
}

// A composite of glyph `component` twice, side by side.
std::string CompositeGlyph(unsigned component) {
    std::string glyph;
    PutU16(glyph, 0xFFFF);  // -1 contours
    for (int i = 0; i < 4; ++i) PutU16(glyph, i < 2 ? 0 : 500);
    PutU16(glyph, 0x0001 | 0x0002 | 0x0020);  // word arguments, x and y offsets, more to come
    PutU16(glyph, component);
    PutU16(glyph, 0), PutU16(glyph, 0);
    PutU16(glyph, 0x0001 | 0x0002);
    PutU16(glyph, component);
    PutU16(glyph, 250), PutU16(glyph, 0);
    return glyph;
}

}  // namespace

std::string Format4(const std::vector<Segment>& segments) {
    std::vector<Segment> all = segments;
    all.push_back({0xFFFF, 0xFFFF, 1});
    const auto count = static_cast<unsigned>(all.size());
    std::string table;
    PutU16(table, 4);
    PutU16(table, 16 + 8 * count);
    PutU16(table, 0);
    PutU16(table, 2 * count);
    PutU16(table, 0), PutU16(table, 0), PutU16(table, 0);  // search hints, unread
    for (const Segment& s : all) PutU16(table, s.last);
    PutU16(table, 0);
    for (const Segment& s : all) PutU16(table, s.first);
    for (const Segment& s : all) PutU16(table, static_cast<std::uint16_t>(s.delta));
    for (std::size_t i = 0; i < all.size(); ++i) PutU16(table, 0);
    return table;
}

std::string CmapWith(std::uint16_t encoding, const std::string& subtable) {
    std::string cmap;
    PutU16(cmap, 0);
    PutU16(cmap, 1);
    PutU16(cmap, 3), PutU16(cmap, encoding), PutU32(cmap, 12);
    return cmap + subtable;
}

SmallFont MakeSmallFont(bool withFormat12) {
    SmallFont font;
    std::string head = Zeros(54);
    SetU32(head, 0, 0x00010000);
    SetU32(head, 12, 0x5F0F3CF5);
    SetU16(head, 18, 1000);  // units per em
    SetU16(head, 40, 1000), SetU16(head, 42, 800);
    font.tables["head"] = head;

    std::string hhea = Zeros(36);
    SetU32(hhea, 0, 0x00010000);
    SetU16(hhea, 4, 800), SetU16(hhea, 6, static_cast<std::uint16_t>(-200));
    SetU16(hhea, 34, 3);  // the last glyph takes the third advance
    font.tables["hhea"] = hhea;

    std::string maxp = Zeros(6);
    SetU32(maxp, 0, 0x00005000);
    SetU16(maxp, 4, 4);
    font.tables["maxp"] = maxp;

    std::string hmtx;
    for (const unsigned advance : {500u, 600u, 700u}) PutU16(hmtx, advance), PutU16(hmtx, 10);
    PutU16(hmtx, 20);
    font.tables["hmtx"] = hmtx;

    const std::vector<std::string> glyphs{SimpleGlyph({{0, 0}, {400, 0}, {400, 700}, {0, 700}}),
                                          SimpleGlyph({{0, 0}, {500, 0}, {250, 700}}),
                                          SimpleGlyph({{0, 0}, {100, 0}, {100, 700}}), CompositeGlyph(2)};
    std::string glyf, loca;
    for (const std::string& glyph : glyphs) {
        PutU16(loca, static_cast<unsigned>(glyf.size() / 2));
        glyf += glyph;
    }
    PutU16(loca, static_cast<unsigned>(glyf.size() / 2));
    font.tables["glyf"] = glyf;
    font.tables["loca"] = loca;

    const std::string format4 = Format4({{'A', 'C', 1 - 'A'}});
    if (!withFormat12) {
        font.tables["cmap"] = CmapWith(1, format4);
    } else {
        std::string format12;
        PutU16(format12, 12), PutU16(format12, 0), PutU32(format12, 16 + 12 * 2), PutU32(format12, 0);
        PutU32(format12, 2);
        PutU32(format12, 'A'), PutU32(format12, 'C'), PutU32(format12, 1);
        PutU32(format12, 0x20000), PutU32(format12, 0x20000), PutU32(format12, 3);  // 𠀀, beyond the BMP
        font.tables["cmap"] = CmapWith(10, format12);
    }
    return font;
}

std::string SmallFont::Bytes() const {
    std::string out;
    PutU32(out, version);
    PutU16(out, static_cast<unsigned>(tables.size()));
    PutU16(out, 0), PutU16(out, 0), PutU16(out, 0);
    std::uint32_t offset = static_cast<std::uint32_t>(12 + 16 * tables.size());
    std::string data;
    for (const auto& [tag, bytes] : tables) {
        out += (tag + "    ").substr(0, 4);
        PutU32(out, 0);
        const auto overridden = offsetOverride.find(tag);
        PutU32(out, overridden != offsetOverride.end() ? overridden->second
                                                       : offset + static_cast<std::uint32_t>(data.size()));
        PutU32(out, static_cast<std::uint32_t>(bytes.size()));
        data += bytes;
        while (data.size() % 4) data += '\0';
    }
    return out + data;
}
