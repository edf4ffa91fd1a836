#include "MessageLanguage.h"

namespace {

Language g_language = Language::Chinese;

}  // namespace

void SetMessageLanguage(Language language) {
    g_language = language;
}

Language MessageLanguage() {
    return g_language;
}

std::string Say(const Phrase& phrase) {
    return std::string(phrase.In(g_language));
}
