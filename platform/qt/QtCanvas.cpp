#include "QtCanvas.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

namespace {

QColor ColourOf(std::uint32_t rgb) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF));
}

// Texts are laid out at this pixel size and scaled to the height asked for, so that a text has the same shape
// at every size and on every surface.
constexpr int kLayoutSize = 100;

const QFont& DrawingFont() {
    static const QFont font = [] {
        QFont f;
        f.setFamilies({QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"),
                       QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")});
        f.setPixelSize(kLayoutSize);
        f.setHintingPreference(QFont::PreferNoHinting);
        return f;
    }();
    return font;
}

}  // namespace

void QtCanvas::Fill(std::uint32_t rgb) {
    m_painter.fillRect(QRectF(0, 0, m_width, m_height), ColourOf(rgb));
}

void QtCanvas::Polyline(const std::vector<CanvasPoint>& points, bool closed, bool filled, const CanvasPen& pen) {
    if (points.size() < 2) return;
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(points.size()));
    for (const CanvasPoint& p : points) polygon << QPointF(p.x, p.y);
    QPen qpen(ColourOf(pen.rgb), pen.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (pen.dash > 0 && pen.width > 0) {
        // Qt gives dash patterns in multiples of the pen's width.
        qpen.setDashPattern({pen.dash / pen.width, pen.dash / 3 / pen.width});
    }
    m_painter.setPen(qpen);
    m_painter.setBrush(filled ? QBrush(ColourOf(pen.rgb)) : QBrush(Qt::NoBrush));
    if (closed) {
        m_painter.drawPolygon(polygon);
    } else {
        m_painter.drawPolyline(polygon);
    }
}

void QtCanvas::Text(CanvasPoint at, double height, double angleDegrees, CanvasAlign align, std::string_view text,
                    std::uint32_t rgb) {
    const QString string = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    const QFont& font = DrawingFont();
    const QFontMetricsF metrics(font);
    const double width = metrics.horizontalAdvance(string);
    const double x = align == CanvasAlign::Left ? 0 : align == CanvasAlign::Centre ? -width / 2 : -width;
    m_painter.save();
    m_painter.translate(at.x, at.y);
    m_painter.rotate(-angleDegrees);
    // The height given is that of a Chinese character, about the font's ascent.
    const double scale = height / metrics.ascent();
    m_painter.scale(scale, scale);
    m_painter.setFont(font);
    m_painter.setPen(ColourOf(rgb));
    m_painter.drawText(QPointF(x, 0), string);
    m_painter.restore();
}
