#include "FileExtension.h"

std::string FileExtension(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    const std::size_t slash = path.find_last_of("/\\");
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash)) return {};
    std::string extension(path.substr(dot));
    // ASCII only: the C library's tolower would follow the locale.
    for (char& c : extension)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return extension;
}

bool HasFileExtension(std::string_view path, std::string_view extension) {
    return FileExtension(path) == extension;
}
