// The user's UI language on Windows: Chinese for any Chinese (LANG_CHINESE, simplified or traditional), English
// for every other; VELTRUM_LANGUAGE first, as on every system.
#include <windows.h>

#include <cstdlib>

#include "UserLanguage.h"

Language UserLanguage() {
    if (const char* chosen = std::getenv("VELTRUM_LANGUAGE"))
        if (const auto language = LanguageNamed(chosen)) return *language;
    const LANGID user = GetUserDefaultUILanguage();
    return PRIMARYLANGID(user) == LANG_CHINESE ? Language::Chinese : Language::English;
}
