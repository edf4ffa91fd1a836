#pragma once

#include <string_view>

// A modal message box with the exclamation icon and one OK button, titled with the application's title and
// owned by the active window. Returns when the user has closed it.
void ShowMessageBox(std::string_view text);
