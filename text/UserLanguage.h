#pragma once

// The language the programs speak, chosen as a Windows program chooses it: the user's language, Chinese for any
// Chinese and English for every other. On Windows that is the user's UI language; elsewhere the first of
// LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set and not empty (LANGUAGE's first entry of its colon list),
// with the C and POSIX locales, or none, Chinese. VELTRUM_LANGUAGE=zh|en overrides it for both programs. Nothing
// is stored.

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "Language.h"

// "zh" and "en", the languages' names in VELTRUM_LANGUAGE and on the command line; nothing for any other.
std::optional<Language> LanguageNamed(std::string_view name);

// The language of a locale's name: "zh_CN.UTF-8", "zh" and "zh_TW" are Chinese, "en_US.UTF-8" and "de" English,
// "C", "POSIX" and "" Chinese.
Language LanguageOfLocale(std::string_view locale);

// The rule above over an environment: `variable` gives a variable's value, or nothing when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;
Language LanguageFromEnvironment(const EnvironmentLookup& variable);

// The language of this process: VELTRUM_LANGUAGE, then the system's rule (the environment's on POSIX, the user's
// UI language on Windows).
Language UserLanguage();
