#include "Sketch.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QVector>
#include <cmath>

#include "DrawnAngles.h"

namespace {

constexpr int kWidth = 317;
constexpr int kHeight = 195;
const QColor kBackground(0xFC, 0xFC, 0xFC);
const QColor kLine(0x50, 0x50, 0x50);
const QColor kWater(0x90, 0x90, 0x90);
const QColor kText(0x30, 0x30, 0x30);

// Drawing in the coordinates of the 317 x 195 picture, whatever the scale.
class Drawing {
  public:
    Drawing(QPainter& painter, int scale) : m_painter(painter), m_scale(scale) {
        m_font.setFamily(QStringLiteral("DejaVu Sans"));
        m_font.setPixelSize(9 * scale);
        m_font.setHintingPreference(QFont::PreferFullHinting);
    }

    void Line(double x1, double y1, double x2, double y2, const QColor& color = kLine,
              Qt::PenStyle style = Qt::SolidLine) {
        QPen pen(color, m_scale, style, Qt::FlatCap);
        m_painter.setRenderHint(QPainter::Antialiasing, x1 != x2 && y1 != y2);  // slopes smooth, the rest crisp
        m_painter.setPen(pen);
        m_painter.drawLine(Point(x1, y1), Point(x2, y2));
    }

    // A filled arrow head at (x, y) pointing along (dx, dy).
    void ArrowHead(double x, double y, double dx, double dy, double size = 5) {
        const double length = std::hypot(dx, dy);
        const double ux = dx / length, uy = dy / length;
        QPolygonF head;
        head << Point(x, y) << Point(x - ux * size + uy * size * 0.45, y - uy * size - ux * size * 0.45)
             << Point(x - ux * size - uy * size * 0.45, y - uy * size + ux * size * 0.45);
        m_painter.setRenderHint(QPainter::Antialiasing, true);
        m_painter.setPen(Qt::NoPen);
        m_painter.setBrush(kLine);
        m_painter.drawPolygon(head);
        m_painter.setBrush(Qt::NoBrush);
    }

    // A vertical dimension from y1 to y2 at x, with arrows at both ends and ticks at the extension lines.
    void VerticalDimension(double x, double y1, double y2, const QString& label, double textOffset = -3) {
        Line(x, y1, x, y2);
        Line(x - 2, y1, x + 2, y1);
        Line(x - 2, y2, x + 2, y2);
        if (y2 - y1 >= 10) {
            ArrowHead(x, y1, 0, -1, 4);
            ArrowHead(x, y2, 0, 1, 4);
        }
        UpwardText(x + textOffset, (y1 + y2) / 2, label);
    }

    // A horizontal dimension from x1 to x2 at y, the label above it.
    void HorizontalDimension(double x1, double x2, double y, const QString& label) {
        Line(x1, y, x2, y);
        ArrowHead(x1, y, -1, 0, 4);
        ArrowHead(x2, y, 1, 0, 4);
        CentredText((x1 + x2) / 2, y - 2, label);
    }

    // Text whose baseline ends at y, centred on x.
    void CentredText(double x, double y, const QString& text) {
        m_painter.setFont(m_font);
        m_painter.setPen(kText);
        m_painter.setRenderHint(QPainter::TextAntialiasing, true);
        const double width = m_painter.fontMetrics().horizontalAdvance(text) / double(m_scale);
        m_painter.drawText(Point(x - width / 2, y), text);
    }

    void TextAt(double x, double y, const QString& text) {
        m_painter.setFont(m_font);
        m_painter.setPen(kText);
        m_painter.drawText(Point(x, y), text);
    }

    // Text turned to read upwards, centred on y, its baseline at x.
    void UpwardText(double x, double y, const QString& text) {
        m_painter.save();
        m_painter.setFont(m_font);
        m_painter.setPen(kText);
        const double width = m_painter.fontMetrics().horizontalAdvance(text) / double(m_scale);
        m_painter.translate(Point(x, y + width / 2));
        m_painter.rotate(-90);
        m_painter.drawText(QPointF(0, 0), text);
        m_painter.restore();
    }

    void Arc(double cx, double cy, double radius, double fromDegrees, double spanDegrees) {
        m_painter.setRenderHint(QPainter::Antialiasing, true);
        m_painter.setPen(QPen(kLine, m_scale));
        const QRectF box(Point(cx - radius, cy - radius), Point(cx + radius, cy + radius));
        m_painter.drawArc(box, int(fromDegrees * 16), int(spanDegrees * 16));
    }

