/*
 * Paints a Page's items in order on a device context: paths through DrawPath with pens from
 * PenFor, and text through PaintText with fonts that FontFor creates once per face, height and
 * angle and keeps until the painter is destroyed. The constructor adds the body and heading font
 * files to the process, and if either fails, every Paint returns that reason instead of drawing.
 * Every point goes through OnDevice with the DeviceFrame. The first failure comes back as a
 * message and stops the page at that item.
 */
#include "GdiPagePainter.h"

#include <cmath>
#include <vector>

#include "Win32Text.h"

namespace {

int Rounded(double value) {
    return static_cast<int>(std::lround(value));
}

COLORREF ColourOf(const PageColour& colour) {
    return RGB(colour.red, colour.green, colour.blue);
}

// Scales points to device units and moves them from the paper's corner to the device's origin: at
// 600 dpi (8.33 units per point) with an offset of 100, x = 72 points lands on 600 − 100 = 500.
POINT OnDevice(const PagePoint& point, const DeviceFrame& frame) {
    return {Rounded(point.x * frame.unitsPerPointX) - frame.offsetX,
            Rounded(point.y * frame.unitsPerPointY) - frame.offsetY};
}

// A geometric pen of the path's width and dashes, with PDF's butt ends and mitred corners; none for no stroke.
HPEN PenFor(const PagePath& path, const DeviceFrame& frame) {
    // A width of zero or less gets no pen, and DrawPath then strokes with the stock null pen.
    if (path.lineWidth <= 0) return nullptr;
    const LOGBRUSH brush{BS_SOLID, ColourOf(path.stroke), 0};
    // Widths and dashes both use the horizontal scale and never fall below one device unit.
    const auto units = [&](double points) {
        return static_cast<DWORD>(std::max(1, Rounded(points * frame.unitsPerPointX)));
    };
    std::vector<DWORD> dashes;
    for (const double dash : path.dashes) dashes.push_back(units(dash));
    // An odd dash list is doubled so that on and off keep alternating across repeats: [3] becomes
    // [3, 3], and [2, 1, 4] becomes [2, 1, 4, 2, 1, 4].
    if (dashes.size() % 2 != 0) dashes.insert(dashes.end(), dashes.begin(), dashes.end());  // as PDF repeats
    const DWORD style = PS_GEOMETRIC | (dashes.empty() ? PS_SOLID : PS_USERSTYLE) | PS_ENDCAP_FLAT | PS_JOIN_MITER;
    return ExtCreatePen(style, units(path.lineWidth), &brush, static_cast<DWORD>(dashes.size()),
                        dashes.empty() ? nullptr : dashes.data());
}

std::optional<std::string> DrawPath(HDC dc, const PagePath& path, const DeviceFrame& frame) {
    // Fewer than two points draw nothing, and that is not a failure.
    if (path.points.size() < 2) return std::nullopt;
    std::vector<POINT> points;
    for (const PagePoint& point : path.points) points.push_back(OnDevice(point, frame));
    HPEN pen = PenFor(path, frame);
    HBRUSH brush = path.fill ? CreateSolidBrush(ColourOf(*path.fill)) : nullptr;
    // It fails only when a pen or brush was wanted and not made, and it deletes whichever one was
    // made before returning.
    if ((path.lineWidth > 0 && pen == nullptr) || (path.fill && brush == nullptr)) {
        if (pen != nullptr) DeleteObject(pen);
        if (brush != nullptr) DeleteObject(brush);
        return std::string("系统未能创建画线的笔或填充的刷子");
    }
    // A polygon fills and strokes a closed path at once; an open one is filled as closed, as PDF fills, and then
    // stroked as the line it is. Printer drivers take these where some refuse GDI's path brackets.
    const int count = static_cast<int>(points.size());
    HGDIOBJ oldPen = SelectObject(dc, pen != nullptr ? static_cast<HGDIOBJ>(pen) : GetStockObject(NULL_PEN));
    HGDIOBJ oldBrush =
        SelectObject(dc, brush != nullptr ? static_cast<HGDIOBJ>(brush) : GetStockObject(NULL_BRUSH));
    BOOL drawn = TRUE;
    if (path.closed) {
        drawn = Polygon(dc, points.data(), count);
    } else {
        // The fill is drawn under the null pen so that Polygon strokes no closing edge, then the
        // path's own pen is put back for the open stroke.
        if (brush != nullptr) {
            SelectObject(dc, GetStockObject(NULL_PEN));
            drawn = Polygon(dc, points.data(), count);
            SelectObject(dc, pen != nullptr ? static_cast<HGDIOBJ>(pen) : GetStockObject(NULL_PEN));
        }
        if (drawn && pen != nullptr) drawn = Polyline(dc, points.data(), count);
    }
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    if (pen != nullptr) DeleteObject(pen);
    if (brush != nullptr) DeleteObject(brush);
    if (!drawn) return "打印机未能画出图形（系统错误 " + std::to_string(GetLastError()) + "）";
    return std::nullopt;
}

void AppendUtf16(std::wstring& out, char32_t code) {
    if (code < 0x10000) {
        out += static_cast<wchar_t>(code);
    } else {
        // A code point above U+FFFF becomes a surrogate pair: U+20000 minus 0x10000 is 0x10000,
        // which gives 0xD840 and then 0xDC00.
        out += static_cast<wchar_t>(0xD800 + ((code - 0x10000) >> 10));
        out += static_cast<wchar_t>(0xDC00 + ((code - 0x10000) & 0x3FF));
    }
}

}  // namespace

