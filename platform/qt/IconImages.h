#pragma once

#include <QImage>

// An icon's pictures: at its size, and rendered at twice the size for high-density screens (null when the
// resources have none).
struct IconImages {
    QImage normal;
    QImage doubleDensity;
};
