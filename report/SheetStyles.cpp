#include "SheetStyles.h"

#include <iterator>

namespace {

constexpr double kBodySize = 10.5;  // pt

struct SheetStyleRow {
    SheetStyleKind kind;
    SheetStyle style;
};

// Each kind: {face, size, space before, space after, indent, centred, kept with what follows}, in points. A
// step's lines stand two characters in from its title.
constexpr SheetStyleRow kStyles[] = {
    {SheetStyleKind::Body, {SheetFace::Song, kBodySize, 0, 3, 0, false, false}},
    {SheetStyleKind::Title, {SheetFace::Hei, 18, 0, 10, 0, true, false}},
    {SheetStyleKind::Heading, {SheetFace::Hei, 13, 12, 4, 0, false, true}},
    {SheetStyleKind::StepTitle, {SheetFace::Hei, kBodySize, 5, 1, 0, false, true}},
    {SheetStyleKind::StepLine, {SheetFace::Song, kBodySize, 0, 1, 2 * kBodySize, false, false}},
    {SheetStyleKind::Table, {SheetFace::Song, kBodySize, 4, 6, 0, false, false}},
    {SheetStyleKind::Cell, {SheetFace::Song, kBodySize, 0, 0, 0, false, false}},
    {SheetStyleKind::NameCell, {SheetFace::Hei, kBodySize, 0, 0, 0, false, false}},
    {SheetStyleKind::Picture, {SheetFace::Song, kBodySize, 4, 4, 0, true, true}},
    {SheetStyleKind::Caption, {SheetFace::Song, kBodySize, 0, 0, 0, true, false}},
    {SheetStyleKind::RunningHeader, {SheetFace::Song, kBodySize, 0, 0, 0, false, false}},
    {SheetStyleKind::RunningFooter, {SheetFace::Song, kBodySize, 0, 0, 0, true, false}},
};

constexpr bool InKindOrder() {
    for (std::size_t i = 0; i < std::size(kStyles); ++i) {
        if (static_cast<std::size_t>(kStyles[i].kind) != i) return false;
    }
    return std::size(kStyles) == static_cast<std::size_t>(SheetStyleKind::RunningFooter) + 1;
}
static_assert(InKindOrder(), "one row for each kind, in the kinds' order");

}  // namespace

const SheetStyle& SheetStyleOf(SheetStyleKind kind) {
    return kStyles[static_cast<std::size_t>(kind)].style;
}

const char* SheetFaceName(SheetFace face) {
    return face == SheetFace::Hei ? "黑体" : "宋体";
}