DeviceFrame PrinterFrame(HDC dc) {
    // A point is 1/72 inch, so dots per inch divided by 72 gives device units per point.
    return {GetDeviceCaps(dc, LOGPIXELSX) / 72.0, GetDeviceCaps(dc, LOGPIXELSY) / 72.0,
            GetDeviceCaps(dc, PHYSICALOFFSETX), GetDeviceCaps(dc, PHYSICALOFFSETY)};
}

GdiPagePainter::GdiPagePainter(const PrintFonts& fonts) : m_fonts(fonts) {
    for (const PageFont face : {PageFont::Body, PageFont::Heading}) {
        const PrintFont& font = fonts.Of(face);
        // Slot 1 holds the heading face and slot 0 the body face, in both m_files and m_added.
        std::string& file = m_files[face == PageFont::Heading ? 1 : 0];
        file = font.file();
        DWORD added = 0;
        HANDLE handle = AddFontMemResourceEx(file.data(), static_cast<DWORD>(file.size()), nullptr, &added);
        // A failure ends the loop, and a face not yet reached keeps a null handle, which the
        // destructor skips.
        if (handle == nullptr || added == 0) {
            m_failure = "系统未能载入字体“" + font.family + "”以打印";
            return;
        }
        m_added[face == PageFont::Heading ? 1 : 0] = handle;
    }
}

GdiPagePainter::~GdiPagePainter() {
    for (const auto& [key, font] : m_created) DeleteObject(font);
    for (HANDLE added : m_added)
        if (added != nullptr) RemoveFontMemResourceEx(added);
}

HFONT GdiPagePainter::FontFor(PageFont face, int height, int tenthsOfDegree) {
    const auto key = std::make_tuple(face, height, tenthsOfDegree);
    // Fonts are cached by face, em height and angle; a failed creation is not cached, so the next
    // call tries again.
    if (const auto found = m_created.find(key); found != m_created.end()) return found->second;
    LOGFONTW font{};
    font.lfHeight = -height;  // negative: the em, not the cell
    font.lfEscapement = tenthsOfDegree;
    font.lfOrientation = tenthsOfDegree;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfOutPrecision = OUT_TT_ONLY_PRECIS;
    font.lfQuality = ANTIALIASED_QUALITY;
    const std::wstring family = Wide(m_fonts.Of(face).family);
    // At most LF_FACESIZE − 1 characters are copied, and the zeroed struct leaves the name
    // terminated.
    family.copy(font.lfFaceName, LF_FACESIZE - 1);
    HFONT created = CreateFontIndirectW(&font);
    if (created != nullptr) m_created.emplace(key, created);
    return created;
}

