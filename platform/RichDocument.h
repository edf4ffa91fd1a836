#pragma once

// A document written in HTML, for the clipboard: a word processor pastes its headings and tables.

#include <optional>
#include <string>
#include <string_view>

// Puts the document on the clipboard as HTML and as plain text, so that a word processor pastes its tables.
// Why not, when the system refuses.
std::optional<std::string> CopyDocument(std::string_view html, std::string_view text);
