// Reading a TrueType font's tables into a TrueTypeFont: every offset and length is checked here, once, so that
// the font's accessors can trust what they hold.

#include <algorithm>
#include <array>
#include <utility>

#include "FontBytes.h"
#include "TrueTypeFont.h"

namespace {

constexpr std::uint32_t Tag(const char (&text)[5]) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(text[0])) << 24 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[1])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[2])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(text[3]));
}

std::string TagText(std::uint32_t tag) {
    std::string text;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const auto letter = static_cast<char>(tag >> shift & 0xFF);
        text += letter >= ' ' && letter <= '~' ? letter : '?';
    }
    return text;
}

constexpr char32_t kLastCodePoint = 0x10FFFF;

// Composite glyph flags (the glyf table's component records).
constexpr std::uint16_t kArgsAreWords = 0x0001;
constexpr std::uint16_t kHaveScale = 0x0008;
constexpr std::uint16_t kMoreComponents = 0x0020;
constexpr std::uint16_t kHaveXYScale = 0x0040;
constexpr std::uint16_t kHaveTwoByTwo = 0x0080;

}  // namespace

class TrueTypeReader {
  public:
    TrueTypeReader(std::shared_ptr<const std::string> file) : m_file(std::move(file)), m_bytes(*m_file, "文件") {}

    TrueTypeFont Read(unsigned faceIndex) {
        m_font.m_file = m_file;
        ReadDirectory(FaceOffset(faceIndex));
        ReadHead();
        ReadMetrics();
        ReadGlyphs();
        ReadCmap();
        ReadOs2();
        ReadName();
        return std::move(m_font);
    }

  private:
    std::size_t FaceOffset(unsigned faceIndex) const {
        if (m_bytes.U32(0) != Tag("ttcf")) {
            if (faceIndex != 0) {
                throw FontFault("该文件只含一个字体，不是含第 " + std::to_string(faceIndex) + " 号字体的字体集");
            }
            return 0;
        }
        const std::uint32_t faces = m_bytes.U32(8);
        if (faceIndex >= faces) {
            throw FontFault("字体集只含 " + std::to_string(faces) + " 个字体，没有第 " +
                            std::to_string(faceIndex) + " 号");
        }
        return m_bytes.U32(12 + 4 * static_cast<std::size_t>(faceIndex));
    }

