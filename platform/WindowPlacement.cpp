#include "WindowPlacement.h"

#include <algorithm>

ScreenPoint PlaceBeside(ScreenRect owner, int width, int height, ScreenRect work, int offset) {
    const int workRight = work.x + work.width;
    const int workBottom = work.y + work.height;
    const auto inside = [&](int x, int y) {
        return ScreenPoint{std::max(work.x, std::min(x, workRight - width)),
                           std::max(work.y, std::min(y, workBottom - height))};
    };
    if (owner.x + owner.width + width <= workRight) return inside(owner.x + owner.width, owner.y);
    if (owner.x - width >= work.x) return inside(owner.x - width, owner.y);
    return inside(owner.x + offset, owner.y + offset);
}