    void Square(double x, double y, double size) {
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        m_painter.setPen(QPen(kLine, m_scale));
        m_painter.drawRect(QRectF(Point(x, y), Point(x + size, y + size)));
    }

    // A break mark across a line end: a short zigzag from (x, y1) to (x, y2).
    void BreakMark(double x, double y1, double y2) {
        const double middle = (y1 + y2) / 2;
        Line(x, y1 - 3, x, middle - 3);
        Line(x, middle - 3, x - 3, middle - 1);
        Line(x - 3, middle - 1, x + 3, middle + 1);
        Line(x + 3, middle + 1, x, middle + 3);
        Line(x, middle + 3, x, y2 + 3);
    }

  private:
    QPointF Point(double x, double y) const { return QPointF((x + 0.5) * m_scale, (y + 0.5) * m_scale); }

    QPainter& m_painter;
    const int m_scale;
    QFont m_font;
};

void DrawSection(Drawing& d) {
    // Levels of the longitudinal section, in picture pixels.
    const double top = 16;          // top line of the channel walls
    const double waterBefore = 32;  // water surface in front of the screen
    const double floorBefore = 70;  // channel floor in front of the screen
    const double step = 7;          // h1: the floor steps down, and the water surface drops, by the head loss
    const double waterAfter = waterBefore + step;
    const double floorAfter = floorBefore + step;
    const double footX = 150;                             // the screen's foot, on the floor step
    const double slope = 1 / std::tan(DrawnRadians(60));  // horizontal run per unit of rise at α = 60°
    const double lipY = top - 6;
    const double lipX = footX + (floorBefore - lipY) * slope;
    const double screenAtWaterBefore = footX + (floorBefore - waterBefore) * slope;

    d.Line(8, top, 309, top);  // the walls' top line, across the whole drawing
    d.Line(40, floorBefore, footX, floorBefore);
    d.Line(footX, floorBefore, footX, floorAfter);
    d.Line(footX, floorAfter, 275, floorAfter);
    d.Line(40, waterBefore, screenAtWaterBefore, waterBefore, kWater, Qt::DashLine);
    d.Line(screenAtWaterBefore + 3, waterAfter, 275, waterAfter, kWater, Qt::DashLine);

    // The screen: an inclined strip from the floor step through both water surfaces to a lip above the top line.
    d.Line(footX, floorBefore, lipX, lipY);
    d.Line(footX + 3, floorBefore, lipX + 3, lipY);
    d.Line(lipX, lipY, lipX + 3, lipY);
    // The working platform behind it, just below the top line.
    for (double x = lipX + 6; x < lipX + 36; x += 5) d.Square(x, top + 2, 3);
    // The screen is part 1.
    const double leaderX = footX + (floorBefore - 50) * slope;
    d.Line(leaderX, 50, leaderX - 18, 44);
    d.TextAt(leaderX - 24, 47, QStringLiteral("1"));
    // α between the screen and the horizontal, at its foot.
    d.Arc(footX, floorBefore, 12, 0, 60);
    d.TextAt(footX + 13, floorBefore - 4, QStringLiteral("α"));
    // Flow.
    d.Line(55, 52, 85, 52);
    d.ArrowHead(88, 52, 1, 0);

    // Vertical dimensions: H1 at the far left, h2 and h beside it, h1 at the step and at the drop behind the
    // screen, h and H at the far right.
    d.VerticalDimension(14, top, floorBefore, QStringLiteral("H1"));
    d.VerticalDimension(32, top, waterBefore, QStringLiteral("h2"));
    d.VerticalDimension(32, waterBefore, floorBefore, QStringLiteral("h"));
    d.VerticalDimension(footX - 8, floorBefore, floorAfter, QStringLiteral("h1"), -3);
    d.VerticalDimension(225, waterBefore, waterAfter, QStringLiteral("h1"), -3);
    d.Line(215, waterBefore, 229, waterBefore, kWater, Qt::DotLine);
    d.VerticalDimension(285, waterAfter, floorAfter, QStringLiteral("h"));
    d.VerticalDimension(303, top, floorAfter, QStringLiteral("H"));
    d.Line(275, floorAfter, 306, floorAfter, kLine, Qt::DotLine);
    d.Line(32, floorBefore, 40, floorBefore, kLine, Qt::DotLine);
}

void DrawPlan(Drawing& d) {
    const double channelTop = 127, channelBottom = 151;  // inlet and outlet channels, width B1
    const double chamberTop = 112, chamberBottom = 166;  // the chamber, width B
    const double widenStart = 62, widenEnd = 100;        // L1
    const double barsStart = 128, barsEnd = 172;         // 500 before the bars, the bar field H1/tgα
    const double narrowStart = 220, narrowEnd = 252;     // 1000 behind the bars, then L2

    // Inlet channel with its break mark.
    d.BreakMark(10, channelTop, channelBottom);
    d.Line(10, channelTop, widenStart, channelTop);
    d.Line(10, channelBottom, widenStart, channelBottom);
    d.VerticalDimension(30, channelTop, channelBottom, QStringLiteral("B1"));
    // The widening, its wall angle α1 against the channel wall's line.
    d.Line(widenStart, channelTop, widenEnd, chamberTop);
    d.Line(widenStart, channelBottom, widenEnd, chamberBottom);
    d.Line(widenStart, channelTop, widenStart + 44, channelTop, kWater, Qt::DashLine);
    d.Arc(widenStart, channelTop, 26, 0, 21.5);
    d.TextAt(widenStart + 29, channelTop - 2, QStringLiteral("α1"));
    // The chamber and its bar field of 14 bars, part 1.
    d.Line(widenEnd, chamberTop, narrowStart, chamberTop);
    d.Line(widenEnd, chamberBottom, narrowStart, chamberBottom);
    for (int bar = 0; bar < 14; ++bar) {
        const double y = chamberTop + (chamberBottom - chamberTop) * (bar + 0.5) / 14;
        d.Line(barsStart, y, barsEnd, y);
    }
    d.Line(barsStart, chamberTop, barsStart, chamberBottom, kWater);
    d.Line(barsEnd, chamberTop, barsEnd, chamberBottom, kWater);
    d.Line(barsEnd - 6, chamberTop + 9, barsEnd + 10, chamberTop - 4);
    d.TextAt(barsEnd + 11, chamberTop - 3, QStringLiteral("1"));
    d.VerticalDimension(196, chamberTop, chamberBottom, QStringLiteral("B"));
    // The narrowing and the outlet channel with its break mark.
    d.Line(narrowStart, chamberTop, narrowEnd, channelTop);
    d.Line(narrowStart, chamberBottom, narrowEnd, channelBottom);
    d.Line(narrowEnd, channelTop, 306, channelTop);
    d.Line(narrowEnd, channelBottom, 306, channelBottom);
    d.BreakMark(306, channelTop, channelBottom);
    d.VerticalDimension(290, channelTop, channelBottom, QStringLiteral("B1"));

    // The chain of lengths below: the widening, 500, the bar field, 1000, the narrowing.
    const double chainY = 186;
    const double stops[] = {widenStart, widenEnd, barsStart, barsEnd, narrowStart, narrowEnd};
    for (double x : stops) d.Line(x, chamberBottom + 4, x, chainY + 3);
    const QString labels[] = {QStringLiteral("L1"), QStringLiteral("500"), QStringLiteral("H1/tgα"),
                              QStringLiteral("1000"), QStringLiteral("L2")};
    for (int i = 0; i < 5; ++i) d.HorizontalDimension(stops[i], stops[i + 1], chainY, labels[i]);
}

}  // namespace

QImage DrawSketch(int scale) {
    QImage image(kWidth * scale, kHeight * scale, QImage::Format_RGB32);
    image.fill(kBackground);
    {
        QPainter painter(&image);
        Drawing drawing(painter, scale);
        DrawSection(drawing);
        DrawPlan(drawing);
    }
    // 8 bits per pixel with a palette of greys: every pixel drawn above is a grey.
    QVector<QRgb> greys;
    for (int level = 0; level < 256; ++level) greys.push_back(qRgb(level, level, level));
    return image.convertToFormat(QImage::Format_Grayscale8)
        .convertToFormat(QImage::Format_Indexed8, greys, Qt::ThresholdDither | Qt::AvoidDither);
}
