#include "HelpWindow.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include "ResourceModule.h"
#include "res/PlatformStrings.h"

namespace {

QPointer<HelpWindow>& OpenWindow() {
    static QPointer<HelpWindow> window;
    return window;
}

}  // namespace

HelpWindow* HelpWindow::Current() {
    return OpenWindow().data();
}

HelpWindow* HelpWindow::Show(const std::string& html, QWidget* owner) {
    HelpWindow* window = OpenWindow().data();
    if (window == nullptr) {
        window = new HelpWindow(owner);
        window->setAttribute(Qt::WA_DeleteOnClose);
        OpenWindow() = window;
        window->m_browser->setHtml(QString::fromStdString(html));
        window->setWindowTitle(window->m_browser->documentTitle());
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    resize(760, 640);
    m_browser = new QTextBrowser(this);
    m_browser->setOpenLinks(true);           // links within the topic scroll to their anchors
    m_browser->setOpenExternalLinks(false);  // and nothing outside it is opened from here

    m_findBar = new QWidget(this);
    m_findField = new QLineEdit(m_findBar);
    m_findStatus = new QLabel(m_findBar);
    auto* label = new QLabel(PlatformText(IDS_FIND_LABEL), m_findBar);
    label->setBuddy(m_findField);
    auto* next = new QPushButton(PlatformText(IDS_FIND_NEXT), m_findBar);
    next->setAutoDefault(false);
    auto* barLayout = new QHBoxLayout(m_findBar);
    barLayout->setContentsMargins(0, 0, 0, 0);
    barLayout->addWidget(label);
    barLayout->addWidget(m_findField, 1);
    barLayout->addWidget(next);
    barLayout->addWidget(m_findStatus, 1);
    m_findBar->hide();

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_browser, 1);
    layout->addWidget(m_findBar);

    auto* find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, this, [this] {
        m_findBar->show();
        m_findField->setFocus(Qt::ShortcutFocusReason);
        m_findField->selectAll();
    });
    connect(next, &QPushButton::clicked, this, [this] { FindNext(); });
    connect(m_findField, &QLineEdit::returnPressed, this, [this] { FindNext(); });
}

bool HelpWindow::FindNext(bool backwards) {
    const QString text = m_findField->text();
    if (text.isEmpty()) return false;
    const QTextDocument::FindFlags flags = backwards ? QTextDocument::FindBackward : QTextDocument::FindFlags();
    bool found = m_browser->find(text, flags);
    if (!found) {
        // From the top (or the end) again.
        QTextCursor cursor = m_browser->textCursor();
        cursor.movePosition(backwards ? QTextCursor::End : QTextCursor::Start);
        m_browser->setTextCursor(cursor);
        found = m_browser->find(text, flags);
    }
    m_findStatus->setText(found ? QString() : PlatformText(IDS_FIND_NOTHING).arg(text));
    return found;
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    const bool fromFindField = m_findField->hasFocus();
    if (event->key() == Qt::Key_Escape) {
        if (m_findBar->isVisible()) {
            m_findBar->hide();
            m_browser->setFocus();
        } else {
            close();
        }
        return;
    }
    if (fromFindField && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers().testFlag(Qt::ShiftModifier)) {
        FindNext(true);
        return;
    }
    QWidget::keyPressEvent(event);
}
