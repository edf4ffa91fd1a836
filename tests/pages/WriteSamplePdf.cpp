// write-sample-pdf BODY_FONT BODY_FACE HEADING_FONT HEADING_FACE OUTPUT: the sample pages as PDF, set in the
// named font files, dated by SOURCE_DATE_EPOCH. Built for Linux and for Windows, so that a test can compare the
// bytes the two builds write.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <variant>

#include "DocumentFonts.h"
#include "DocumentTime.h"
#include "PdfWriter.h"
#include "SampleDocument.h"

int main(int argc, char** argv) {
    if (argc != 6) {
        std::cerr << "usage: write-sample-pdf BODY_FONT BODY_FACE HEADING_FONT HEADING_FACE OUTPUT\n";
        return 2;
    }
    const FontCandidate body{argv[1], static_cast<unsigned>(std::stoul(argv[2])), "body"};
    const FontCandidate heading{argv[3], static_cast<unsigned>(std::stoul(argv[4])), "heading"};
    const auto fonts = LoadDocumentFonts({body}, {heading});
    if (const auto* error = std::get_if<std::string>(&fonts)) {
        std::cerr << "write-sample-pdf: " << *error << "\n";
        return 1;
    }
    const auto& loaded = std::get<DocumentFonts>(fonts);
    const std::string pdf = WritePdf(SampleDocument(loaded.body.font, loaded.heading.font),
                                     {loaded.body.font, loaded.heading.font}, DocumentTime());
    std::ofstream out(std::filesystem::path(argv[5]), std::ios::binary);
    out.write(pdf.data(), static_cast<std::streamsize>(pdf.size()));
    out.close();
    if (!out) {
        std::cerr << "write-sample-pdf: cannot write " << argv[5] << "\n";
        return 1;
    }
    return 0;
}
