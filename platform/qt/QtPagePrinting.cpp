// Laid-out pages on a QPrinter: the painter works in points from the paper's corner, every path drawn as the
// page model has it, every text run as a glyph run of the caller's glyphs at the layout's positions, so no
// metrics of Qt's take part. The face is loaded from its file into the application's fonts and taken as a raw
// font, which a PDF or PostScript printer embeds with its character map, so that printed text stays text.

#include <QApplication>
#include <QFontDatabase>
#include <QGlyphRun>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPrintDialog>
#include <QPrinter>
#include <QRawFont>
#include <QSet>
#include <map>
#include <utility>

#include "PagePrinting.h"
#include "PrintSequence.h"

namespace {

QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ColourOf(const PageColour& colour) {
    return QColor(colour.red, colour.green, colour.blue);
}

// The two faces as raw fonts, one per size used, made on first use.
class RawFonts {
  public:
    explicit RawFonts(const PrintFonts& fonts) : m_fonts(fonts) {}

    // Why a face cannot be drawn, when it cannot.
    std::optional<std::string> Load() {
        for (const PageFont face : {PageFont::Body, PageFont::Heading}) {
            const PrintFont& font = m_fonts.Of(face);
            // Once a file for the program's life; one the system knows already is no harm.
            static QSet<QString> added;
            if (!added.contains(ToQt(font.path))) {
                QFontDatabase::addApplicationFont(ToQt(font.path));
                added.insert(ToQt(font.path));
            }
            QFont query(ToQt(font.family));
            query.setStyleStrategy(QFont::NoFontMerging);
            query.setHintingPreference(QFont::PreferNoHinting);
            const QRawFont raw = QRawFont::fromFont(query, QFontDatabase::SimplifiedChinese);
            if (!raw.isValid() || raw.familyName() != ToQt(font.family))
                return "无法载入字体“" + font.family + "”以打印";
            m_faces.emplace(face, raw);
        }
        return std::nullopt;
    }

    const QRawFont& At(PageFont face, double size) {
        const auto key = std::make_pair(face, size);
        auto found = m_sized.find(key);
        if (found == m_sized.end()) {
            QRawFont raw = m_faces.at(face);
            raw.setPixelSize(size);  // the painter's unit is the point
            found = m_sized.emplace(key, raw).first;
        }
        return found->second;
    }

