#pragma once

// UTF-8 texts as code points, for the layout that places each character; read by text/'s one UTF-8 reader.

#include <string>
#include <string_view>

std::u32string CodePointsOf(std::string_view utf8);
