#include "SheetFormat.h"

#include <cctype>
#include <string>

namespace {

struct Extension {
    std::string_view text;
    SheetFormat format;
};

constexpr Extension kExtensions[] = {
    {".pdf", SheetFormat::Pdf},   {".docx", SheetFormat::Docx}, {".odt", SheetFormat::Odt},
    {".html", SheetFormat::Html}, {".htm", SheetFormat::Html},
};

}  // namespace

SheetFormat SheetFormatOf(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.find_last_of("/\\");
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return SheetFormat::Unknown;
    std::string extension(path.substr(dot));
    for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const Extension& e : kExtensions) {
        if (extension == e.text) return e.format;
    }
    return SheetFormat::Unknown;
}
