#include "WindowDensity.h"

#include "IconImages.h"
#include "ScreenDensity.h"
#include "SystemLibrary.h"

namespace {

constexpr int kStaticClass = 0x0082;

// The controls of a dialog in the order the dialog manager created them from its template.
std::vector<HWND> Controls(HWND window) {
    std::vector<HWND> controls;
    for (HWND child = GetWindow(window, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
        controls.push_back(child);
    return controls;
}

// The dialog units of a font, as the dialog manager measures them: the average width of the Latin letters and
// the height of a line.
SIZE BaseUnits(HFONT font) {
    HDC screen = GetDC(nullptr);
    HGDIOBJ old = SelectObject(screen, font);
    TEXTMETRICW metrics{};
    GetTextMetricsW(screen, &metrics);
    SIZE letters{};
    static const wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    GetTextExtentPoint32W(screen, kLetters, 52, &letters);
    SelectObject(screen, old);
    ReleaseDC(nullptr, screen);
    return SIZE{(letters.cx / 26 + 1) / 2, metrics.tmHeight};
}

}  // namespace

WindowDensity::WindowDensity(HWND window, int templateId)
    : m_window(window), m_dpi(WindowDpi(window)), m_template(LoadDialogTemplate(templateId)) {
    // The system's own scaling of a dialog and its controls on a change of density (Windows 10 1703 on) would
    // lay the window out a second time: the change is this class's alone.
    static auto* const dialogBehaviour =
        LibraryFunction<decltype(SetDialogDpiChangeBehavior)>(L"user32.dll", "SetDialogDpiChangeBehavior");
    static auto* const controlBehaviour = LibraryFunction<decltype(SetDialogControlDpiChangeBehavior)>(
        L"user32.dll", "SetDialogControlDpiChangeBehavior");
    if (dialogBehaviour != nullptr) dialogBehaviour(window, DDC_DISABLE_ALL, DDC_DISABLE_ALL);
    if (controlBehaviour != nullptr) {
        constexpr auto kOurs =
            static_cast<DIALOG_CONTROL_DPI_CHANGE_BEHAVIORS>(DCDC_DISABLE_FONT_UPDATE | DCDC_DISABLE_RELAYOUT);
        for (HWND control : Controls(window)) controlBehaviour(control, kOurs, kOurs);
    }
    if (TakesDoubleDensity(m_dpi)) ShowPictures();
}

WindowDensity::~WindowDensity() {
    // The controls are gone by now (the window's last message comes after its children's).
    for (HBITMAP picture : m_pictures) DeleteObject(picture);
    for (HICON icon : m_pictureIcons) DestroyIcon(icon);
    if (m_font != nullptr) DeleteObject(m_font);
}

void WindowDensity::SetIcon(const Icon& icon, bool large) {
    m_icons[large ? 1 : 0] = icon;
    SendMessageW(m_window, WM_SETICON, large ? ICON_BIG : ICON_SMALL,
                 reinterpret_cast<LPARAM>(IconHandle(icon, m_dpi, large)));
}

void WindowDensity::ShowIcons() {
    for (const bool large : {false, true}) {
        if (!m_icons[large ? 1 : 0].IsNull()) SetIcon(m_icons[large ? 1 : 0], large);
    }
}

void WindowDensity::ShowPictures() {
    if (!m_template) return;
    const std::vector<HWND> controls = Controls(m_window);
    std::vector<HBITMAP> shown;
    std::vector<HICON> shownIcons;
    for (std::size_t i = 0; i < controls.size() && i < m_template->items.size(); ++i) {
        const DialogItemTemplate& item = m_template->items[i];
        const bool isStatic =
            item.classOrdinal == kStaticClass || lstrcmpiW(item.className.c_str(), L"Static") == 0;
        if (!isStatic || item.pictureId == 0) continue;
        if ((item.style & SS_TYPEMASK) == SS_ICON) {
            // An icon at the size of a large icon at this density.
            const int size = SystemMetricAt(SM_CXICON, m_dpi);
            const int iconId = PictureResourceAt(item.pictureId, MAKEINTRESOURCEW(14), m_dpi);  // RT_GROUP_ICON
            auto* icon = static_cast<HICON>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(iconId),
                                                       IMAGE_ICON, size, size, LR_DEFAULTCOLOR));
            if (icon == nullptr) continue;
            SendMessageW(controls[i], STM_SETICON, reinterpret_cast<WPARAM>(icon), 0);
            shownIcons.push_back(icon);
            continue;
        }
        if ((item.style & SS_TYPEMASK) != SS_BITMAP) continue;
        const int id = PictureResourceAt(item.pictureId, MAKEINTRESOURCEW(2), m_dpi);  // RT_BITMAP
        auto* picture = static_cast<HBITMAP>(
            LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_DEFAULTCOLOR));
        if (picture == nullptr) continue;
        // The rendering shown before: the one the dialog manager loaded from the template, or one of ours.
        auto* before = reinterpret_cast<HBITMAP>(
            SendMessageW(controls[i], STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(picture)));
        if (before != nullptr && before != picture) DeleteObject(before);
        shown.push_back(picture);
    }
    m_pictures = std::move(shown);
    for (HICON icon : m_pictureIcons) DestroyIcon(icon);  // no control shows them any more
    m_pictureIcons = std::move(shownIcons);
}

void WindowDensity::LayOut() {
    if (!m_template) return;
    HFONT font = nullptr;
    if (m_template->pointSize > 0) {
        font = CreateFontW(-PointsToPixels(m_template->pointSize, m_dpi), 0, 0, 0, m_template->weight,
                           m_template->italic, FALSE, FALSE, m_template->charset, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                           m_template->face.c_str());
    }
    HFONT measured = font != nullptr ? font : static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    const SIZE base = BaseUnits(measured);
    const std::vector<HWND> controls = Controls(m_window);
    for (std::size_t i = 0; i < controls.size() && i < m_template->items.size(); ++i) {
        const DialogItemTemplate& item = m_template->items[i];
        MoveWindow(controls[i], MulDiv(item.x, base.cx, 4), MulDiv(item.y, base.cy, 8),
                   MulDiv(item.width, base.cx, 4), MulDiv(item.height, base.cy, 8), FALSE);
        if (font != nullptr) SendMessageW(controls[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    }
    if (m_font != nullptr) DeleteObject(m_font);  // no control holds it any more
    m_font = font;
}

void WindowDensity::Change(UINT dpi, const RECT& suggested) {
    m_dpi = dpi;
    LayOut();
    ShowPictures();
    ShowIcons();
    SetWindowPos(m_window, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                 suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow(m_window, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}
