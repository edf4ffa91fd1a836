#include "FileExport.h"

#include "FileAccess.h"
#include "FileDialog.h"
#include "MessageBox.h"
#include "MessageText.h"
#include "resource.h"

std::optional<std::string> AskExportPath(const ExportKind& kind, const std::vector<ExportChoice>& choices,
                                         const std::optional<std::string>& designFileName) {
    if (choices.empty()) return std::nullopt;
    std::string filter;
    for (const ExportChoice& c : choices) {
        if (!filter.empty()) filter += ";;";
        filter += ResourceText(c.filterText);
    }
    const std::string suffix(choices.front().extension.substr(1));
    const std::string name = designFileName ? *designFileName : ResourceText(kind.defaultName);
    const std::string proposed = name.substr(0, name.rfind('.')) + "." + suffix;
    return AskSaveFileName(ResourceText(kind.dialogTitle), filter, DocumentsFolder() + "/" + proposed, suffix);
}

void RefuseExportName(const ExportKind& kind, const std::string& path, const std::vector<ExportChoice>& choices) {
    // "文件名应以 .pdf、.odt 或 .html 结尾": the extensions in the dialog's order, the last one after 或.
    std::string list;
    for (std::size_t i = 0; i + 1 < choices.size(); ++i) {
        if (i > 0) list += ResourceText(IDS_EXTENSION_SEPARATOR);
        list += choices[i].extension;
    }
    if (choices.size() > 1) {
        list = WithArguments(ResourceText(IDS_EXTENSION_OR), {list, choices.back().extension});
    } else if (!choices.empty()) {
        list = choices.back().extension;
    }
    ShowMessageBox(WithArguments(ResourceText(kind.cannotWrite),
                                 {path, WithArguments(ResourceText(IDS_FILE_NAME_ENDS), {list})}));
}

void WriteExport(const ExportKind& kind, const std::string& path, const RenderedFile& file) {
    const auto cannotWrite = [&](std::string_view reason) {
        ShowMessageBox(WithArguments(ResourceText(kind.cannotWrite), {path, reason}));
    };
    if (const auto* cannot = std::get_if<CannotRender>(&file)) return cannotWrite(cannot->reason);
    if (const auto failure = WriteFileAtomically(path, std::get<std::string>(file))) cannotWrite(failure->reason);
}