    void ReadDirectory(std::size_t offset) {
        const std::uint32_t version = m_bytes.U32(offset);
        const std::uint16_t count = m_bytes.U16(offset + 4);
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t record = offset + 12 + 16 * i;
            const std::string tag = TagText(m_bytes.U32(record));
            const std::uint32_t start = m_bytes.U32(record + 8);
            const std::uint32_t length = m_bytes.U32(record + 12);
            const FontBytes table = m_bytes.Slice(start, length, tag + " 表");
            m_font.m_tables.emplace(tag, table.View());
        }
        const bool cff = m_font.m_tables.contains("CFF ") || m_font.m_tables.contains("CFF2");
        if (version == Tag("OTTO") || (cff && !m_font.m_tables.contains("glyf"))) {
            throw FontFault(
                "该字体的轮廓是 CFF（PostScript）格式，PDF 的 CID TrueType 字体需要 TrueType（glyf）轮廓");
        }
        if (version != 0x00010000 && version != Tag("true")) {
            throw FontFault("该文件以“" + TagText(version) + "”开头，不是 TrueType 字体");
        }
    }

    FontBytes Table(const char* tag) const {
        const auto found = m_font.m_tables.find(std::string_view(tag));
        if (found == m_font.m_tables.end()) throw FontFault(std::string("字体没有 ") + tag + " 表");
        return FontBytes(found->second, std::string(tag) + " 表");
    }

    void ReadHead() {
        const FontBytes head = Table("head");
        if (head.U32(12) != 0x5F0F3CF5) throw FontFault("head 表的标识数不对");
        m_font.m_unitsPerEm = head.U16(18);
        if (m_font.m_unitsPerEm < 16 || m_font.m_unitsPerEm > 16384) {
            throw FontFault("head 表给出每 em " + std::to_string(m_font.m_unitsPerEm) +
                            " 个单位，不在 16 到 16384 之间");
        }
        m_font.m_box = {head.I16(36), head.I16(38), head.I16(40), head.I16(42)};
        m_font.m_italic = (head.U16(44) & 0x2) != 0;
        const std::int16_t locFormat = head.I16(50);
        if (locFormat != 0 && locFormat != 1) {
            throw FontFault("head 表给出的 loca 格式 " + std::to_string(locFormat) + " 既不是 0 也不是 1");
        }
        m_longLoca = locFormat == 1;
        head.U16(52);  // glyphDataFormat: the whole table must be there
    }

    void ReadMetrics() {
        const FontBytes maxp = Table("maxp");
        m_glyphCount = maxp.U16(4);
        if (m_glyphCount == 0) throw FontFault("maxp 表给出的字形数为 0");
        const FontBytes hhea = Table("hhea");
        m_font.m_ascent = hhea.I16(4);
        m_font.m_descent = hhea.I16(6);
        const std::size_t metrics = hhea.U16(34);
        if (metrics == 0 || metrics > m_glyphCount) {
            throw FontFault("hhea 表为 " + std::to_string(m_glyphCount) + " 个字形给出 " +
                            std::to_string(metrics) + " 个宽度");
        }
        const FontBytes hmtx = Table("hmtx");
        hmtx.Slice(0, 4 * metrics + 2 * (m_glyphCount - metrics), "hmtx 表");
        m_font.m_advances.resize(m_glyphCount);
        m_font.m_leftBearings.resize(m_glyphCount);
        for (std::size_t glyph = 0; glyph < m_glyphCount; ++glyph) {
            const std::size_t metric = std::min(glyph, metrics - 1);
            m_font.m_advances[glyph] = hmtx.U16(4 * metric);
            m_font.m_leftBearings[glyph] =
                glyph < metrics ? hmtx.I16(4 * glyph + 2) : hmtx.I16(4 * metrics + 2 * (glyph - metrics));
        }
    }

    void ReadGlyphs() {
        const FontBytes loca = Table("loca");
        const FontBytes glyf = Table("glyf");
        const auto offset = [&](std::size_t glyph) -> std::size_t {
            return m_longLoca ? loca.U32(4 * glyph) : 2 * static_cast<std::size_t>(loca.U16(2 * glyph));
        };
        m_font.m_glyphs.resize(m_glyphCount);
        std::size_t start = offset(0);
        for (std::size_t glyph = 0; glyph < m_glyphCount; ++glyph) {
            const std::size_t end = offset(glyph + 1);
            if (end < start) throw FontFault("loca 表在第 " + std::to_string(glyph) + " 号字形处倒退");
            if (end > glyf.Size()) {
                throw FontFault("loca 表在第 " + std::to_string(glyph) + " 号字形处指向 glyf 表的末尾之后");
            }
            if (end > start)
                ReadGlyph(static_cast<GlyphId>(glyph), glyf.Slice(start, end - start, GlyphName(glyph)));
            start = end;
        }
    }

    static std::string GlyphName(std::size_t glyph) { return "第 " + std::to_string(glyph) + " 号字形"; }

    void ReadGlyph(GlyphId glyph, const FontBytes& data) {
        data.Slice(0, 10, data.What());  // the glyph header: contours and bounding box
        m_font.m_glyphs[glyph] = data.View();
        if (data.I16(0) >= 0) return;
        std::vector<TrueTypeFont::Component> components;
        std::size_t at = 10;
        for (std::uint16_t flags = kMoreComponents; flags & kMoreComponents;) {
            flags = data.U16(at);
            const GlyphId component = data.U16(at + 2);
            if (component >= m_glyphCount) {
                throw FontFault(data.What() + "由第 " + std::to_string(component) +
                                " 号字形组成，而字体中没有该字形");
            }
            components.push_back({component, at + 2});
            at += 4 + (flags & kArgsAreWords ? 4 : 2);
            if (flags & kHaveScale) at += 2;
            if (flags & kHaveXYScale) at += 4;
            if (flags & kHaveTwoByTwo) at += 8;
            data.Slice(0, at, data.What());
        }
        m_font.m_composites.emplace(glyph, std::move(components));
    }

    void ReadCmap() {
        const FontBytes cmap = Table("cmap");
        const std::uint16_t count = cmap.U16(2);
        // Full Unicode (format 12) before the Basic Multilingual Plane (format 4); Windows' encodings before
        // Unicode's own.
        struct Wanted {
            std::uint16_t platform;
            std::uint16_t encoding;
            std::uint16_t format;
        };
        constexpr std::array<Wanted, 6> wanted{
            {{3, 10, 12}, {0, 4, 12}, {0, 6, 12}, {3, 1, 4}, {0, 3, 4}, {0, 1, 4}}};
        for (const Wanted& want : wanted) {
            for (std::size_t i = 0; i < count; ++i) {
                const std::size_t record = 4 + 8 * i;
                if (cmap.U16(record) != want.platform || cmap.U16(record + 2) != want.encoding) continue;
                const std::size_t start = cmap.U32(record + 4);
                if (cmap.U16(start) != want.format) continue;
                if (want.format == 4) {
                    ReadFormat4(cmap.Slice(start, cmap.U16(start + 2), "cmap 的格式 4 子表"));
                } else {
                    ReadFormat12(cmap.Slice(start, cmap.U32(start + 4), "cmap 的格式 12 子表"));
                }
                return;
            }
        }
        throw FontFault("cmap 表没有格式 4 或 12 的 Unicode 字符映射");
    }

    void AddRange(const TrueTypeFont::CmapRange& range, const std::string& what) {
        if (range.first > range.last || range.last > kLastCodePoint ||
            (!m_font.m_cmap.empty() && range.first <= m_font.m_cmap.back().last)) {
            throw FontFault(what + "顺序错乱或超出最后一个码位");
        }
        m_font.m_cmap.push_back(range);
    }

    void ReadFormat4(const FontBytes& table) {
        const std::size_t segmentsTwice = table.U16(6);
        if (segmentsTwice == 0 || segmentsTwice % 2 != 0) {
            throw FontFault("cmap 的格式 4 子表给出的段数为奇数或 0");
        }
        const std::size_t segments = segmentsTwice / 2;
        const std::size_t ends = 14, starts = 16 + segmentsTwice, deltas = starts + segmentsTwice,
                          rangeOffsets = deltas + segmentsTwice, array = rangeOffsets + segmentsTwice;
        table.Slice(0, array, table.What());
        for (std::size_t i = array; i + 2 <= table.Size(); i += 2) m_font.m_glyphArray.push_back(table.U16(i));
        for (std::size_t i = 0; i < segments; ++i) {
            const char32_t first = table.U16(starts + 2 * i), last = table.U16(ends + 2 * i);
            const std::int64_t delta = table.U16(deltas + 2 * i);
            const std::size_t rangeOffset = table.U16(rangeOffsets + 2 * i);
            const std::string what = "cmap 的格式 4 子表的第 " + std::to_string(i) + " 段";
            if (first == 0xFFFF && last == 0xFFFF) continue;  // the closing segment maps nothing
            if (first > last) throw FontFault(what + "的起点在终点之后");
            std::int64_t arrayStart = -1;
            if (rangeOffset != 0) {
                arrayStart = static_cast<std::int64_t>(rangeOffset / 2 + i) - static_cast<std::int64_t>(segments);
                if (rangeOffset % 2 != 0 || arrayStart < 0 ||
                    static_cast<std::size_t>(arrayStart) + (last - first) >= m_font.m_glyphArray.size()) {
                    throw FontFault(what + "指向其字形数组之外");
                }
            }
            AddRange({first, last, delta, arrayStart, true}, what);
        }
    }

    void ReadFormat12(const FontBytes& table) {
        const std::size_t groups = table.U32(12);
        table.Slice(16, 12 * groups, table.What());
        for (std::size_t i = 0; i < groups; ++i) {
            const std::size_t group = 16 + 12 * i;
            const char32_t first = table.U32(group), last = table.U32(group + 4);
            AddRange({first, last, static_cast<std::int64_t>(table.U32(group + 8)) - first, -1, false},
                     "cmap 的格式 12 子表的第 " + std::to_string(i) + " 组");
        }
    }

    void ReadOs2() {
        m_font.m_capHeight = m_font.m_ascent;
        const auto found = m_font.m_tables.find(std::string_view("OS/2"));
        if (found == m_font.m_tables.end()) return;
        const FontBytes os2(found->second, "OS/2 表");
        if (m_font.m_ascent == 0 && m_font.m_descent == 0 && os2.Size() >= 72) {
            m_font.m_ascent = os2.I16(68);
            m_font.m_descent = os2.I16(70);
            m_font.m_capHeight = m_font.m_ascent;
        }
        if (os2.Size() >= 90 && os2.U16(0) >= 2 && os2.I16(88) > 0) m_font.m_capHeight = os2.I16(88);
    }

    // The PostScript name (name 6) in Windows' UTF-16 or the Macintosh's Roman, kept to the letters a PDF
    // name may hold plainly; the family name (name 1) in Windows' UTF-16, the US English one before others.
    void ReadName() {
        const auto found = m_font.m_tables.find(std::string_view("name"));
        if (found == m_font.m_tables.end()) return;
        const FontBytes name(found->second, "name 表");
        const std::size_t count = name.U16(2), strings = name.U16(4);
        bool englishFamily = false;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t record = 6 + 12 * i;
            const std::uint16_t platform = name.U16(record), language = name.U16(record + 4);
            const std::uint16_t id = name.U16(record + 6);
            if (platform != 3 && platform != 1) continue;
            const FontBytes text = name.Slice(strings + name.U16(record + 10), name.U16(record + 8), "字体的名称");
            if (id == 6 && m_font.m_postScriptName.empty())
                m_font.m_postScriptName = PostScriptLetters(text, platform);
            if (id == 1 && platform == 3 && !englishFamily) {
                m_font.m_familyName = Utf16ToUtf8(text);
                englishFamily = language == 0x409;
            }
        }
    }

    static std::string PostScriptLetters(const FontBytes& text, std::uint16_t platform) {
        const std::size_t step = platform == 3 ? 2 : 1;
        std::string plain;
        for (std::size_t at = 0; at + step <= text.Size() && plain.size() < 63; at += step) {
            const unsigned letter = step == 2 ? text.U16(at) : text.U8(at);
            const bool fits = (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z') ||
                              (letter >= '0' && letter <= '9') || letter == '-' || letter == '_';
            if (fits) plain += static_cast<char>(letter);
        }
        return plain;
    }

    // Big-endian UTF-16 as UTF-8; an unpaired surrogate becomes U+FFFD.
    static std::string Utf16ToUtf8(const FontBytes& text) {
        std::string out;
        for (std::size_t at = 0; at + 2 <= text.Size(); at += 2) {
            char32_t code = text.U16(at);
            if (code >= 0xD800 && code < 0xDC00 && at + 4 <= text.Size() && text.U16(at + 2) >= 0xDC00 &&
                text.U16(at + 2) < 0xE000) {
                code = 0x10000 + ((code - 0xD800) << 10) + (text.U16(at + 2) - 0xDC00u);
                at += 2;
            } else if (code >= 0xD800 && code < 0xE000) {
                code = 0xFFFD;
            }
            const auto byte = [&](char32_t bits) { out += static_cast<char>(bits); };
            if (code < 0x80) {
                byte(code);
            } else if (code < 0x800) {
                byte(0xC0 | code >> 6);
                byte(0x80 | (code & 0x3F));
            } else if (code < 0x10000) {
                byte(0xE0 | code >> 12);
                byte(0x80 | (code >> 6 & 0x3F));
                byte(0x80 | (code & 0x3F));
            } else {
                byte(0xF0 | code >> 18);
                byte(0x80 | (code >> 12 & 0x3F));
                byte(0x80 | (code >> 6 & 0x3F));
                byte(0x80 | (code & 0x3F));
            }
        }
        return out;
    }

    std::shared_ptr<const std::string> m_file;
    FontBytes m_bytes;
    TrueTypeFont m_font;
    std::size_t m_glyphCount = 0;
    bool m_longLoca = false;
};

std::variant<TrueTypeFont, FontError> TrueTypeFont::Read(std::shared_ptr<const std::string> file,
                                                         unsigned faceIndex) {
    if (!file) return FontError{"没有字体数据"};
    try {
        return TrueTypeReader(std::move(file)).Read(faceIndex);
    } catch (const FontFault& fault) {
        return FontError{fault.what()};
    }
}
