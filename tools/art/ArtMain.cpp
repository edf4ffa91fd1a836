// Renders the program's pictures from their drawings into a directory (the repository's res/):
//   sketch.bmp, sketch@2x.bmp        the sketch of the screen chamber, and at twice the size
//   Veltrum.ico, Veltrum@2x.ico       the icon (32 x 32 monogram, 16 x 16 picture), and at twice the size
//   icons/<n>x<n>/veltrum.png         the desktop's icon at 16, 32, 64 and 128 pixels
// Usage: veltrum_art OUTPUT_DIRECTORY
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

#include "AppIcon.h"
#include "Sketch.h"

namespace {

bool Save(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fputs("usage: veltrum_art OUTPUT_DIRECTORY\n", stderr);
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    bool ok = DrawSketch(1).save(out.filePath(QStringLiteral("sketch.bmp")), "BMP") &&
              DrawSketch(2).save(out.filePath(QStringLiteral("sketch@2x.bmp")), "BMP") &&
              Save(out.filePath(QStringLiteral("Veltrum.ico")),
                   EncodeIconFile({DrawMonogram(32), DrawSmallPicture(16)})) &&
              Save(out.filePath(QStringLiteral("Veltrum@2x.ico")),
                   EncodeIconFile({DrawMonogram(64), DrawSmallPicture(32)}));
    for (int size : {16, 32, 64, 128}) {
        const QString directory = QStringLiteral("icons/%1x%1").arg(size);
        ok = ok && out.mkpath(directory) &&
             (size == 16 ? DrawSmallPicture(16) : DrawMonogram(size))
                 .save(out.filePath(directory + QStringLiteral("/veltrum.png")), "PNG");
    }
    if (!ok) {
        std::fprintf(stderr, "could not write the pictures into %s\n", argv[1]);
        return 1;
    }
    return 0;
}
