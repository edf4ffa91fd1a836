#pragma once

// The window of a CDialog: a QDialog built from a dialog template, with the dialog manager's keys, the window
// menu and the routing of clicks, commands and painting to the CDialog. A template that names a menu gets a
// menu bar above its client area, and the window grows by the bar's height; the accelerator table of the same
// id, if the script has one, takes its keys before the focused control does.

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
class QLabel;
class QMenuBar;
class QPushButton;

class DialogWindow final : public QDialog {
    Q_OBJECT

  public:
    DialogWindow(CDialog& dialog, const DialogTemplate& dialogTemplate, QWidget* owner);
    ~DialogWindow() override;

    // A control by its template id; null when the template has none.
    QWidget* Control(int controlId) const;
    // Every control, in template order, and the dialog units they were placed in.
    const std::vector<QWidget*>& ControlsInTemplateOrder() const { return m_ordered; }
    BaseUnits Units() const { return m_units; }
    // The window menu, or null when the template gives the window none.
    WindowMenu* Menu() const { return m_windowMenu.get(); }
    QMenu* MenuWidget() { return m_windowMenu ? &m_menu : nullptr; }
    // The menu bar, or null when the template names no menu.
    QMenuBar* MenuBar() const { return m_menuBar; }
    // The client area: the template's size, below the menu bar; the controls are its children.
    QWidget* Client() const { return m_client; }
    void SetIcon(const Icon& icon, bool large);

    // The first tab stop in template order takes the focus, its text selected as after Tab.
    void FocusFirstTabStop();

    // Centres the window (over its owner, or in the screen's work area), shows it modally and returns the
    // result that EndModal gives.
    int RunModal();
    // Shows the window without a modal run, beside its owner (WindowPlacement.h).
    void ShowModeless();
    void EndModal(int result) { done(result); }

    void OpenWindowMenu(QPoint globalPosition);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // A static text's label and its text, whose mnemonic is set once every control exists (its buddy with it).
    struct LabelText {
        QLabel* label;
        QString text;
        bool showsAmpersands;
    };

    void BuildControls(const DialogTemplate& dialogTemplate);
    // One control of a template, not yet placed; `lastLabel` is the static text before it, which names a field.
    QWidget* CreateControl(const ControlTemplate& control, std::vector<LabelText>& labels,
                           const LabelText*& lastLabel);
    QWidget* CreateEdit(const ControlTemplate& control, const LabelText* lastLabel);
    QWidget* CreateDropDownList(const ControlTemplate& control, const LabelText* lastLabel);
    QWidget* CreatePushButton(const ControlTemplate& control);
    // Places a created control in the client area as the template has it: its rectangle, its state, its place
    // in the tab order after `previousTabStop`, and its id.
    void PlaceControl(QWidget* widget, const ControlTemplate& control, QWidget*& previousTabStop);
    void BuildMenuBar(const MenuTemplate& menu);
    // The command of the accelerator that this key press gives, or 0.
    int AcceleratorCommand(const QKeyEvent& key) const;
    void BuildWindowMenu();
    void PlaceWindow();
    int DefaultCommand() const;

    CDialog& m_dialog;
    QWidget* const m_owner;
    QMenuBar* m_menuBar = nullptr;
    QWidget* m_client = nullptr;
    const AcceleratorTable* m_accelerators = nullptr;
    BaseUnits m_units;
    std::map<int, QWidget*> m_controls;
    std::vector<QWidget*> m_ordered;
    std::vector<QWidget*> m_tabStops;  // in template order
    QPushButton* m_defaultButton = nullptr;
    int m_defaultButtonId = 0;
    QMenu m_menu;
    std::unique_ptr<WindowMenu> m_windowMenu;  // on m_menu
    Icon m_largeIcon;
    Icon m_smallIcon;
    bool m_resizable = false;       // the template gives it a sizing border
    bool m_opened = false;          // shown, and centred, for the first time
    bool m_centredInFrame = false;  // centred again once the window manager's frame is known
};
