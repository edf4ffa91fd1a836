// Any bytes as a resource script: the tokenizer gives tokens on non-decreasing lines ending with the end of
// the file, or an error with its line; the parser gives resources or an error with its file and line; never a
// crash. An #include reads one small id header, or nothing.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "ResourceParser.h"
#include "ResourceTokenizer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const TokenizeResult tokens = Tokenize(text, "fuzz.rc");
    if (tokens.error) {
        if (tokens.error->line < 1 || tokens.error->file != "fuzz.rc" || tokens.error->message.empty())
            std::abort();
    } else {
        if (tokens.tokens.empty() || tokens.tokens.back().kind != TokenKind::EndOfFile) std::abort();
        int line = 1;
        for (const Token& token : tokens.tokens) {
            if (token.line < line) std::abort();
            line = token.line;
        }
    }
    const auto readFile = [](const std::string& name) -> std::optional<std::string> {
        if (name == "ids.h") return std::string("#pragma once\n#define IDD_A 100\n#define IDC_B 1001\n");
        return std::nullopt;
    };
    const auto parsed = ParseResourceScript("fuzz.rc", text, readFile);
    if (const auto* error = std::get_if<ResourceError>(&parsed)) {
        if (error->line < 1 || error->file.empty() || error->message.empty()) std::abort();
    }
    return 0;
}
