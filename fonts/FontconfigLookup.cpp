// The document fonts on Linux, through fontconfig: the named Song- and Hei-style families first (those of
// Debian's fonts-arphic-uming and fonts-wqy-zenhei), then whatever fontconfig sorts first for serif or
// sans-serif text in Simplified Chinese.

#include <fontconfig/fontconfig.h>

#include <array>
#include <memory>
#include <string_view>

#include "DocumentFonts.h"

namespace {

struct Wanted {
    FontStyle style;
    std::array<const char*, 3> families;  // by name, in order
    const char* generic;                  // then fontconfig's choice for this generic family
};

constexpr std::array<Wanted, 2> kWanted{{
    {FontStyle::Song, {"AR PL UMing CN", "AR PL UMing TW", "AR PL SungtiL GB"}, "serif"},
    {FontStyle::Hei, {"WenQuanYi Zen Hei", "WenQuanYi Micro Hei", "Droid Sans Fallback"}, "sans-serif"},
}};

// The generic family's fonts that fontconfig offers, at most this many.
constexpr int kMaxGenericCandidates = 6;

// Simplified Chinese, so that fontconfig prefers faces that cover it.
const auto* const kChinese = reinterpret_cast<const FcChar8*>("zh-cn");

struct PatternFree {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternFree>;

struct FontSetFree {
    void operator()(FcFontSet* set) const { FcFontSetDestroy(set); }
};

Pattern Query(const char* family) {
    Pattern pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
    FcPatternAddString(pattern.get(), FC_LANG, kChinese);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

bool HasFamily(FcPattern* font, std::string_view family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (family == reinterpret_cast<const char*>(name)) return true;
    }
    return false;
}

bool CoversChinese(FcPattern* font) {
    FcLangSet* languages = nullptr;
    return FcPatternGetLangSet(font, FC_LANG, 0, &languages) == FcResultMatch &&
           FcLangSetHasLang(languages, kChinese) == FcLangEqual;
}

void Add(FcPattern* font, std::vector<FontCandidate>& candidates) {
    FcChar8* file = nullptr;
    FcChar8* family = nullptr;
    int index = 0;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) return;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    FcPatternGetString(font, FC_FAMILY, 0, &family);
    FontCandidate candidate{reinterpret_cast<const char*>(file), static_cast<unsigned>(index) & 0xFFFF,
                            family ? reinterpret_cast<const char*>(family) : ""};
    for (const FontCandidate& known : candidates) {
        if (known.path == candidate.path && known.faceIndex == candidate.faceIndex) return;
    }
    candidates.push_back(std::move(candidate));
}

}  // namespace

std::vector<FontCandidate> SystemFontCandidates(FontStyle style) {
    std::vector<FontCandidate> candidates;
    if (!FcInit()) return candidates;
    for (const Wanted& wanted : kWanted) {
        if (wanted.style != style) continue;
        for (const char* family : wanted.families) {
            const Pattern query = Query(family);
            FcResult result = FcResultNoMatch;
            const Pattern match(FcFontMatch(nullptr, query.get(), &result));
            if (match && HasFamily(match.get(), family)) Add(match.get(), candidates);
        }
        const Pattern query = Query(wanted.generic);
        FcResult result = FcResultNoMatch;
        const std::unique_ptr<FcFontSet, FontSetFree> sorted(
            FcFontSort(nullptr, query.get(), FcFalse, nullptr, &result));
        int taken = 0;
        for (int i = 0; sorted && i < sorted->nfont && taken < kMaxGenericCandidates; ++i) {
            if (!CoversChinese(sorted->fonts[i])) continue;
            Add(sorted->fonts[i], candidates);
            ++taken;
        }
    }
    return candidates;
}

std::string MissingFontAdvice() {
    return "请安装中文字体软件包 fonts-arphic-uming（宋体）和 fonts-wqy-zenhei（黑体），例如：sudo apt install "
           "fonts-arphic-uming fonts-wqy-zenhei";
}
