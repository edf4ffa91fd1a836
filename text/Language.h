#pragma once

// The two languages the programs and the calculation sheet speak, and a text written in both. Chinese is the
// programs' own language and the default; English is for overseas projects and their clients.

#include <cstdint>
#include <string>
#include <string_view>

enum class Language : std::uint8_t { Chinese, English };

// One text in both languages: "过栅流速" and "velocity through the screen".
struct Phrase {
    std::string_view zh;
    std::string_view en;
    constexpr std::string_view In(Language language) const { return language == Language::English ? en : zh; }
    constexpr bool Empty() const { return zh.empty() && en.empty(); }
};

// The punctuation that joins the parts of a sentence in each language: "，" and ", "; "（" and " ("; "：" and ":
// ".
struct Punctuation {
    std::string_view comma;
    std::string_view open;
    std::string_view close;
    std::string_view colon;
    std::string_view semicolon;
};

inline constexpr Punctuation kChinesePunctuation{"，", "（", "）", "：", "；"};
inline constexpr Punctuation kEnglishPunctuation{", ", " (", ")", ": ", "; "};

constexpr const Punctuation& PunctuationOf(Language language) {
    return language == Language::English ? kEnglishPunctuation : kChinesePunctuation;
}

// The dash between the ends of a range: "0.6—1.0 m/s" in Chinese, "0.6–1.0 m/s" in English.
constexpr std::string_view RangeDash(Language language) {
    return language == Language::English ? "–" : "—";
}

// A name as it begins a sentence: its first letter in capitals in English ("design flow" → "Design flow"); Chinese
// as it is.
inline std::string CapitalFirst(std::string_view text, Language language) {
    std::string capital(text);
    if (language == Language::English && !capital.empty() && capital.front() >= 'a' && capital.front() <= 'z')
        capital.front() = static_cast<char>(capital.front() - 'a' + 'A');
    return capital;
}
