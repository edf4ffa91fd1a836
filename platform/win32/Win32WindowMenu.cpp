#include "Win32WindowMenu.h"

#include <algorithm>

#include "Win32Text.h"

void Win32WindowMenu::AppendSeparator() {
    AppendMenuW(m_menu, MF_SEPARATOR, 0, nullptr);
}

void Win32WindowMenu::AppendItem(unsigned commandId, std::string_view text) {
    AppendMenuW(m_menu, MF_STRING, commandId, Wide(text).c_str());
    m_commands.push_back(commandId);
}

bool Win32WindowMenu::Appended(unsigned commandId) const {
    return std::find(m_commands.begin(), m_commands.end(), commandId) != m_commands.end();
}
