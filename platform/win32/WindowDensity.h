#pragma once

// What a dialog's window draws at the density of its monitor beyond what the dialog manager made of its template
// there: the pictures' and icon controls' renderings at twice the size from 150 % up, the window's icons at that
// density, and, when the window moves to a monitor of another density (WM_DPICHANGED), the whole window again at
// the new one: the template's font, every control where the template puts it in the new dialog units, the
// pictures, the icons and the frame in the rectangle the system proposes.

#include "SystemApi.h"

#include <optional>
#include <vector>

#include "DialogTemplate.h"
#include "Icon.h"

class WindowDensity {
  public:
    WindowDensity(HWND window, int templateId);
    ~WindowDensity();
    WindowDensity(const WindowDensity&) = delete;
    WindowDensity& operator=(const WindowDensity&) = delete;

    UINT Dpi() const { return m_dpi; }
    const std::optional<DialogTemplate>& Template() const { return m_template; }

    void SetIcon(const Icon& icon, bool large);
    // The window is now on a monitor of this density and the system proposes this frame for it.
    void Change(UINT dpi, const RECT& suggested);

  private:
    void ShowPictures();
    void ShowIcons();
    void LayOut();

    HWND m_window;
    UINT m_dpi;
    std::optional<DialogTemplate> m_template;
    HFONT m_font = nullptr;             // the template's font at the new density, after a change
    std::vector<HBITMAP> m_pictures;    // the renderings the picture controls show, ours to delete
    std::vector<HICON> m_pictureIcons;  // the same for the icon controls
    Icon m_icons[2];                    // small, large
};
