#pragma once

// The help window: an HTML help topic in a resizable window of its own, beside the window that asked for it
// and usable while that one runs. Links within the topic scroll to their place; Ctrl+F opens a find bar
// (Enter finds the next match, Shift+Enter the one before, from the top again after the last); Escape closes
// the bar, or the window. One help window at a time: asking again brings it to the front.

#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QWidget>
#include <string>

class HelpWindow final : public QWidget {
    Q_OBJECT

  public:
    // Shows `html` (UTF-8) in the help window, over `owner`; the window that is open already, or a new one.
    static HelpWindow* Show(const std::string& html, QWidget* owner);
    // The help window that is open, or null.
    static HelpWindow* Current();

    QTextBrowser* Browser() const { return m_browser; }
    QLineEdit* FindField() const { return m_findField; }
    // Finds the next (or the previous) match of the find field's text; false when there is none at all.
    bool FindNext(bool backwards = false);

  protected:
    void keyPressEvent(QKeyEvent* event) override;

  private:
    explicit HelpWindow(QWidget* owner);

    QTextBrowser* m_browser;
    QWidget* m_findBar;
    QLineEdit* m_findField;
    QLabel* m_findStatus;
};
