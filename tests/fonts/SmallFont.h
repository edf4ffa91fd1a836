#pragma once

// A TrueType font of four glyphs built table by table, so that a test can break one thing in it: glyph 0 the
// missing glyph, 1 a triangle ('A'), 2 a bar ('B'), 3 a composite of two bars ('C'); a format 4 cmap (and a
// format 12 one when asked for). Tables are kept by tag; a test may change a table's bytes or the offset the
// directory gives it, or the whole file's bytes.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct SmallFont {
    std::map<std::string, std::string> tables;
    std::map<std::string, std::uint32_t> offsetOverride;  // the directory's offset for a table
    std::uint32_t version = 0x00010000;

    std::string Bytes() const;
};

SmallFont MakeSmallFont(bool withFormat12 = false);

// A format 4 cmap subtable of the given segments (first, last, delta; no glyph arrays).
struct Segment {
    std::uint16_t first, last;
    std::int16_t delta;
};
std::string Format4(const std::vector<Segment>& segments);
// A cmap table holding one subtable for platform 3, encoding `encoding`.
std::string CmapWith(std::uint16_t encoding, const std::string& subtable);

// Big-endian writing, patching and reading, as the tables need it.
void PutU16(std::string& out, unsigned value);
void PutU32(std::string& out, std::uint32_t value);
void SetU16(std::string& bytes, std::size_t at, unsigned value);
void SetU32(std::string& bytes, std::size_t at, std::uint32_t value);
unsigned GetU16(const std::string& bytes, std::size_t at);
std::uint32_t GetU32(const std::string& bytes, std::size_t at);
