#include "EmfWriter.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#include "DrawingLayers.h"
#include "DrawingPaper.h"
#include "Utf8.h"

namespace {

// Record types of the metafile format.
enum EmfRecord : std::uint32_t {
    kHeader = 1,
    kPolygon = 3,
    kPolyline = 4,
    kEof = 14,
    kSetMapMode = 17,
    kSetBkMode = 18,
    kSetPolyFillMode = 19,
    kSetTextAlign = 22,
    kSetTextColor = 24,
    kSelectObject = 37,
    kCreateBrushIndirect = 39,
    kDeleteObject = 40,
    kExtCreateFontIndirectW = 82,
    kExtTextOutW = 84,
    kExtCreatePen = 95,
};

constexpr std::uint32_t kMmText = 1;       // one logical unit is one device unit
constexpr std::uint32_t kTransparent = 1;  // text drawn without its background
constexpr std::uint32_t kWinding = 2;      // fill mode
constexpr std::uint32_t kTaBaseline = 24;  // text aligned on its baseline
constexpr std::uint32_t kTaCentre = 6;     // … centred on its reference point
constexpr std::uint32_t kTaRight = 2;      // … ending at it
constexpr std::uint32_t kGeometricPen = 0x00010000;
constexpr std::uint32_t kNullBrush = 0x80000005;  // stock object
constexpr std::uint32_t kGb2312Charset = 134;
constexpr std::uint32_t kCompatibleGraphics = 1;
constexpr std::uint32_t kNormalWeight = 400;
// The reference device: one pixel 0.01 mm, A4, so that logical, device and frame units are all 0.01 mm.
constexpr std::int32_t kDeviceWidth = 21000;
constexpr std::int32_t kDeviceHeight = 29700;
constexpr double kUnitsPerMillimetre = 100;
// The object slots: 1 the current pen, 2 the arrow heads' brush, 3 the current font.
constexpr std::uint32_t kPenSlot = 1;
constexpr std::uint32_t kBrushSlot = 2;
constexpr std::uint32_t kFontSlot = 3;
constexpr std::uint32_t kSlots = 4;  // with the header's slot 0
// The font's face name, as GDI looks it up on a Chinese Windows and as LibreOffice's substitution table knows it.
constexpr char16_t kFaceName[] = u"SimSun";
// The header's description: the program, then the picture, each ended by a null, and a null after both.
constexpr char16_t kDescription[] = u"Veltrum\0格栅间布置图\0";

void Put32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void PutSigned(std::string& out, std::int32_t value) {
    Put32(out, static_cast<std::uint32_t>(value));
}

void Put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

struct Box {
    std::int32_t left = std::numeric_limits<std::int32_t>::max();
    std::int32_t top = std::numeric_limits<std::int32_t>::max();
    std::int32_t right = std::numeric_limits<std::int32_t>::min();
    std::int32_t bottom = std::numeric_limits<std::int32_t>::min();
};

void PutBox(std::string& out, const Box& box) {
    PutSigned(out, box.left);
    PutSigned(out, box.top);
    PutSigned(out, box.right);
    PutSigned(out, box.bottom);
}

std::uint32_t ColourRef(std::uint32_t rgb) {
    return (rgb >> 16 & 0xFF) | (rgb & 0xFF00) | (rgb & 0xFF) << 16;
}

std::int32_t Units(double millimetres) {
    const double units = std::round(millimetres * kUnitsPerMillimetre);
    return static_cast<std::int32_t>(std::clamp(units, -2.0e9, 2.0e9));
}

// The metafile's records, each closed with its size once its content is written.
class EmfRecords {
  public:
    std::string bytes;
    std::uint32_t count = 0;

    void Begin(std::uint32_t type) {
        m_start = bytes.size();
        Put32(bytes, type);
        Put32(bytes, 0);
    }
    void End() {
        while (bytes.size() % 4 != 0) bytes += '\0';
        const auto size = static_cast<std::uint32_t>(bytes.size() - m_start);
        for (int i = 0; i < 4; ++i)
            bytes[m_start + 4 + static_cast<std::size_t>(i)] = static_cast<char>((size >> (8 * i)) & 0xFF);
        ++count;
    }
    void Simple(std::uint32_t type, std::uint32_t value) {
        Begin(type);
        Put32(bytes, value);
        End();
    }

