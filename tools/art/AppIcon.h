#pragma once

#include <QByteArray>
#include <QImage>
#include <vector>

// The program's icon, drawn from vector shapes at any size: the monogram of three black capitals on a
// transparent background, and the small picture of an application window.
QImage DrawMonogram(int size);
QImage DrawSmallPicture(int size);

// An icon file of 16-colour images (4 bits per pixel with the standard 16-colour palette and a transparency
// mask), one per image given.
QByteArray EncodeIconFile(const std::vector<QImage>& images);
