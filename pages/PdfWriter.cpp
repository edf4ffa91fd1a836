#include "PdfWriter.h"

#include <array>

#include "DecimalText.h"
#include "DocumentTime.h"
#include "PdfContent.h"
#include "PdfFile.h"
#include "PdfFont.h"
#include "Utf8Text.h"

namespace {

// A text string of the document information: UTF-16BE with its byte order mark, in hexadecimal.
std::string TextString(const std::string& utf8) {
    std::string hex = "<FEFF";
    const auto add = [&](char32_t unit) {
        for (int shift = 12; shift >= 0; shift -= 4) hex += "0123456789ABCDEF"[unit >> shift & 0xF];
    };
    for (char32_t code : CodePointsOf(utf8)) {
        // What no UTF-16 unit can carry (a surrogate's code, past U+10FFFF) stands for the replacement character.
        if ((code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) code = U'\uFFFD';
        if (code < 0x10000) {
            add(code);
        } else {
            add(0xD800 + ((code - 0x10000) >> 10));
            add(0xDC00 + ((code - 0x10000) & 0x3FF));
        }
    }
    return hex + ">";
}

std::string Information(const PageDocumentInfo& info, std::int64_t creationTime) {
    std::string body = "<<";
    const std::array<std::pair<const char*, const std::string*>, 4> texts{{{"/Title", &info.title},
                                                                           {"/Author", &info.author},
                                                                           {"/Subject", &info.subject},
                                                                           {"/Creator", &info.creator}}};
    for (const auto& [key, text] : texts) {
        if (!text->empty()) body += key + TextString(*text);
    }
    const std::string date = "(" + PdfDateText(creationTime) + ")";
    return body + "/CreationDate" + date + "/ModDate" + date + ">>";
}

}  // namespace

std::string WritePdf(const PageDocument& document, const PdfFonts& fonts, std::int64_t creationTime) {
    PdfFont body(fonts.body, "F1"), heading(fonts.heading, "F2");
    const PdfPageFonts pageFonts{body, heading};
    for (const Page& page : document.pages) {
        for (const PageItem& item : page.items) {
            if (const auto* text = std::get_if<PageText>(&item)) {
                PdfFont& font = text->font == PageFont::Heading ? heading : body;
                for (const char32_t code : text->text) font.Use(code);
            }
        }
    }

    PdfFile file;
    const int catalog = file.Reserve(), pages = file.Reserve(), resources = file.Reserve(), info = file.Reserve();
    std::string fontEntries;
    for (PdfFont* font : {&body, &heading}) {
        if (!font->Used()) continue;
        font->Subset();
        fontEntries += "/" + font->ResourceName() + " " + Reference(font->Write(file));
    }
    file.Set(resources, "<<" + (fontEntries.empty() ? std::string() : "/Font<<" + fontEntries + ">>") + ">>");

    const std::string mediaBox =
        "[0 0 " + FixedDecimals(document.pageWidth, 3) + " " + FixedDecimals(document.pageHeight, 3) + "]";
    std::string kids;
    for (const Page& page : document.pages) {
        const int pageObject = file.Reserve(), content = file.Reserve();
        file.SetStream(content, "", PageContent(page, document.pageHeight, pageFonts));
        file.Set(pageObject, "<</Type/Page/Parent " + Reference(pages) + "/Resources " + Reference(resources) +
                                 "/Contents " + Reference(content) + ">>");
        kids += (kids.empty() ? "" : " ") + Reference(pageObject);
    }
    file.Set(pages, "<</Type/Pages/Kids[" + kids + "]/Count " + std::to_string(document.pages.size()) +
                        "/MediaBox" + mediaBox + ">>");
    file.Set(catalog, "<</Type/Catalog/Pages " + Reference(pages) + "/Lang(zh-CN)>>");
    file.Set(info, Information(document.info, creationTime));
    return file.Finish(catalog, info);
}
