#include "UserLanguage.h"

#include <cstdlib>

namespace {

// A locale's language part, "zh" of "zh_CN.UTF-8@euro".
std::string_view LanguagePart(std::string_view locale) {
    return locale.substr(0, locale.find_first_of("_.@"));
}

}  // namespace

std::optional<Language> LanguageNamed(std::string_view name) {
    if (name == "zh") return Language::Chinese;
    if (name == "en") return Language::English;
    return std::nullopt;
}

Language LanguageOfLocale(std::string_view locale) {
    const std::string_view language = LanguagePart(locale);
    if (language.empty() || language == "C" || language == "POSIX") return Language::Chinese;
    return language == "zh" ? Language::Chinese : Language::English;
}

Language LanguageFromEnvironment(const EnvironmentLookup& variable) {
    if (const auto chosen = variable("VELTRUM_LANGUAGE"))
        if (const auto language = LanguageNamed(*chosen)) return *language;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::optional<std::string> value = variable(name);
        if (!value || value->empty()) continue;
        // LANGUAGE is a list of preferences, "en_GB:en:zh_CN": the first one counts.
        const std::string_view first = std::string_view(*value).substr(0, value->find(':'));
        if (first.empty()) continue;
        return LanguageOfLocale(first);
    }
    return Language::Chinese;
}

#ifndef _WIN32
Language UserLanguage() {
    return LanguageFromEnvironment([](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    });
}
#endif