  private:
    std::size_t m_start = 0;
};

// Where a point of the structure lands on the paper, mm from the picture's top left.
struct PaperPlace {
    DrawingPaper paper;
    double scale;
    DrawingPoint At(DrawingPoint p) const {
        return {(p.x - paper.left) * 1000 / scale, (paper.top - p.y) * 1000 / scale};
    }
};

// A chain of points on paper, mm, as one polyline or polygon record.
void Chain(EmfRecords& records, const std::vector<DrawingPoint>& chain, bool closed) {
    Box box;
    std::string points;
    for (const DrawingPoint& p : chain) {
        const std::int32_t x = Units(p.x), y = Units(p.y);
        box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
        PutSigned(points, x);
        PutSigned(points, y);
    }
    records.Begin(closed ? kPolygon : kPolyline);
    PutBox(records.bytes, box);
    Put32(records.bytes, static_cast<std::uint32_t>(chain.size()));
    records.bytes += points;
    records.End();
}

// A dashed line as its dashes, each a polyline of its own, the pattern running on round the corners: every
// reader then draws the same dashes, where a pen's own pattern is not read by all of them.
std::vector<std::vector<DrawingPoint>> Dashes(std::vector<DrawingPoint> chain, bool closed) {
    if (closed && !chain.empty()) chain.push_back(chain.front());
    const double period = kDashMillimetres + kDashGapMillimetres;
    std::vector<std::vector<DrawingPoint>> dashes;
    std::vector<DrawingPoint> dash;
    double phase = 0;  // along the pattern, mm
    for (std::size_t i = 1; i < chain.size(); ++i) {
        const DrawingPoint a = chain[i - 1], b = chain[i];
        const double length = std::hypot(b.x - a.x, b.y - a.y);
        const auto at = [&](double t) {
            return DrawingPoint{a.x + (b.x - a.x) * t / length, a.y + (b.y - a.y) * t / length};
        };
        double t = 0;
        while (t < length) {
            const bool drawn = phase < kDashMillimetres;
            const double step = std::min((drawn ? kDashMillimetres : period) - phase, length - t);
            if (drawn) {
                if (dash.empty()) dash.push_back(at(t));
                dash.push_back(at(t + step));
            }
            t += step;
            phase += step;
            if (drawn && phase >= kDashMillimetres) dashes.push_back(std::exchange(dash, {}));
            if (phase >= period) phase = 0;
        }
    }
    if (dash.size() > 1) dashes.push_back(std::move(dash));
    return dashes;
}

void Path(EmfRecords& records, const DrawingPath& path, const PaperPlace& place, bool dashed) {
    std::vector<DrawingPoint> chain;
    for (const DrawingPoint& p : path.points) chain.push_back(place.At(p));
    if (!dashed) return Chain(records, chain, path.closed);
    for (const auto& dash : Dashes(std::move(chain), path.closed)) Chain(records, dash, false);
}

void Pen(EmfRecords& records, const DrawingLayerStyle& style) {
    records.Begin(kExtCreatePen);
    Put32(records.bytes, kPenSlot);
    for (int i = 0; i < 4; ++i) Put32(records.bytes, 0);  // no pattern bitmap
    // Round caps and joins (both 0), a solid brush of the layer's colour.
    Put32(records.bytes, kGeometricPen);
    PutSigned(records.bytes, Units(style.penMillimetres));
    Put32(records.bytes, 0);
    Put32(records.bytes, ColourRef(style.rgb));
    Put32(records.bytes, 0);
    Put32(records.bytes, 0);  // no dash pattern: dashes are drawn as such
    records.End();
    records.Simple(kSelectObject, kPenSlot);
}

void Brush(EmfRecords& records, std::uint32_t rgb) {
    records.Begin(kCreateBrushIndirect);
    Put32(records.bytes, kBrushSlot);
    Put32(records.bytes, 0);  // solid
    Put32(records.bytes, ColourRef(rgb));
    Put32(records.bytes, 0);
    records.End();
}

// The font at an em of `em` units turned by the angle, in tenths of a degree counterclockwise.
void Font(EmfRecords& records, std::int32_t em, std::int32_t tenthsOfDegree) {
    records.Begin(kExtCreateFontIndirectW);
    Put32(records.bytes, kFontSlot);
    PutSigned(records.bytes, -em);  // negative: the character's height, not the cell's
    PutSigned(records.bytes, 0);
    PutSigned(records.bytes, tenthsOfDegree);
    PutSigned(records.bytes, tenthsOfDegree);
    Put32(records.bytes, kNormalWeight);
    // Italic, underline, strike-out, character set, output, clip, quality, pitch and family.
    Put32(records.bytes, kGb2312Charset << 24);
    Put32(records.bytes, 0);
    std::u16string face(kFaceName);
    face.resize(32, u'\0');
    for (char16_t c : face) Put16(records.bytes, c);
    // The rest of the logical font with its full name, style, version, vendor, culture and PANOSE, all unset.
    records.bytes.append(320 - 92, '\0');
    records.End();
    records.Simple(kSelectObject, kFontSlot);
}

// SimSun's advances: half an em for the ASCII characters, a full em for the rest (Chinese, full-width forms,
// the Greek letters and the degree sign of GB2312).
std::int32_t Advance(char32_t c, std::int32_t em) {
    return c < 0x80 ? em / 2 : em;
}

void Text(EmfRecords& records, const DrawingText& text, const PaperPlace& place, const Box& frame) {
    const std::int32_t em = Units(text.height * 1000 / place.scale);
    std::u16string units;
    std::string advances;
    for (std::size_t i = 0; i < text.text.size();) {
        const Utf8Character character = Utf8CharacterAt(text.text, i);
        i += character.size;
        const char32_t c = character.code;
        if (c >= 0x10000) {
            units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
            PutSigned(advances, Advance(c, em));
            PutSigned(advances, 0);
        } else {
            units += static_cast<char16_t>(c);
            PutSigned(advances, Advance(c, em));
        }
    }
    Font(records, em, static_cast<std::int32_t>(std::lround(text.angleDegrees * 10)));
    const std::uint32_t align = text.align == TextAlign::Centre  ? kTaCentre
                                : text.align == TextAlign::Right ? kTaRight
                                                                 : 0;
    records.Simple(kSetTextAlign, kTaBaseline | align);

    // The record, its text object, then the string (padded to 4 bytes) and the spacing array.
    constexpr std::uint32_t kStringOffset = 76;
    const auto stringBytes = static_cast<std::uint32_t>((units.size() * 2 + 3) / 4 * 4);
    records.Begin(kExtTextOutW);
    PutBox(records.bytes, frame);
    Put32(records.bytes, kCompatibleGraphics);
    Put32(records.bytes, 0x3F800000);  // the float 1.0: page units are already 0.01 mm
    Put32(records.bytes, 0x3F800000);
    const DrawingPoint at = place.At(text.at);
    PutSigned(records.bytes, Units(at.x));
    PutSigned(records.bytes, Units(at.y));
    Put32(records.bytes, static_cast<std::uint32_t>(units.size()));
    Put32(records.bytes, kStringOffset);
    Put32(records.bytes, 0);  // no options: no clipping, no opaque box
    PutBox(records.bytes, Box{0, 0, -1, -1});
    Put32(records.bytes, kStringOffset + stringBytes);
    for (char16_t c : units) Put16(records.bytes, c);
    while ((records.bytes.size() % 4) != 0) records.bytes += '\0';
    records.bytes += advances;
    records.End();
    records.Simple(kDeleteObject, kFontSlot);
}

}  // namespace

