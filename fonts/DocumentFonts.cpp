#include "DocumentFonts.h"

#include <filesystem>
#include <fstream>
#include <optional>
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

std::optional<std::string> ReadFontFile(const std::string& path) {
    std::ifstream in(std::filesystem::path(std::u8string(path.begin(), path.end())), std::ios::binary);
    if (!in) return std::nullopt;
    std::string bytes;
    char buffer[1 << 16];
    while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
        bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
        if (bytes.size() > kMaxFontFileBytes) return std::nullopt;
    }
    if (in.bad()) return std::nullopt;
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
    const std::optional<std::string> bytes = ReadFontFile(candidate.path);
    if (!bytes) return Named(candidate) + "：无法读取该文件，或文件大于 128 MB";
    auto font = TrueTypeFont::Read(std::make_shared<const std::string>(std::move(*bytes)), candidate.faceIndex);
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
