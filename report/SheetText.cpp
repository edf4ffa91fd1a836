#include "SheetText.h"

#include <algorithm>

namespace {

constexpr std::string_view kNoBreakSpace = "\u00A0";

struct Markup {
    std::string_view opening;
    SheetRun::Kind kind;
};
constexpr Markup kMarkups[] = {{"^{", SheetRun::Kind::Exponent}, {"√{", SheetRun::Kind::Radical}};

// The superscript digits, ⁰ to ⁹.
constexpr std::string_view kSuperscriptDigits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};

std::string ExponentText(const std::string& exponent) {
    const bool digits = !exponent.empty() &&
                        std::all_of(exponent.begin(), exponent.end(), [](char c) { return c >= '0' && c <= '9'; });
    if (!digits) return "^(" + exponent + ")";
    std::string text;
    for (char c : exponent) text += kSuperscriptDigits[c - '0'];
    return text;
}

void Append(SheetLine& line, SheetRun::Kind kind, std::string_view text) {
    if (text.empty()) return;
    if (kind == SheetRun::Kind::Plain && !line.empty() && line.back().kind == SheetRun::Kind::Plain) {
        line.back().text += text;
        return;
    }
    line.push_back(SheetRun{kind, std::string(text)});
}

}  // namespace

SheetLine ParseSheetLine(std::string_view markup) {
    SheetLine line;
    std::size_t plain = 0;  // where the plain text not yet taken begins
    for (std::size_t at = 0; at < markup.size();) {
        const Markup* found = nullptr;
        for (const Markup& m : kMarkups) {
            if (markup.substr(at).starts_with(m.opening)) found = &m;
        }
        const std::size_t inside = found ? at + found->opening.size() : 0;
        const std::size_t closing = found ? markup.find('}', inside) : std::string_view::npos;
        if (closing == std::string_view::npos) {
            ++at;
            continue;
        }
        Append(line, SheetRun::Kind::Plain, markup.substr(plain, at - plain));
        line.push_back(SheetRun{found->kind, std::string(markup.substr(inside, closing - inside))});
        at = plain = closing + 1;
    }
    Append(line, SheetRun::Kind::Plain, markup.substr(plain));
    return line;
}

std::string PlainText(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        if (text.substr(at).starts_with(kNoBreakSpace)) {
            plain += ' ';
            at += kNoBreakSpace.size();
        } else {
            plain += text[at++];
        }
    }
    return plain;
}

std::string PlainText(const SheetLine& line) {
    std::string text;
    for (const SheetRun& run : line) {
        switch (run.kind) {
            case SheetRun::Kind::Plain:
                text += run.text;
                break;
            case SheetRun::Kind::Exponent:
                text += ExponentText(run.text);
                break;
            case SheetRun::Kind::Radical:
                text += "√" + run.text;
                break;
        }
    }
    return PlainText(text);
}
