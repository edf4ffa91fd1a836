#pragma once

// The window menu on a QMenu that the dialog's window opens.

#include <functional>

#include "WindowMenu.h"

class QMenu;

class QtWindowMenu final : public WindowMenu {
  public:
    QtWindowMenu(QMenu& menu, std::function<void(unsigned)> chosen) : m_menu(menu), m_chosen(std::move(chosen)) {}

    void AppendSeparator() override;
    void AppendItem(unsigned commandId, std::string_view text) override;

  private:
    QMenu& m_menu;
    std::function<void(unsigned)> m_chosen;
};