std::string WriteEmf(const DrawingModel& model) {
    const PaperPlace place{PaperOf(model),
                           model.scaleDenominator > 0 ? static_cast<double>(model.scaleDenominator) : 1.0};
    const Box frame{0, 0, Units(place.paper.widthMillimetres), Units(place.paper.heightMillimetres)};

    EmfRecords records;
    records.Simple(kSetMapMode, kMmText);
    records.Simple(kSetBkMode, kTransparent);
    records.Simple(kSetPolyFillMode, kWinding);
    for (DrawingLayer layer : kDrawingLayers) {
        const DrawingLayerStyle& style = StyleOf(layer);
        Pen(records, style);
        // The closed marks of the text layer, the arrows' heads, are solid; every other path is an outline.
        const bool solid = layer == DrawingLayer::Texts;
        if (solid) {
            Brush(records, style.rgb);
            records.Simple(kSelectObject, kBrushSlot);
        } else {
            records.Simple(kSelectObject, kNullBrush);
        }
        for (const DrawingPath& path : model.paths) {
            if (path.layer == layer && !path.points.empty())
                Path(records, path, place, style.lineType == LineType::Dashed);
        }
        records.Simple(kSetTextColor, ColourRef(style.rgb));
        for (const DrawingText& text : model.texts) {
            if (text.layer == layer) Text(records, text, place, frame);
        }
        records.Simple(kSelectObject, kNullBrush);
        if (solid) records.Simple(kDeleteObject, kBrushSlot);
        records.Simple(kDeleteObject, kPenSlot);
    }
    records.Begin(kEof);
    Put32(records.bytes, 0);   // no palette
    Put32(records.bytes, 16);  // offset of the palette
    Put32(records.bytes, 20);  // this record's size, again
    records.End();

    // The header, with its description (program and picture) after it.
    const std::u16string fullDescription(kDescription, std::size(kDescription));
    constexpr std::uint32_t kHeaderSize = 108;
    std::string header;
    Put32(header, kHeader);
    Put32(header, kHeaderSize + static_cast<std::uint32_t>(fullDescription.size() * 2));
    PutBox(header, Box{0, 0, frame.right - 1, frame.bottom - 1});  // bounds, device units
    PutBox(header, frame);                                         // frame, 0.01 mm
    Put32(header, 0x464D4520);                                     // " EMF"
    Put32(header, 0x00010000);
    const std::size_t total = kHeaderSize + fullDescription.size() * 2 + records.bytes.size();
    Put32(header, static_cast<std::uint32_t>(total));
    Put32(header, records.count + 1);
    Put16(header, kSlots);
    Put16(header, 0);
    Put32(header, static_cast<std::uint32_t>(fullDescription.size()));
    Put32(header, kHeaderSize);
    Put32(header, 0);  // no palette
    PutSigned(header, kDeviceWidth);
    PutSigned(header, kDeviceHeight);
    PutSigned(header, kDeviceWidth / 100);  // the device in mm
    PutSigned(header, kDeviceHeight / 100);
    Put32(header, 0);  // no pixel format
    Put32(header, 0);
    Put32(header, 0);                      // no OpenGL
    PutSigned(header, kDeviceWidth * 10);  // the device in µm
    PutSigned(header, kDeviceHeight * 10);
    for (char16_t c : fullDescription) Put16(header, c);
    return header + records.bytes;
}
