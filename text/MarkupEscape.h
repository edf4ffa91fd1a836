#pragma once

// Text as the character data or a quoted attribute value of HTML and XML (SVG): &, <, > and " as their entity
// references, everything else as it is.

#include <string>
#include <string_view>

std::string EscapedMarkup(std::string_view text);
