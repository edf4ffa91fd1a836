#pragma once

// The window of a CDialog: a QDialog built from a dialog template, with the dialog manager's keys, the window
// menu and the routing of clicks, commands and painting to the CDialog.

#include <QDialog>
#include <QMenu>
#include <map>
#include <memory>
#include <vector>

#include "DialogUnits.h"
#include "Icon.h"
#include "ResourceScript.h"
#include "WindowMenu.h"

class CDialog;
class QPushButton;

class DialogWindow final : public QDialog {
    Q_OBJECT

  public:
    DialogWindow(CDialog& dialog, const DialogTemplate& dialogTemplate, QWidget* owner);
    ~DialogWindow() override;

    // A control by its template id; null when the template has none.
    QWidget* Control(int controlId) const;
    // The window menu, or null when the template gives the window none.
    WindowMenu* Menu() const { return m_windowMenu.get(); }
    QMenu* MenuWidget() { return m_windowMenu ? &m_menu : nullptr; }
    void SetIcon(const Icon& icon, bool large);

    // The first tab stop in template order takes the focus, its text selected as after Tab.
    void FocusFirstTabStop();

    // Centres the window (over its owner, or in the screen's work area), shows it modally and returns the
    // result that EndModal gives.
    int RunModal();
    void EndModal(int result) { done(result); }

    void OpenWindowMenu(QPoint globalPosition);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

  private:
    void BuildControls(const DialogTemplate& dialogTemplate);
    void BuildWindowMenu();
    void CenterWindow();
    int DefaultCommand() const;

    CDialog& m_dialog;
    QWidget* const m_owner;
    BaseUnits m_units;
    std::map<int, QWidget*> m_controls;
    std::vector<QWidget*> m_tabStops;  // in template order
    QPushButton* m_defaultButton = nullptr;
    int m_defaultButtonId = 0;
    QMenu m_menu;
    std::unique_ptr<WindowMenu> m_windowMenu;
    Icon m_largeIcon;
    Icon m_smallIcon;
    bool m_centredInFrame = false;  // centred again once the window manager's frame is known
};
