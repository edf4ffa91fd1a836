#include "DialogUnits.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

int MulDiv(int number, int numerator, int denominator) {
    const std::int64_t product = static_cast<std::int64_t>(number) * numerator;
    const std::int64_t half = std::abs(static_cast<std::int64_t>(denominator)) / 2;
    const bool negative = (product < 0) != (denominator < 0);
    const std::int64_t magnitude = (std::abs(product) + half) / std::abs(static_cast<std::int64_t>(denominator));
    return static_cast<int>(negative ? -magnitude : magnitude);
}

QString ResolveFontFamily(const QString& face, const FontInstalled& installed) {
    static const QStringList songFaces = {QStringLiteral("新宋体"), QStringLiteral("宋体"),
                                          QStringLiteral("NSimSun"), QStringLiteral("SimSun")};
    static const QStringList songFallbacks = {QStringLiteral("AR PL UMing CN"),
                                              QStringLiteral("Noto Serif CJK SC")};
    QStringList candidates = {face};
    if (songFaces.contains(face)) candidates += songFallbacks;
    // The installed families as the font database lists them: asking it family by family would also resolve
    // aliases through the font configuration, which costs a good part of the start-up.
    const QStringList families = installed ? QStringList() : QFontDatabase::families();
    for (const QString& family : candidates) {
        if (installed ? installed(family) : families.contains(family)) return family;
    }
    return face;
}

QFont TemplateFont(const FontTemplate& font) {
    QFont qfont(ResolveFontFamily(QString::fromStdString(font.face)));
    // A point is 96/72 pixels; the size is the character height without the internal leading.
    qfont.setPixelSize(MulDiv(font.pointSize, 96, 72));
    qfont.setWeight(font.weight >= 600 ? QFont::Bold : QFont::Normal);
    qfont.setItalic(font.italic);
    return qfont;
}

BaseUnits MeasureBaseUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    const int latinWidth =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    return BaseUnits{(latinWidth / 26 + 1) / 2, metrics.height()};
}

QRect ToPixels(const DialogRect& rect, BaseUnits units) {
    return QRect(MulDiv(rect.x, units.x, 4), MulDiv(rect.y, units.y, 8), MulDiv(rect.width, units.x, 4),
                 MulDiv(rect.height, units.y, 8));
}