std::optional<std::string> GdiPagePainter::PaintText(HDC dc, const PageText& text, const DeviceFrame& frame) {
    if (text.text.empty()) return std::nullopt;
    const PrintFont& face = m_fonts.Of(text.font);
    // The height is the em in device units, at least 1, and the angle is in tenths of a degree.
    HFONT font = FontFor(text.font, std::max(1, Rounded(text.size * frame.unitsPerPointY)),
                         Rounded(text.angleDegrees * 10));
    if (font == nullptr) return "系统未能创建字体“" + face.family + "”以打印";
    HGDIOBJ old = SelectObject(dc, font);
    // Each character's cell starts where the layout's advances put it, rounded once from the run's origin so
    // that no rounding adds up along a line.
    std::wstring wide;
    std::vector<INT> spacing;
    std::vector<WORD> expected;
    double pen = 0;
    int placed = 0;
    // Each character's spacing entry is the distance to the next cell: with advances of 5.3 points
    // at one unit per point, the pen runs 5.3, 10.6 and 15.9, rounds to 5, 11 and 16, and the
    // entries are 5, 6 and 5.
    for (std::size_t i = 0; i < text.text.size(); ++i) {
        const std::size_t before = wide.size();
        AppendUtf16(wide, text.text[i]);
        // A character past the end of the advances adds nothing, so the next one starts at the
        // same place.
        if (i < text.advances.size()) pen += text.advances[i] * frame.unitsPerPointX;
        spacing.push_back(Rounded(pen) - placed);
        placed = Rounded(pen);
        expected.push_back(face.glyphOf(text.text[i]));
        // A surrogate pair takes two UTF-16 units but one cell, so its low half gets no spacing
        // and no glyph to compare.
        if (wide.size() - before == 2) {
            spacing.push_back(0);
            expected.push_back(0xFFFF);  // the second half of a pair: not compared
        }
    }
    std::vector<WORD> glyphs(wide.size());
    const bool mapped = GetGlyphIndicesW(dc, wide.c_str(), static_cast<int>(wide.size()), glyphs.data(),
                                         GGI_MARK_NONEXISTING_GLYPHS) != GDI_ERROR;
    bool same = mapped;
    for (std::size_t i = 0; same && i < glyphs.size(); ++i) {
        // A character the caller's font has no glyph for (0) matches the system marking it missing
        // (0xFFFF); any other difference refuses the whole run.
        if (expected[i] == 0xFFFF || (expected[i] == 0 && glyphs[i] == 0xFFFF)) continue;
        same = glyphs[i] == expected[i];
    }
    std::optional<std::string> failure;
    if (!same) {
        failure = "系统没有按“" + face.family + "”字体本身绘出文字，计算书不能按排版打印";
    } else {
        // Only a matching run is drawn, from its origin on the baseline that Paint set.
        const POINT origin = OnDevice(text.origin, frame);
        SetTextColor(dc, ColourOf(text.colour));
        if (!ExtTextOutW(dc, origin.x, origin.y, 0, nullptr, wide.c_str(), static_cast<UINT>(wide.size()),
                         spacing.data()))
            failure = "打印机未能绘出文字（系统错误 " + std::to_string(GetLastError()) + "）";
    }
    // The font stays in FontFor's cache; only its selection is undone.
    SelectObject(dc, old);
    return failure;
}

std::optional<std::string> GdiPagePainter::Paint(HDC dc, const Page& page, const DeviceFrame& frame) {
    // A font that could not be added fails every page with the same reason.
    if (m_failure) return m_failure;
    // SaveDC keeps the caller's mapping mode, fill rule, miter limit and text settings, and
    // RestoreDC puts them back after the items, whether or not one failed.
    const int saved = SaveDC(dc);
    SetMapMode(dc, MM_TEXT);
    SetPolyFillMode(dc, WINDING);  // PDF's nonzero rule
    // 10 is PDF's default miter limit, beyond which a sharp corner is bevelled.
    SetMiterLimit(dc, 10, nullptr);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_BASELINE | TA_LEFT | TA_NOUPDATECP);
    std::optional<std::string> failure;
    for (const PageItem& item : page.items) {
        if (const auto* path = std::get_if<PagePath>(&item)) {
            failure = DrawPath(dc, *path, frame);
        } else {
            failure = PaintText(dc, std::get<PageText>(item), frame);
        }
        // The first failing item ends the page, and the items after it are not drawn.
        if (failure) break;
    }
    RestoreDC(dc, saved);
    return failure;
}
