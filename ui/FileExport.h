#pragma once

// Writing what the window shows to a file of a format the user chooses: the chamber drawing (DXF, SVG, PDF) and
// the calculation sheet (PDF, DOCX, ODT, HTML) alike. Each is a table of its formats; the save dialog's filter,
// the proposed name's extension, the format a typed name asks for and the message for a name of no format all come
// from its rows, and the extensions from the format's own table.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "FileExtension.h"

// What is being written, by the resource strings that speak of it.
struct ExportKind {
    int dialogTitle;  // "导出布置图"
    int defaultName;  // the name proposed without a design file: "格栅间布置图.dxf"
    int cannotWrite;  // "无法导出布置图“%1”：%2", %1 the path and %2 the reason
};

// Why a file could not be made, for the user: "没有可嵌入 PDF 的字体…".
struct CannotRender {
    std::string reason;
};

// A file's bytes, or why there are none.
using RenderedFile = std::variant<std::string, CannotRender>;

// One format a file can be written in.
template <typename Source, typename Format>
struct ExportFormat {
    Format format;
    int filterText;  // the resource string the save dialog lists: "DXF 图形 (*.dxf)"
    RenderedFile (*render)(const Source& source);
};

// An available format as the dialog shows it.
struct ExportChoice {
    std::string_view extension;  // ".dxf"
    int filterText;
};

// Asks for the file's name in the documents folder, proposing the design file's name (or the kind's default
// name) with the first choice's extension; nothing when the user cancels.
std::optional<std::string> AskExportPath(const ExportKind& kind, const std::vector<ExportChoice>& choices,
                                         const std::optional<std::string>& designFileName);

// Tells the user that the name's extension is none of the choices, and which ones a name may end with.
void RefuseExportName(const ExportKind& kind, const std::string& path, const std::vector<ExportChoice>& choices);

// Writes the bytes atomically, or tells the user why not.
void WriteExport(const ExportKind& kind, const std::string& path, const RenderedFile& file);

// Asks for a name and writes `source` in the format its extension names in `extensions`. `designFileName` is
// the open design file's name, if there is one.
template <typename Source, typename Format>
void ExportFile(const ExportKind& kind, std::span<const ExportFormat<Source, Format>> formats,
                std::span<const ExtensionOf<Format>> extensions, const Source& source,
                const std::optional<std::string>& designFileName) {
    std::vector<ExportChoice> choices;
    for (const auto& f : formats) {
        for (const ExtensionOf<Format>& e : extensions) {
            if (e.format != f.format) continue;
            choices.push_back({e.extension, f.filterText});  // the format's first extension names it
            break;
        }
    }
    const auto path = AskExportPath(kind, choices, designFileName);
    if (!path) return;
    const std::optional<Format> asked = FormatOfExtension(*path, extensions);
    for (const auto& f : formats) {
        if (asked != f.format) continue;
        return WriteExport(kind, *path, f.render(source));
    }
    RefuseExportName(kind, *path, choices);
}
