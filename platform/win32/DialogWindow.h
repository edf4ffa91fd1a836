#pragma once

// The window of a CDialog on the Win32 dialog manager: the dialog that the system builds from the compiled
// template, with its procedure routing commands, clicks, edits, painting and sizing to the CDialog. It keeps
// what the system does not: the accelerator table named like the template's menu, the window menu's items that
// the dialog appended, the fields' cues, the drawing controls' painters and what follows the monitor's density.

#include "SystemApi.h"

#include <map>
#include <memory>
#include <string>

#include "Canvas.h"
#include "FieldCue.h"
#include "WindowDensity.h"
#include "WindowMenu.h"

class CDialog;

class DialogWindow {
  public:
    DialogWindow(CDialog& dialog, HWND handle);
    ~DialogWindow();
    DialogWindow(const DialogWindow&) = delete;
    DialogWindow& operator=(const DialogWindow&) = delete;

    // The procedure that every dialog of the platform runs; the creation parameter is its CDialog.
    static INT_PTR CALLBACK Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam);
    // The platform's window behind a handle, or null for any other window.
    static DialogWindow* Of(HWND handle);
    // Gives a keyboard message to the accelerators and the dialog manager of the platform's dialog it is for:
    // true when one of them took it. Every message loop of the thread asks this first.
    static bool PreTranslate(MSG& message);

    HWND Handle() const { return m_handle; }
    WindowMenu* Menu() const { return m_windowMenu.get(); }
    WindowDensity& Density() const { return *m_density; }

    void SetCue(int controlId, FieldCueLevel level, std::string_view text);
    void SetPainter(int controlId, CanvasPainter painter);
    // The painter of a drawing control, or null.
    const CanvasPainter* Painter(int controlId) const;

    // Centres the window over its owner, or in the work area of its monitor when it has none; a modeless
    // window opens beside its owner (WindowPlacement.h).
    void Centre();

  private:
    INT_PTR Respond(UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR OnCommand(WPARAM wParam, LPARAM lParam);
    INT_PTR OnControlColour(HDC dc, HWND control);
    HWND ToolTip();
    void FitToolTip();

    CDialog& m_dialog;
    const HWND m_handle;
    std::unique_ptr<WindowDensity> m_density;
    HACCEL m_accelerators = nullptr;
    // The accelerators take F1 themselves; the system's WM_HELP for the same key press is then not a second one.
    bool m_acceleratorsTakeF1 = false;
    std::unique_ptr<WindowMenu> m_windowMenu;
    struct Cue {
        FieldCueLevel level;
        std::wstring text;  // the tooltip's, which it reads from here
    };
    std::map<int, Cue> m_cues;  // the fields that carry one
    std::map<int, CanvasPainter> m_painters;
    HWND m_toolTip = nullptr;
    HFONT m_toolTipFont = nullptr;
    HBRUSH m_warningBrush = nullptr;
    COLORREF m_warningColour = 0;  // the brush's
};
