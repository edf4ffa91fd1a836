#pragma once

// The menu of a dialog's window: the platform's own items, and whatever the dialog appends. A chosen item
// reaches the dialog's window-menu handler with its command id.

#include <string_view>

class WindowMenu {
  public:
    WindowMenu(const WindowMenu&) = delete;
    WindowMenu& operator=(const WindowMenu&) = delete;
    virtual ~WindowMenu() = default;

    virtual void AppendSeparator() = 0;
    // Appends an item with its text (UTF-8, & before the mnemonic letter).
    virtual void AppendItem(unsigned commandId, std::string_view text) = 0;

  protected:
    WindowMenu() = default;
};
