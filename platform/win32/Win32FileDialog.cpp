#include "FileDialog.h"

#include "SystemApi.h"

#include <commdlg.h>

#include <algorithm>

#include "SystemLibrary.h"
#include "Win32Text.h"

namespace {

// "名称 (*.a);;名称 (*.b)" as the system's filter: each name and its pattern, each ending in a null, and a
// null after the last.
std::wstring SystemFilter(std::string_view filter) {
    std::wstring result;
    std::size_t start = 0;
    while (start <= filter.size()) {
        const std::size_t end = std::min(filter.find(";;", start), filter.size());
        const std::string_view entry = filter.substr(start, end - start);
        const std::size_t open = entry.rfind('(');
        const std::size_t close = entry.rfind(')');
        const std::string_view pattern =
            open != std::string_view::npos && close > open ? entry.substr(open + 1, close - open - 1) : "*.*";
        std::string patterns(pattern);
        std::replace(patterns.begin(), patterns.end(), ' ', ';');
        result += Wide(entry) + L'\0' + Wide(patterns) + L'\0';
        start = end + 2;
    }
    return result + L'\0';
}

std::wstring SystemPath(const std::string& path) {
    std::wstring wide = Wide(path);
    std::replace(wide.begin(), wide.end(), L'/', L'\\');
    return wide;
}

std::optional<std::string> Ask(bool save, std::string_view title, std::string_view filter,
                               const std::string& folder, const std::string& name,
                               std::string_view defaultSuffix) {
    const std::wstring systemFilter = SystemFilter(filter);
    const std::wstring systemTitle = Wide(title);
    const std::wstring systemFolder = SystemPath(folder);
    const std::wstring suffix = Wide(defaultSuffix);
    std::wstring file(32768, L'\0');
    const std::wstring suggested = SystemPath(name);
    std::copy(suggested.begin(), suggested.end(), file.begin());
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = GetActiveWindow();
    dialog.lpstrFilter = systemFilter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrInitialDir = systemFolder.empty() ? nullptr : systemFolder.c_str();
    dialog.lpstrTitle = systemTitle.c_str();
    // With a default extension, a name typed without one gets that of the chosen filter.
    dialog.lpstrDefExt = suffix.empty() ? nullptr : suffix.c_str();
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR |
                   (save ? OFN_OVERWRITEPROMPT : OFN_FILEMUSTEXIST);
    auto* const ask = LibraryFunction<decltype(GetSaveFileNameW)>(
        L"comdlg32.dll", save ? "GetSaveFileNameW" : "GetOpenFileNameW");  // both take the same structure
    if (ask == nullptr || !ask(&dialog)) return std::nullopt;
    return Utf8(file.c_str());
}

}  // namespace

std::optional<std::string> AskOpenFileName(std::string_view title, std::string_view filter,
                                           const std::string& folder) {
    return Ask(false, title, filter, folder, std::string(), {});
}

std::optional<std::string> AskSaveFileName(std::string_view title, std::string_view filter,
                                           const std::string& suggested, std::string_view defaultSuffix) {
    const std::size_t slash = suggested.find_last_of("/\\");
    const std::string folder = slash == std::string::npos ? std::string() : suggested.substr(0, slash);
    const std::string name = slash == std::string::npos ? suggested : suggested.substr(slash + 1);
    return Ask(true, title, filter, folder, name, defaultSuffix);
}
