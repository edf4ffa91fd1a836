#include "DrawingPaper.h"

namespace {

constexpr double kMarginMillimetres = 5;

}  // namespace

DrawingPaper PaperOf(const DrawingModel& model) {
    const DrawingExtents& e = model.extents;
    const double scale = model.scaleDenominator > 0 ? model.scaleDenominator : 1;
    const double margin = kMarginMillimetres * scale / 1000;
    DrawingPaper paper{};
    paper.left = e.minX - margin;
    paper.top = e.maxY + margin;
    paper.width = e.Width() + 2 * margin;
    paper.height = e.Height() + 2 * margin;
    paper.widthMillimetres = paper.width * 1000 / scale;
    paper.heightMillimetres = paper.height * 1000 / scale;
    return paper;
}
