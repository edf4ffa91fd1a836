#pragma once

// A modal dialog built from a dialog template of the resources. The object exists before and after its window:
// DoModal builds the window from the template, calls OnInitDialog, runs until EndDialog, then destroys it.
//
// The dialog manager: Tab moves through the tab stops in template order; Enter presses a focused push button,
// otherwise it is the command of the default push button (IDOK when there is none); Space presses a focused
// button; Escape is IDCANCEL, and so are the close box and Alt+F4 through the window menu's close item; F1 is
// the Help command. Alt+Space, or a right-click on the window's background, opens the window menu.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Canvas.h"
#include "CommandTarget.h"
#include "DataExchange.h"
#include "FieldCue.h"
#include "Icon.h"
#include "StandardIds.h"
#include "WindowMenu.h"

class DialogWindow;  // the window as the backend builds it
class PaintSurface;  // what a paint handler draws on, while it runs

class CDialog : public CommandTarget {
  public:
    // `parent` owns the window while it runs; with none, the application's main window (if another) does.
    explicit CDialog(int templateId, CDialog* parent = nullptr);
    ~CDialog() override;

    // Builds the window, runs it modally and returns the result given to EndDialog, or -1 when the template
    // is not in the resources.
    int DoModal();
    // Ends the modal run with the result; a modeless window is destroyed.
    void EndDialog(int result);

    // Builds the window from the template and shows it without a modal run: it stays open beside its owner
    // until DestroyWindow, EndDialog or the owner's end. When it is open already, brings it to the front.
    // False when the template is not in the resources.
    bool Create();
    void DestroyWindow();

    // One pass of DoDataExchange: from the fields (true) or to the fields (false). False when a field was
    // rejected.
    bool UpdateData(bool fromFields = true);

    int TemplateId() const { return m_templateId; }

    // The dialog whose modal run is the innermost one under way, or null.
    static CDialog* Active();

    // The window, while DoModal runs.
    bool HasWindow() const { return m_window != nullptr; }
    // The window menu, or null for a window without one.
    WindowMenu* GetWindowMenu();
    void SetIcon(const Icon& icon, bool large);
    // The text of a control (UTF-8), and setting it; empty, and nothing, for a control the dialog lacks.
    std::string GetItemText(int controlId) const;
    void SetItemText(int controlId, std::string_view text);
    // A drop-down list's texts (UTF-8), in place of those it had, none of them chosen.
    void SetListItems(int controlId, const std::vector<std::string>& items);
    // The index of a drop-down list's chosen text, or -1 when none is; choosing -1 chooses none. Choosing from
    // the program sends no SelectionChanged.
    int GetListSelection(int controlId) const;
    void SetListSelection(int controlId, int index);
    // Delivers a command once the modal loop runs, after what is under way now.
    void PostCommand(unsigned commandId);
    std::string GetCaption() const;
    void SetCaption(std::string_view caption);
    // Sets a field's cue (FieldCueLevel::None clears it); `text` is UTF-8, one remark per line.
    void SetFieldCue(int controlId, FieldCueLevel level, std::string_view text);
    bool IsMinimized() const;
    int ClientWidth() const;
    int ClientHeight() const;
    // The drawing control's painter; it paints whenever the control needs it, and on RepaintControl.
    void SetCanvasPainter(int controlId, CanvasPainter painter);
    void RepaintControl(int controlId);
    // A rectangle of the template's dialog units in the window's pixels, for placing controls as it resizes.
    struct PixelRect {
        int x;
        int y;
        int width;
        int height;
    };
    PixelRect MapDialogRect(int x, int y, int width, int height) const;
    // Places a control in the client area, in pixels.
    void MoveControl(int controlId, int x, int y, int width, int height);
    // The window as the backend builds it, for the platform and for tests; null while there is none.
    DialogWindow* Window() const { return m_window; }

  protected:
    // Before the window is shown: writes the data into the fields. True lets the dialog manager focus the first
    // tab stop.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(DataExchange& exchange);
    // The commands IDOK and IDCANCEL: OK reads the fields and ends the dialog if they all hold their values.
    virtual void OnOK();
    virtual void OnCancel();
    // The desktop session is ending (a log-off or shut-down): true lets it end, false refuses. The window
    // stays; the system ends the program if the session does end.
    virtual bool OnQueryEndSession();

    // What the platform does with a window-menu command that the dialog's handler passes on: the close item
    // closes the window (IDCANCEL).
    void DefaultWindowMenuCommand(unsigned commandId);

  private:
    friend class DialogWindow;
    friend class PaintContext;

    // Messages from the window, routed through the message map to the defaults.
    void RouteButtonClicked(int controlId);
    void RouteCommand(unsigned commandId);
    void RouteEditChanged(int controlId);
    void RouteSelectionChanged(int controlId);
    void RouteDropFiles(const std::vector<std::string>& files);
    void RouteWindowMenu(unsigned commandId);
    void RoutePaint(PaintSurface& surface);
    void RouteSize(int width, int height);
    // The modal runs under way, for Active().
    void EnterModalRun();
    void LeaveModalRun();
    // The window is gone, taken by its owner's end.
    void WindowDestroyed();

    // The backend's side of a data exchange: the window's edit fields, and a field focused with its whole text
    // selected.
    std::unique_ptr<FieldAccess> WindowFields() const;
    void SelectField(int controlId);

    const int m_templateId;
    CDialog* const m_parent;
    DialogWindow* m_window = nullptr;
    bool m_exchanging = false;
    PaintSurface* m_paint = nullptr;
    std::optional<int> m_earlyResult;  // EndDialog called before the modal loop started
    bool m_modeless = false;           // m_window was made by Create and is this dialog's to destroy
};
