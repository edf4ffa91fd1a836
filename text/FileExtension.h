#pragma once

// A file name's extension, which tells the format a file is read or written in: from the last point of the last
// name in the path ("/" and "\" both separate names), point included, ASCII letters in lower case.

#include <optional>
#include <span>
#include <string>
#include <string_view>

// ".pdf" for "D:\\计算书.PDF"; empty when the last name has no point.
std::string FileExtension(std::string_view path);

// Whether the path's extension is `extension` (lower case, with its point), in any case: ".veltrum".
bool HasFileExtension(std::string_view path, std::string_view extension);

// A format and the extension that names it.
template <typename Format>
struct ExtensionOf {
    std::string_view extension;  // lower case, with its point
    Format format;
};

// The format that the path's extension names in `table`, or nothing.
template <typename Format>
std::optional<Format> FormatOfExtension(std::string_view path, std::span<const ExtensionOf<Format>> table) {
    const std::string extension = FileExtension(path);
    for (const ExtensionOf<Format>& entry : table)
        if (extension == entry.extension) return entry.format;
    return std::nullopt;
}
