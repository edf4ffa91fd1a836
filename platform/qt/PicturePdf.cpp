#include "PicturePdf.h"

#include <QBuffer>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "QtCanvas.h"

std::string RenderPicturePdf(double widthMillimetres, double heightMillimetres, std::string_view title,
                             const CanvasPainter& painter) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(QString::fromUtf8(title.data(), static_cast<qsizetype>(title.size())));
        writer.setCreator(QStringLiteral("Veltrum"));
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QSizeF(widthMillimetres, heightMillimetres), QPageSize::Millimeter));
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter page(&writer);
        page.setRenderHint(QPainter::Antialiasing);
        const double dotsPerMillimetre = writer.resolution() / 25.4;
        page.scale(dotsPerMillimetre, dotsPerMillimetre);
        QtCanvas canvas(page, widthMillimetres, heightMillimetres);
        painter(canvas);
    }
    return bytes.toStdString();
}
