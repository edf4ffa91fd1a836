#include "QtWindowMenu.h"

#include <QAction>
#include <QMenu>

void QtWindowMenu::AppendSeparator() {
    m_menu.addSeparator();
}

void QtWindowMenu::AppendItem(unsigned commandId, std::string_view text) {
    QAction* action = m_menu.addAction(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    QObject::connect(action, &QAction::triggered, action, [chosen = m_chosen, commandId] { chosen(commandId); });
}
