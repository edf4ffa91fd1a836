#include "SheetFormat.h"

#include "FileExtension.h"

namespace {

constexpr ExtensionOf<SheetFormat> kExtensions[] = {
    {".pdf", SheetFormat::Pdf},   {".docx", SheetFormat::Docx}, {".odt", SheetFormat::Odt},
    {".html", SheetFormat::Html}, {".htm", SheetFormat::Html},
};

}  // namespace

SheetFormat SheetFormatOf(std::string_view path) {
    return FormatOfExtension<SheetFormat>(path, kExtensions).value_or(SheetFormat::Unknown);
}

std::span<const ExtensionOf<SheetFormat>> SheetExtensions() {
    return kExtensions;
}
