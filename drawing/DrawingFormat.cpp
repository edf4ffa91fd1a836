#include "DrawingFormat.h"

#include "FileExtension.h"

namespace {

constexpr ExtensionOf<DrawingFormat> kExtensions[] = {
    {".dxf", DrawingFormat::Dxf},
    {".svg", DrawingFormat::Svg},
    {".pdf", DrawingFormat::Pdf},
};

}  // namespace

DrawingFormat DrawingFormatOf(std::string_view path) {
    return FormatOfExtension<DrawingFormat>(path, kExtensions).value_or(DrawingFormat::Unknown);
}

std::span<const ExtensionOf<DrawingFormat>> DrawingExtensions() {
    return kExtensions;
}
