#pragma once

#include <string_view>

// A modal message box with the exclamation icon and one OK button, titled with the application's title and
// owned by the active window. Returns when the user has closed it.
void ShowMessageBox(std::string_view text);

// The answer to a question about unsaved changes.
enum class SaveChoice { Save, Discard, Cancel };

// Asks, with the buttons 保存(&S), 不保存(&N) and 取消, whether to save changes before they would be lost; S and
// N are their access keys, Escape and the close box cancel. Titled and owned like ShowMessageBox.
SaveChoice AskToSaveChanges(std::string_view question);
