// The document fonts on Windows: SimSun and SimHei from the system's Fonts folder, then the other Chinese faces
// that every Simplified Chinese Windows has.

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

#include <array>
#include <string>

#include "DocumentFonts.h"

namespace {

struct Wanted {
    FontStyle style;
    const wchar_t* file;
    unsigned faceIndex;
    const char* family;
};

constexpr std::array<Wanted, 4> kWanted{{
    {FontStyle::Song, L"simsun.ttc", 0, "SimSun"},
    {FontStyle::Song, L"simsun.ttf", 0, "SimSun"},
    {FontStyle::Hei, L"simhei.ttf", 0, "SimHei"},
    {FontStyle::Hei, L"msyh.ttc", 0, "Microsoft YaHei"},
}};

std::wstring FontsFolder() {
    PWSTR path = nullptr;
    std::wstring folder;
    if (SUCCEEDED(SHGetKnownFolderPath(FOLDERID_Fonts, 0, nullptr, &path))) folder = path;
    CoTaskMemFree(path);
    return folder;
}

std::string Utf8(const std::wstring& text) {
    if (text.empty()) return {};
    const int size =
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), size, nullptr,
                        nullptr);
    return out;
}

}  // namespace

std::vector<FontCandidate> SystemFontCandidates(FontStyle style) {
    std::vector<FontCandidate> candidates;
    const std::wstring folder = FontsFolder();
    if (folder.empty()) return candidates;
    for (const Wanted& wanted : kWanted) {
        if (wanted.style != style) continue;
        candidates.push_back({Utf8(folder + L"\\" + wanted.file), wanted.faceIndex, wanted.family});
    }
    return candidates;
}

std::string MissingFontAdvice() {
    return "请确认 Windows 的字体文件夹中有宋体（simsun.ttc）和黑体（simhei.ttf）：它们随简体中文的 Windows "
           "安装。";
}
