#pragma once

// UTF-8 text as code points, for the document information's text strings. A byte that starts no valid sequence
// (a stray continuation, an overlong form, a surrogate, past U+10FFFF) stands for U+FFFD.

#include <string>
#include <string_view>

std::u32string DecodeUtf8(std::string_view text);
