// document-fonts: the fonts this system's lookup takes for a document, one line each ("body", "heading": the
// family, the file and the face), and the candidates passed over; or, when none is usable, the message the user
// would see, and exit status 1.

#include <cstdio>
#include <string>
#include <variant>

#include "DocumentFonts.h"

int main() {
    const auto fonts = LoadDocumentFonts();
    if (const auto* message = std::get_if<std::string>(&fonts)) {
        std::fprintf(stderr, "%s\n", message->c_str());
        return 1;
    }
    const DocumentFonts& found = std::get<DocumentFonts>(fonts);
    for (const auto& [role, font] : {std::pair{"body", &found.body}, std::pair{"heading", &found.heading}}) {
        std::printf("%s: %s|%s|%u\n", role, font->source.family.c_str(), font->source.path.c_str(),
                    font->source.faceIndex);
    }
    for (const std::string& reason : found.passedOver) std::printf("passed over: %s\n", reason.c_str());
    return 0;
}
