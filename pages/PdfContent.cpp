#include "PdfContent.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "DecimalText.h"
#include "DrawnAngles.h"
#include "RoundedMath.h"

namespace {

// Positions to a thousandth of a point, colours and directions to a few decimals, and TJ adjustments to a tenth
// of a thousandth of the size: a glyph lands within 0.001 pt of where the model put it.
std::string Length(double points) {
    return FixedDecimals(points, 3);
}
std::string Unit(double value) {
    return FixedDecimals(value, 6);
}
constexpr double kAdjustmentSteps = 10;

std::string Colour(const PageColour& colour) {
    const auto part = [](std::uint8_t value) { return FixedDecimals(value / 255.0, 3); };
    return part(colour.red) + " " + part(colour.green) + " " + part(colour.blue);
}

std::string Hex4(unsigned value) {
    std::string hex;
    for (int shift = 12; shift >= 0; shift -= 4) hex += "0123456789ABCDEF"[value >> shift & 0xF];
    return hex;
}

class ContentWriter {
  public:
    ContentWriter(double pageHeight, const PdfPageFonts& fonts) : m_height(pageHeight), m_fonts(fonts) {}

    void operator()(const PagePath& path) {
        const bool stroked = path.lineWidth > 0;
        const bool filled = path.fill.has_value() && path.points.size() >= 3;
        if (path.points.size() < 2 || (!stroked && !filled)) return;
        if (stroked) {
            Set(m_lineWidth, Length(path.lineWidth), " w\n");
            Set(m_stroke, Colour(path.stroke), " RG\n");
            // A pattern with a negative length, or of nothing but zeros, is no pattern that PDF allows: solid.
            const bool dashed =
                std::any_of(path.dashes.begin(), path.dashes.end(), [](double d) { return d > 0; }) &&
                std::none_of(path.dashes.begin(), path.dashes.end(), [](double d) { return !(d >= 0); });
            std::string dashes = "[";
            for (std::size_t i = 0; dashed && i < path.dashes.size(); ++i) {
                dashes += (i ? " " : "") + Length(path.dashes[i]);
            }
            Set(m_dashes, dashes + "]0", " d\n");
        }
        if (filled) Set(m_fill, Colour(*path.fill), " rg\n");
        for (std::size_t i = 0; i < path.points.size(); ++i) {
            m_out += Point(path.points[i]) + (i == 0 ? " m\n" : " l\n");
        }
        if (path.closed) m_out += "h\n";
        m_out += stroked && filled ? "B\n" : filled ? "f\n" : "S\n";
    }

    void operator()(const PageText& text) {
        if (text.text.empty() || !(text.size > 0) || !std::isfinite(text.size)) return;
        const PdfFont& font = m_fonts.Of(text.font);
        Set(m_fill, Colour(text.colour), " rg\n");
        m_out += "BT\n/" + font.ResourceName() + " " + Length(text.size) + " Tf\n" + Matrix(text) + " Tm\n[";
        // The reader's pen, from the origin in points, against the model's.
        double reader = 0, model = 0;
        bool inString = false;
        for (std::size_t i = 0; i < text.text.size(); ++i) {
            const unsigned cid = font.Cid(text.text[i]);
            if (!inString) m_out += "<";
            m_out += Hex4(cid);
            inString = true;
            if (i + 1 == text.text.size()) break;
            reader += font.Width(cid) * text.size / 1000;
            model += i < text.advances.size() ? text.advances[i] : 0;
            const double adjustment =
                std::round((reader - model) * 1000 / text.size * kAdjustmentSteps) / kAdjustmentSteps;
            if (adjustment != 0) {
                m_out += ">" + FixedDecimals(adjustment, 1);
                inString = false;
                reader -= adjustment * text.size / 1000;
            }
        }
        m_out += ">]TJ\nET\n";
    }

    std::string Take() { return std::move(m_out); }

  private:
    std::string Point(const PagePoint& point) const { return Length(point.x) + " " + Length(m_height - point.y); }

    // The text's own coordinates: turned counterclockwise about its origin.
    std::string Matrix(const PageText& text) const {
        const double radians = DrawnRadians(text.angleDegrees);
        const double cosine = RoundedSin(radians + kDrawnPi / 2), sine = RoundedSin(radians);
        if (text.angleDegrees == 0) return "1 0 0 1 " + Point(text.origin);
        return Unit(cosine) + " " + Unit(sine) + " " + Unit(-sine) + " " + Unit(cosine) + " " + Point(text.origin);
    }

    // Writes a state operator only when its operands change; the first item of a page sets all it uses.
    void Set(std::optional<std::string>& current, const std::string& operands, const char* op) {
        if (current == operands) return;
        current = operands;
        m_out += operands + op;
    }

    double m_height;
    const PdfPageFonts& m_fonts;
    std::string m_out;
    std::optional<std::string> m_lineWidth, m_stroke, m_dashes, m_fill;
};

}  // namespace

std::string PageContent(const Page& page, double pageHeight, const PdfPageFonts& fonts) {
    ContentWriter writer(pageHeight, fonts);
    for (const PageItem& item : page.items) std::visit(writer, item);
    return writer.Take();
}
