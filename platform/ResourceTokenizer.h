#pragma once

// Splits a resource script into tokens. Knows the lexical rules only: names, numbers, strings, the few
// punctuation marks, comments and preprocessor lines; what the tokens mean is the parser's business.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ResourceError.h"

enum class TokenKind {
    Name,    // IDD_MAIN, DIALOGEX, WS_POPUP, ...
    Number,  // 102, -1, 0x3fL
    String,  // "...", escapes and doubled quotes resolved, UTF-8
    Comma,
    Pipe,
    Begin,         // BEGIN or {
    End,           // END or }
    Directive,     // #include, #define, #pragma: the text is the directive's name
    DirectiveEnd,  // the end of a preprocessor line
    EndOfFile,
};

// How a token kind is named in messages: "expected a number, got a string".
std::string_view DescribeKind(TokenKind kind);

struct Token {
    TokenKind kind = TokenKind::EndOfFile;
    std::string text;  // a name's spelling, a string's value, a number as written
    std::int64_t number = 0;
    int line = 0;
};

// "a number (0x10)", "the name CAPTION", "the end of the file": a token as a message names it.
std::string Describe(const Token& token);

// The tokens of one file, ending with EndOfFile; or the first lexical error.
struct TokenizeResult {
    std::vector<Token> tokens;
    std::optional<ResourceError> error;
};
TokenizeResult Tokenize(std::string_view source, const std::string& fileName);
