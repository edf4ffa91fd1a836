#include "PageItems.h"

#include <type_traits>

void AppendTransformed(const std::vector<PageItem>& items, double scale, double dx, double dy,
                       std::vector<PageItem>& to) {
    const auto place = [&](PagePoint p) { return PagePoint{dx + p.x * scale, dy + p.y * scale}; };
    for (const PageItem& item : items) {
        PageItem moved = item;
        std::visit(
            [&](auto& it) {
                if constexpr (std::is_same_v<std::decay_t<decltype(it)>, PagePath>) {
                    for (PagePoint& p : it.points) p = place(p);
                    it.lineWidth *= scale;
                    for (double& d : it.dashes) d *= scale;
                } else {
                    it.origin = place(it.origin);
                    it.size *= scale;
                    for (double& a : it.advances) a *= scale;
                }
            },
            moved);
        to.push_back(std::move(moved));
    }
}
