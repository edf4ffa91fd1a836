#pragma once

// The window menu on the system menu of a dialog's window: the system's own items, and the dialog's.

#include "SystemApi.h"

#include <vector>

#include "WindowMenu.h"

class Win32WindowMenu final : public WindowMenu {
  public:
    explicit Win32WindowMenu(HWND window) : m_menu(GetSystemMenu(window, FALSE)) {}

    void AppendSeparator() override;
    void AppendItem(unsigned commandId, std::string_view text) override;
    // Whether the command is one of the items appended here.
    bool Appended(unsigned commandId) const;

  private:
    HMENU m_menu;
    std::vector<unsigned> m_commands;
};