  private:
    const PrintFonts& m_fonts;
    std::map<PageFont, QRawFont> m_faces;
    std::map<std::pair<PageFont, double>, QRawFont> m_sized;
};

void DrawPath(QPainter& painter, const PagePath& path) {
    if (path.points.empty()) return;
    QPainterPath outline;
    outline.setFillRule(Qt::WindingFill);
    outline.moveTo(path.points.front().x, path.points.front().y);
    for (std::size_t i = 1; i < path.points.size(); ++i) outline.lineTo(path.points[i].x, path.points[i].y);
    if (path.closed) outline.closeSubpath();
    if (path.fill) painter.fillPath(outline, ColourOf(*path.fill));
    if (path.lineWidth <= 0) return;
    // As PDF strokes by default: butt ends, mitred corners; Qt measures dashes in line widths.
    QPen pen(ColourOf(path.stroke), path.lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    if (!path.dashes.empty()) {
        QList<qreal> pattern;
        for (const double dash : path.dashes) pattern.append(dash / path.lineWidth);
        if (pattern.size() % 2 != 0) pattern.append(pattern);  // PDF repeats an odd array to make pairs
        pen.setDashPattern(pattern);
    }
    painter.strokePath(outline, pen);
}

// Why the run cannot be drawn as laid out, when the system's face maps a character to another glyph.
std::optional<std::string> DrawText(QPainter& painter, const PageText& text, const PrintFont& font,
                                    const QRawFont& raw) {
    QList<quint32> glyphs;
    QList<QPointF> positions;
    QString characters;
    double pen = 0;
    for (std::size_t i = 0; i < text.text.size(); ++i) {
        glyphs.append(font.glyphOf(text.text[i]));
        const char32_t code = text.text[i];
        characters = QString::fromUcs4(&code, 1);
        const QList<quint32> system = raw.glyphIndexesForString(characters);
        if (glyphs.back() != 0 && (system.size() != 1 || system.front() != glyphs.back()))
            return "系统没有按“" + font.family + "”字体本身绘出文字，计算书不能按排版打印";
        positions.append(QPointF(pen, 0));
        if (i < text.advances.size()) pen += text.advances[i];
    }
    QGlyphRun run;
    run.setRawFont(raw);
    run.setGlyphIndexes(glyphs);
    run.setPositions(positions);
    painter.save();
    painter.translate(text.origin.x, text.origin.y);
    painter.rotate(-text.angleDegrees);  // counterclockwise on the page, whose y runs down
    painter.setPen(ColourOf(text.colour));
    painter.drawGlyphRun(QPointF(0, 0), run);
    painter.restore();
    return std::nullopt;
}

std::optional<std::string> PaintPage(QPainter& painter, const Page& page, const PrintFonts& fonts, RawFonts& raw) {
    for (const PageItem& item : page.items) {
        if (const auto* path = std::get_if<PagePath>(&item)) {
            DrawPath(painter, *path);
        } else {
            const auto& text = std::get<PageText>(item);
            if (auto failure = DrawText(painter, text, fonts.Of(text.font), raw.At(text.font, text.size)))
                return failure;
        }
    }
    return std::nullopt;
}

std::optional<std::string> PrintOn(QPrinter& printer, const PageDocument& document, const PrintFonts& fonts,
                                   const std::vector<std::size_t>& sequence) {
    RawFonts raw(fonts);
    if (auto failure = raw.Load()) return failure;
    QPainter painter;
    if (!painter.begin(&printer)) return std::string("打印机无法开始打印：打印机不可用，或无法创建输出文件");
    painter.setRenderHint(QPainter::Antialiasing);
    // Full page: the device's origin is the paper's corner, as the layout's is.
    const double perPoint = printer.resolution() / 72.0;
    for (std::size_t i = 0; i < sequence.size(); ++i) {
        if (i > 0 && !printer.newPage()) {
            painter.end();
            return "第 " + std::to_string(sequence[i] + 1) + " 页未能打印：打印机已中断";
        }
        painter.save();
        painter.scale(perPoint, perPoint);
        const auto failure = PaintPage(painter, document.pages[sequence[i]], fonts, raw);
        painter.restore();
        if (failure) {
            printer.abort();
            painter.end();
            return "第 " + std::to_string(sequence[i] + 1) + " 页未能打印：" + *failure;
        }
    }
    if (!painter.end() || printer.printerState() == QPrinter::Error)
        return std::string("打印未能完成：打印机已中断");
    return std::nullopt;
}

}  // namespace

std::optional<std::string> PrintPages(const PageDocument& document, const PrintFonts& fonts,
                                      std::string_view title) {
    if (document.pages.empty()) return std::nullopt;
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ToQt(title));
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(QSizeF(document.pageWidth, document.pageHeight), QPageSize::Point,
                                                QString(), QPageSize::FuzzyMatch),
                                      QPageLayout::Portrait, QMarginsF()));
    const int count = static_cast<int>(document.pages.size());
    printer.setFromTo(1, count);
    QWidget* owner = QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget()
                                                                  : QApplication::activeWindow();
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(ToQt(title));
    dialog.setMinMax(1, count);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;

    std::vector<PageSpan> spans;
    if (printer.printRange() == QPrinter::PageRange) {
        for (const QPageRanges::Range& range : printer.pageRanges().toRangeList())
            spans.push_back({static_cast<std::size_t>(std::max(range.from, 1)),
                             static_cast<std::size_t>(std::max(range.to, 0))});
    }
    // A printer that makes its copies itself gets each page once; for one that does not, the pages go again.
    const int copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    const auto sequence = PrintedSequence(document.pages.size(), spans, copies, printer.collateCopies());
    if (sequence.empty()) return NoPagesInRange(document.pages.size());
    return PrintOn(printer, document, fonts, sequence);
}
