#pragma once

// Dialog units and the template font. A dialog template measures in dialog units, which follow the template's
// font: a horizontal unit is a quarter of the font's average character width (of the 52 Latin letters), a
// vertical one an eighth of its height.

#include <QFont>
#include <QRect>
#include <functional>

#include "ResourceScript.h"

struct BaseUnits {
    int x = 0;  // average character width, pixels
    int y = 0;  // character height, pixels
};

// Multiplies and divides with the result rounded to the nearest integer, halves away from zero.
int MulDiv(int number, int numerator, int denominator);

// The family that shows a template face: the face itself when installed; for the Song faces ("新宋体",
// "宋体" and their Latin names) otherwise the first installed Song-style Chinese font (AR PL UMing, then
// Noto Serif CJK); failing all of them, the face as named, left to the font system. `installed` tells whether a
// family is installed: the font database's answer, unless a test says otherwise.
using FontInstalled = std::function<bool(const QString& family)>;
QString ResolveFontFamily(const QString& face, const FontInstalled& installed = {});

// The template's font at its point size on a 96-dot-per-inch display.
QFont TemplateFont(const FontTemplate& font);

BaseUnits MeasureBaseUnits(const QFont& font);
QRect ToPixels(const DialogRect& rect, BaseUnits units);
