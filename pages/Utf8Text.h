#pragma once

// UTF-8 texts as code points, for the layout that places each character. A byte that starts no well-formed
// sequence stands for U+FFFD, so that a broken text still lays out and shows where it is broken.

#include <string>
#include <string_view>

std::u32string CodePointsOf(std::string_view utf8);
