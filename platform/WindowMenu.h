#pragma once

// The menu of a dialog's window: the platform's own close item, and whatever the dialog appends. A chosen item
// reaches the dialog's window-menu handler with its command id.

#include <functional>
#include <string_view>

class QMenu;

class WindowMenu {
  public:
    WindowMenu(const WindowMenu&) = delete;
    WindowMenu& operator=(const WindowMenu&) = delete;

    void AppendSeparator();
    // Appends an item with its text (UTF-8, & before the mnemonic letter).
    void AppendItem(unsigned commandId, std::string_view text);

  private:
    friend class DialogWindow;
    WindowMenu(QMenu& menu, std::function<void(unsigned)> chosen) : m_menu(menu), m_chosen(std::move(chosen)) {}

    QMenu& m_menu;
    std::function<void(unsigned)> m_chosen;
};
