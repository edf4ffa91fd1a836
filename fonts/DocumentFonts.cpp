#include "DocumentFonts.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <utility>

namespace {

// The largest font file read: the biggest CJK collections are some tens of megabytes.
constexpr std::size_t kMaxFontFileBytes = 128u << 20;

std::string StyleName(FontStyle style) {
    return style == FontStyle::Song ? "宋体" : "黑体";
}

std::string Named(const FontCandidate& candidate) {
    std::string name = candidate.path;
    if (candidate.faceIndex != 0) name += "（第 " + std::to_string(candidate.faceIndex) + " 号字体）";
    return name;
}

// The file's bytes, or why not.
std::variant<std::string, FontError> ReadFontFile(const std::string& path) {
    std::ifstream in(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary);
    if (!in) return FontError{"无法打开该文件"};
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size < 0) return FontError{"读取该文件时出错"};
    if (static_cast<std::uint64_t>(size) > kMaxFontFileBytes) return FontError{"文件大于 128 MB，不像是字体"};
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.read(bytes.data(), size);
    if (in.gcount() != size) return FontError{"读取该文件时出错"};
    return bytes;
}

// The first usable candidate, or the reasons why none was.
std::variant<LoadedFont, std::vector<std::string>> FirstUsable(const std::vector<FontCandidate>& candidates,
                                                               std::vector<std::string>& passedOver) {
    std::vector<std::string> reasons;
    for (const FontCandidate& candidate : candidates) {
        auto loaded = LoadFont(candidate);
        if (auto* font = std::get_if<LoadedFont>(&loaded)) return std::move(*font);
        reasons.push_back(std::get<std::string>(loaded));
        passedOver.push_back(reasons.back());
    }
    return reasons;
}

std::string NoneUsable(FontStyle style, const std::vector<std::string>& reasons) {
    std::string text = "找不到可以嵌入 PDF 的" + StyleName(style) + "字体，没有写出文件。";
    for (const std::string& reason : reasons) text += "\n" + reason;
    return text + "\n" + MissingFontAdvice();
}

}  // namespace

std::variant<LoadedFont, std::string> LoadFont(const FontCandidate& candidate) {
    auto bytes = ReadFontFile(candidate.path);
    if (auto* error = std::get_if<FontError>(&bytes)) return Named(candidate) + "：" + error->reason;
    auto font = TrueTypeFont::Read(std::make_shared<const std::string>(std::move(std::get<std::string>(bytes))),
                                   candidate.faceIndex);
    if (auto* error = std::get_if<FontError>(&font)) return Named(candidate) + "：" + error->reason;
    return LoadedFont{candidate, std::move(std::get<TrueTypeFont>(font))};
}

std::variant<DocumentFonts, std::string> LoadDocumentFonts() {
    return LoadDocumentFonts(SystemFontCandidates(FontStyle::Song), SystemFontCandidates(FontStyle::Hei));
}

std::variant<DocumentFonts, std::string> LoadDocumentFonts(const std::vector<FontCandidate>& body,
                                                           const std::vector<FontCandidate>& heading) {
    std::vector<std::string> passedOver;
    auto bodyFont = FirstUsable(body, passedOver);
    if (auto* reasons = std::get_if<std::vector<std::string>>(&bodyFont)) {
        return NoneUsable(FontStyle::Song, *reasons);
    }
    auto headingFont = FirstUsable(heading, passedOver);
    if (auto* reasons = std::get_if<std::vector<std::string>>(&headingFont)) {
        return NoneUsable(FontStyle::Hei, *reasons);
    }
    return DocumentFonts{std::move(std::get<LoadedFont>(bodyFont)), std::move(std::get<LoadedFont>(headingFont)),
                         std::move(passedOver)};
}
