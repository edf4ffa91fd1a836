#include "FontSubset.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <set>
#include <string_view>

namespace {

void PutU16(std::string& out, std::size_t value) {
    out += static_cast<char>(value >> 8 & 0xFF);
    out += static_cast<char>(value & 0xFF);
}

void PutU32(std::string& out, std::uint32_t value) {
    PutU16(out, value >> 16);
    PutU16(out, value & 0xFFFF);
}

void SetU16(std::string& out, std::size_t at, std::size_t value) {
    out[at] = static_cast<char>(value >> 8 & 0xFF);
    out[at + 1] = static_cast<char>(value & 0xFF);
}

void SetU32(std::string& out, std::size_t at, std::uint32_t value) {
    SetU16(out, at, value >> 16);
    SetU16(out, at + 2, value & 0xFFFF);
}

void PadTo4(std::string& out) {
    while (out.size() % 4 != 0) out += '\0';
}

// The sum of a table's big-endian 32-bit words, the last one padded with zeros.
std::uint32_t Checksum(std::string_view bytes) {
    std::uint32_t sum = 0;
    for (std::size_t at = 0; at < bytes.size(); at += 4) {
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < 4; ++i) {
            const auto byte = at + i < bytes.size() ? static_cast<std::uint8_t>(bytes[at + i]) : std::uint8_t{0};
            word = word << 8 | byte;
        }
        sum += word;
    }
    return sum;
}

// The glyphs to keep: 0, the used ones and every component of a kept composite, however deep.
std::vector<GlyphId> Closure(const TrueTypeFont& font, const std::vector<GlyphId>& used) {
    std::set<GlyphId> kept{0};
    std::vector<GlyphId> pending;
    for (const GlyphId glyph : used) {
        if (glyph < font.GlyphCount() && kept.insert(glyph).second) pending.push_back(glyph);
    }
    while (!pending.empty()) {
        const GlyphId glyph = pending.back();
        pending.pop_back();
        for (const auto& component : font.Components(glyph)) {
            if (kept.insert(component.glyph).second) pending.push_back(component.glyph);
        }
    }
    return {kept.begin(), kept.end()};
}

struct Table {
    std::array<char, 4> tag;
    std::string bytes;
};

// An sfnt font of the tables, in the order given (sorted by tag), with the head's checksum adjustment.
std::string FontFile(std::vector<Table> tables) {
    std::string out;
    const std::size_t count = tables.size();
    const std::size_t searchRange = 16 * std::bit_floor(count);
    PutU32(out, 0x00010000);
    PutU16(out, count);
    PutU16(out, searchRange);
    PutU16(out, static_cast<std::size_t>(std::countr_zero(std::bit_floor(count))));
    PutU16(out, count * 16 - searchRange);
    std::size_t offset = 12 + 16 * count;
    std::size_t headOffset = 0;
    for (const Table& table : tables) {
        out.append(table.tag.data(), 4);
        PutU32(out, Checksum(table.bytes));
        PutU32(out, static_cast<std::uint32_t>(offset));
        PutU32(out, static_cast<std::uint32_t>(table.bytes.size()));
        if (std::string_view(table.tag.data(), 4) == "head") headOffset = offset;
        offset += (table.bytes.size() + 3) / 4 * 4;
    }
    for (const Table& table : tables) {
        out += table.bytes;
        PadTo4(out);
    }
    SetU32(out, headOffset + 8, 0xB1B0AFBA - Checksum(out));
    return out;
}

}  // namespace

GlyphId FontSubset::NewGlyph(GlyphId original) const {
    const auto found = std::lower_bound(glyphs.begin(), glyphs.end(), original);
    return found != glyphs.end() && *found == original ? static_cast<GlyphId>(found - glyphs.begin()) : 0;
}

FontSubset SubsetFont(const TrueTypeFont& font, const std::vector<GlyphId>& used) {
    FontSubset subset;
    subset.glyphs = Closure(font, used);
    const std::size_t count = subset.glyphs.size();

    std::string glyf, loca, hmtx;
    for (const GlyphId original : subset.glyphs) {
        PutU32(loca, static_cast<std::uint32_t>(glyf.size()));
        const std::size_t start = glyf.size();
        glyf += font.GlyphData(original);
        for (const auto& component : font.Components(original)) {
            SetU16(glyf, start + component.indexOffset, subset.NewGlyph(component.glyph));
        }
        PadTo4(glyf);
        PutU16(hmtx, font.AdvanceUnits(original));
        PutU16(hmtx, static_cast<std::uint16_t>(font.LeftBearingUnits(original)));
    }
    PutU32(loca, static_cast<std::uint32_t>(glyf.size()));

    std::string head(font.Table("head"));
    SetU32(head, 8, 0);
    SetU16(head, 50, 1);  // long loca offsets
    std::string hhea(font.Table("hhea"));
    SetU16(hhea, 34, count);
    std::string maxp(font.Table("maxp"));
    SetU16(maxp, 4, count);

    std::vector<Table> tables;
    const auto add = [&](const char(&tag)[5], std::string bytes) {
        tables.push_back({{tag[0], tag[1], tag[2], tag[3]}, std::move(bytes)});
    };
    const auto copy = [&](const char(&tag)[5]) {
        if (const std::string_view bytes = font.Table(tag); !bytes.empty()) add(tag, std::string(bytes));
    };
    copy("cvt ");
    copy("fpgm");
    add("glyf", std::move(glyf));
    add("head", std::move(head));
    add("hhea", std::move(hhea));
    add("hmtx", std::move(hmtx));
    add("loca", std::move(loca));
    add("maxp", std::move(maxp));
    copy("prep");
    subset.file = FontFile(std::move(tables));
    return subset;
}

std::string FaceFile(const TrueTypeFont& font) {
    std::vector<Table> tables;
    for (const std::string& tag : font.TableTags()) {
        if (tag.size() != 4) continue;
        Table table{{tag[0], tag[1], tag[2], tag[3]}, std::string(font.Table(tag))};
        if (tag == "head" && table.bytes.size() >= 12) SetU32(table.bytes, 8, 0);
        tables.push_back(std::move(table));
    }
    return FontFile(std::move(tables));
}
