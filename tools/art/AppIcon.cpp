#include "AppIcon.h"

#include <QDataStream>
#include <QIODevice>
#include <QPainter>
#include <QPainterPath>
#include <array>

namespace {

// The standard 16-colour palette.
constexpr std::array<QRgb, 16> kPalette = {0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080,
                                           0xFF008080, 0xFFC0C0C0, 0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00,
                                           0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF};

int NearestPaletteIndex(QRgb colour) {
    int best = 0;
    int bestDistance = 1 << 30;
    for (int i = 0; i < int(kPalette.size()); ++i) {
        const int dr = qRed(colour) - qRed(kPalette[i]);
        const int dg = qGreen(colour) - qGreen(kPalette[i]);
        const int db = qBlue(colour) - qBlue(kPalette[i]);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

QImage TransparentCanvas(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

QImage DrawMonogram(int size) {
    // "VLT" on a 32-unit grid: capitals 18 units high, strokes 3 units wide.
    QPainterPath letters;
    QPolygonF v;
    v << QPointF(0.5, 7) << QPointF(3.5, 7) << QPointF(6, 21.5) << QPointF(8.5, 7) << QPointF(11.5, 7)
      << QPointF(7.5, 25) << QPointF(4.5, 25);
    letters.addPolygon(v);
    letters.addRect(QRectF(12.5, 7, 3, 18));
    letters.addRect(QRectF(12.5, 22, 7.5, 3));
    letters.addRect(QRectF(21, 7, 10, 3));
    letters.addRect(QRectF(24.5, 7, 3, 18));
    letters.setFillRule(Qt::WindingFill);

    QImage image = TransparentCanvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);  // a mask is on or off: crisp edges at every size
    painter.scale(size / 32.0, size / 32.0);
    painter.fillPath(letters, Qt::black);
    return image;
}

QImage DrawSmallPicture(int size) {
    // A small application window on a 16-unit grid: frame, title bar, and a panel of fields.
    QImage image = TransparentCanvas(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.scale(size / 16.0, size / 16.0);
    painter.fillRect(QRectF(0, 1, 16, 14), QColor(0x80, 0x80, 0x80));  // frame
    painter.fillRect(QRectF(1, 2, 14, 3), QColor(0x00, 0x00, 0x80));   // title bar
    painter.fillRect(QRectF(12, 3, 2, 1), QColor(0xFF, 0xFF, 0xFF));   // its close box
    painter.fillRect(QRectF(1, 5, 14, 9), QColor(0xC0, 0xC0, 0xC0));   // window face
    for (int row = 0; row < 3; ++row) {
        painter.fillRect(QRectF(2, 6 + row * 2.7, 3, 1.7), QColor(0x00, 0x00, 0x00));  // labels
        painter.fillRect(QRectF(6, 6 + row * 2.7, 8, 1.7), QColor(0xFF, 0xFF, 0xFF));  // fields
    }
    return image;
}

QByteArray EncodeIconFile(const std::vector<QImage>& images) {
    QByteArray file;
    QDataStream out(&file, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out << quint16(0) << quint16(1) << quint16(images.size());  // reserved, type icon, count

    std::vector<QByteArray> bitmaps;
    for (const QImage& source : images) {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        const int width = image.width(), height = image.height();
        const int colourRow = ((width * 4 + 31) / 32) * 4;
        const int maskRow = ((width + 31) / 32) * 4;
        QByteArray bitmap;
        QDataStream dib(&bitmap, QIODevice::WriteOnly);
        dib.setByteOrder(QDataStream::LittleEndian);
        dib << quint32(40) << qint32(width) << qint32(height * 2) << quint16(1) << quint16(4) << quint32(0)
            << quint32((colourRow + maskRow) * height) << qint32(0) << qint32(0) << quint32(16) << quint32(0);
        for (QRgb colour : kPalette)
            dib << quint8(qBlue(colour)) << quint8(qGreen(colour)) << quint8(qRed(colour)) << quint8(0);
        for (int y = height - 1; y >= 0; --y) {  // bottom-up rows of two pixels a byte
            QByteArray row(colourRow, '\0');
            for (int x = 0; x < width; ++x) {
                const QRgb pixel = image.pixel(x, y);
                const int index = qAlpha(pixel) < 128 ? 0 : NearestPaletteIndex(pixel);
                row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
            }
            dib.writeRawData(row.constData(), row.size());
        }
        for (int y = height - 1; y >= 0; --y) {  // the mask: a set bit is transparent
            QByteArray row(maskRow, '\0');
            for (int x = 0; x < width; ++x) {
                if (qAlpha(image.pixel(x, y)) < 128) row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
            }
            dib.writeRawData(row.constData(), row.size());
        }
        bitmaps.push_back(bitmap);
    }
    quint32 offset = 6 + 16 * quint32(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const int width = images[i].width(), height = images[i].height();
        out << quint8(width >= 256 ? 0 : width) << quint8(height >= 256 ? 0 : height) << quint8(16) << quint8(0)
            << quint16(1) << quint16(4) << quint32(bitmaps[i].size()) << offset;
        offset += quint32(bitmaps[i].size());
    }
    for (const QByteArray& bitmap : bitmaps) out.writeRawData(bitmap.constData(), bitmap.size());
    return file;
}
