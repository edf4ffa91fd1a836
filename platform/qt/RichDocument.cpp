#include "RichDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>

#include "QtCanvas.h"

namespace {

QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The text object that draws a picture in a laid-out document. Its size is the picture's, in the layout's
// units at the paint device's resolution.
constexpr int kPictureObject = QTextFormat::UserObject + 1;
constexpr int kPictureIndex = QTextFormat::UserProperty + 1;

class PictureObjects final : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

  public:
    PictureObjects(const std::vector<DocumentPicture>& pictures, double unitsPerMillimetre)
        : m_pictures(pictures), m_unitsPerMillimetre(unitsPerMillimetre) {}

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override {
        const DocumentPicture& p = m_pictures[static_cast<std::size_t>(format.intProperty(kPictureIndex))];
        return {p.widthMillimetres * m_unitsPerMillimetre, p.heightMillimetres * m_unitsPerMillimetre};
    }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat& format) override {
        const DocumentPicture& p = m_pictures[static_cast<std::size_t>(format.intProperty(kPictureIndex))];
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / p.widthMillimetres, rect.height() / p.heightMillimetres);
        painter->setRenderHint(QPainter::Antialiasing);
        QtCanvas canvas(*painter, p.widthMillimetres, p.heightMillimetres);
        if (p.painter) p.painter(canvas);
        painter->restore();
    }

  private:
    const std::vector<DocumentPicture>& m_pictures;
    double m_unitsPerMillimetre;
};

// The document's default font: the Song typeface that Chinese reports are set in, 10.5 pt.
QFont DocumentFont() {
    QFont font;
    font.setFamilies(
        {QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"), QStringLiteral("Noto Serif CJK SC")});
    font.setPointSizeF(10.5);
    return font;
}

// Every image whose name is a picture's becomes that picture's text object.
void PlacePictures(QTextDocument& document, const std::vector<DocumentPicture>& pictures) {
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat()) continue;
            const QString name = fragment.charFormat().toImageFormat().name();
            for (std::size_t i = 0; i < pictures.size(); ++i) {
                if (name != ToQt(pictures[i].name)) continue;
                QTextCharFormat object;
                object.setObjectType(kPictureObject);
                object.setProperty(kPictureIndex, static_cast<int>(i));
                QTextCursor cursor(&document);
                cursor.setPosition(fragment.position());
                cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
                cursor.insertText(QString(QChar::ObjectReplacementCharacter), object);
                break;
            }
        }
    }
}

// Lays the document out on the device's pages and paints them, with the footer on each; why not, when the
// device takes no painting or loses a page.
std::optional<std::string> PaintPages(QPagedPaintDevice& device, std::string_view html,
                                      const std::vector<DocumentPicture>& pictures, const PageLayout& pages) {
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
    QPainter painter;
    if (!painter.begin(&device)) return std::string("打印机无法开始打印：打印机不可用，或无法创建输出文件");
    const double perMillimetre = device.logicalDpiX() / 25.4;
    // The root frame's margin is left at the top and the bottom of every page by the layout's pagination, so
    // that no glyph of a page's first line reaches back over the page's edge; the page's margin includes it.
    const double frame = 2 * perMillimetre;
    const double margin = pages.marginMillimetres * perMillimetre - frame;
    const QSizeF content(device.width() - 2 * margin, device.height() - 2 * margin);

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setDefaultFont(DocumentFont());
    PictureObjects objects(pictures, perMillimetre);
    document.documentLayout()->registerHandler(kPictureObject, &objects);
    document.setHtml(ToQt(html));
    PlacePictures(document, pictures);
    document.setPageSize(content);
    document.setDocumentMargin(frame);

    const int count = document.pageCount();
    const QFont footerFont = [&] {
        QFont f = DocumentFont();
        f.setPointSizeF(9);
        return f;
    }();
    for (int page = 0; page < count; ++page) {
        if (page > 0 && !device.newPage()) return "第 " + std::to_string(page + 1) + " 页未能打印：打印机已中断";
        painter.save();
        painter.translate(margin, margin - page * content.height());
        const QRectF visible(0, page * content.height(), content.width(), content.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = visible;
        context.palette.setColor(QPalette::Text, Qt::black);
        painter.setClipRect(visible);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        if (!pages.footer.empty()) {
            painter.setFont(footerFont);
            painter.setPen(Qt::black);
            const QString footer = ToQt(pages.footer).arg(page + 1).arg(count);
            const double bottom = device.height() - margin - frame;
            painter.drawText(QRectF(margin, bottom, content.width(), (device.height() - bottom) / 2),
                             Qt::AlignHCenter | Qt::AlignVCenter, footer);
        }
    }
    if (!painter.end()) return std::string("打印未能完成：打印机已中断");
    return std::nullopt;
}

}  // namespace

std::string RenderPicturePng(const DocumentPicture& picture, int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(width / picture.widthMillimetres, height / picture.heightMillimetres);
        QtCanvas canvas(painter, picture.widthMillimetres, picture.heightMillimetres);
        if (picture.painter) picture.painter(canvas);
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes.toStdString();
}

std::optional<std::string> PrintDocument(std::string_view html, const std::vector<DocumentPicture>& pictures,
                                         const PageLayout& pages, std::string_view title) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(ToQt(title));
    QWidget* owner = QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget()
                                                                  : QApplication::activeWindow();
    QPrintDialog dialog(&printer, owner);
    dialog.setWindowTitle(ToQt(title));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return PaintPages(printer, html, pictures, pages);
}

std::optional<std::string> CopyDocument(std::string_view html, std::string_view text) {
    auto* data = new QMimeData;
    data->setHtml(ToQt(html));
    data->setText(ToQt(text));
    QApplication::clipboard()->setMimeData(data);  // Qt's clipboard takes it, or reports nothing we could act on
    return std::nullopt;
}

#include "RichDocument.moc"

bool PlatformLaysOutPages() {
    return true;
}
