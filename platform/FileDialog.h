#pragma once

// The file dialogs of a program: choose a file to open, or a name to save under. Both are modal over the
// active window and return a UTF-8 path, or nothing when the user cancels. A filter is written as
// "Veltrum 设计 (*.veltrum)", several joined by ";;".

#include <optional>
#include <string>
#include <string_view>

std::optional<std::string> AskOpenFileName(std::string_view title, std::string_view filter,
                                           const std::string& folder);

// `suggested` is a full path: its folder opens and its name is proposed. A name typed without an extension
// gets `defaultSuffix`, or the extension of the filter the user chose; an existing file is replaced only when
// the user confirms it.
std::optional<std::string> AskSaveFileName(std::string_view title, std::string_view filter,
                                           const std::string& suggested, std::string_view defaultSuffix);
