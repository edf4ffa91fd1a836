#include "PdfFont.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace {

std::string Hex4(unsigned value) {
    std::string hex;
    for (int shift = 12; shift >= 0; shift -= 4) hex += "0123456789ABCDEF"[value >> shift & 0xF];
    return hex;
}

// A code point in UTF-16BE, as a ToUnicode map gives it.
std::string Utf16Hex(char32_t code) {
    if (code < 0x10000) return Hex4(code);
    const char32_t offset = code - 0x10000;
    return Hex4(0xD800 + (offset >> 10)) + Hex4(0xDC00 + (offset & 0x3FF));
}

// How many entries one bfchar block may hold.
constexpr std::size_t kBfcharBlock = 100;

}  // namespace

PdfFont::PdfFont(const TrueTypeFont& font, std::string resourceName)
    : m_font(font), m_resourceName(std::move(resourceName)) {}

void PdfFont::Use(char32_t codePoint) {
    m_firstCodes.emplace(m_font.GlyphOf(codePoint), codePoint);
}

void PdfFont::Subset() {
    std::vector<GlyphId> used;
    for (const auto& [glyph, code] : m_firstCodes) used.push_back(glyph);
    m_subset = SubsetFont(m_font, used);
}

unsigned PdfFont::Cid(char32_t codePoint) const {
    return m_subset->NewGlyph(m_font.GlyphOf(codePoint));
}

int PdfFont::Width(unsigned cid) const {
    const GlyphId original = m_subset->glyphs.at(cid);
    return static_cast<int>(std::lround(m_font.AdvanceUnits(original) * 1000.0 / m_font.UnitsPerEm()));
}

// Six capital letters from the glyph set, so that two subsets of one font get different names and the same
// subset always the same.
std::string PdfFont::SubsetTag() const {
    std::uint64_t hash = 0xCBF29CE484222325u;
    for (const char letter : m_font.PostScriptName())
        hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001B3u;
    for (const GlyphId glyph : m_subset->glyphs) {
        hash = (hash ^ (glyph & 0xFFu)) * 0x100000001B3u;
        hash = (hash ^ (glyph >> 8u)) * 0x100000001B3u;
    }
    std::string tag;
    for (int i = 0; i < 6; ++i, hash /= 26) tag += static_cast<char>('A' + hash % 26);
    return tag + "+";
}

// The most common width as /DW, and runs of consecutive CIDs of other widths in /W.
std::string PdfFont::WidthsEntries() const {
    const unsigned count = static_cast<unsigned>(m_subset->glyphs.size());
    std::map<int, unsigned> tally;
    for (unsigned cid = 0; cid < count; ++cid) ++tally[Width(cid)];
    int common = 1000;
    unsigned most = 0;
    for (const auto& [width, times] : tally) {
        if (times > most) common = width, most = times;
    }
    std::string widths;
    for (unsigned cid = 0; cid < count;) {
        if (Width(cid) == common) {
            ++cid;
            continue;
        }
        widths += std::to_string(cid) + "[";
        for (bool first = true; cid < count && Width(cid) != common; ++cid, first = false) {
            widths += (first ? "" : " ") + std::to_string(Width(cid));
        }
        widths += "]";
    }
    return "/DW " + std::to_string(common) + "/W[" + widths + "]";
}

std::string PdfFont::ToUnicodeMap() const {
    std::vector<std::string> pairs;
    for (const auto& [glyph, code] : m_firstCodes) {
        if (glyph != 0) pairs.push_back("<" + Hex4(m_subset->NewGlyph(glyph)) + "><" + Utf16Hex(code) + ">\n");
    }
    std::string map =
        "/CIDInit/ProcSet findresource begin\n12 dict begin\nbegincmap\n"
        "/CIDSystemInfo<</Registry(Adobe)/Ordering(UCS)/Supplement 0>>def\n"
        "/CMapName/Adobe-Identity-UCS def\n/CMapType 2 def\n"
        "1 begincodespacerange\n<0000><FFFF>\nendcodespacerange\n";
    for (std::size_t start = 0; start < pairs.size(); start += kBfcharBlock) {
        const std::size_t end = std::min(pairs.size(), start + kBfcharBlock);
        map += std::to_string(end - start) + " beginbfchar\n";
        for (std::size_t i = start; i < end; ++i) map += pairs[i];
        map += "endbfchar\n";
    }
    return map + "endcmap\nCMapName currentdict/CMap defineresource pop\nend\nend\n";
}

int PdfFont::Write(PdfFile& file) const {
    const int type0 = file.Reserve(), cidFont = file.Reserve(), descriptor = file.Reserve(),
              fontFile = file.Reserve(), toUnicode = file.Reserve();
    const std::string name =
        "/" + SubsetTag() + (m_font.PostScriptName().empty() ? "Font" : m_font.PostScriptName());
    const auto scaled = [&](int units) {
        return std::to_string(std::lround(units * 1000.0 / m_font.UnitsPerEm()));
    };
    const FontBox box = m_font.Box();
    file.Set(type0, "<</Type/Font/Subtype/Type0/BaseFont" + name + "/Encoding/Identity-H/DescendantFonts[" +
                        Reference(cidFont) + "]/ToUnicode " + Reference(toUnicode) + ">>");
    file.Set(cidFont, "<</Type/Font/Subtype/CIDFontType2/BaseFont" + name +
                          "/CIDSystemInfo<</Registry(Adobe)/Ordering(Identity)/Supplement 0>>/FontDescriptor " +
                          Reference(descriptor) + WidthsEntries() + "/CIDToGIDMap/Identity>>");
    // Flags 4: symbolic, as a font shown by glyph numbers is. StemV is required; nothing reads it here.
    file.Set(descriptor, "<</Type/FontDescriptor/FontName" + name + "/Flags 4/FontBBox[" + scaled(box.xMin) + " " +
                             scaled(box.yMin) + " " + scaled(box.xMax) + " " + scaled(box.yMax) +
                             "]/ItalicAngle 0/Ascent " + scaled(m_font.AscentUnits()) + "/Descent " +
                             scaled(m_font.DescentUnits()) + "/CapHeight " + scaled(m_font.CapHeightUnits()) +
                             "/StemV 80/FontFile2 " + Reference(fontFile) + ">>");
    file.SetStream(fontFile, "", m_subset->file, "/Length1");
    file.SetStream(toUnicode, "", ToUnicodeMap());
    return type0;
}
