#include "DialogWindow.h"

#include <commctrl.h>
#include <shellapi.h>

#include <string>
#include <vector>

#include "AccessibleDescription.h"
#include "Dialog.h"
#include "PaintSurface.h"
#include "ScreenDensity.h"
#include "StandardIds.h"
#include "SystemLibrary.h"
#include "ToolTipText.h"
#include "Win32Text.h"
#include "Win32WindowMenu.h"
#include "WindowPlacement.h"

namespace {

// Whether the accelerator table binds this key without Shift, Ctrl or Alt.
bool TakesPlainKey(HACCEL accelerators, WORD key) {
    if (accelerators == nullptr) return false;
    std::vector<ACCEL> entries(static_cast<std::size_t>(CopyAcceleratorTableW(accelerators, nullptr, 0)));
    CopyAcceleratorTableW(accelerators, entries.data(), static_cast<int>(entries.size()));
    for (const ACCEL& entry : entries) {
        if (entry.key == key && (entry.fVirt & (FVIRTKEY | FSHIFT | FCONTROL | FALT)) == FVIRTKEY) return true;
    }
    return false;
}

}  // namespace

DialogWindow::DialogWindow(CDialog& dialog, HWND handle)
    : m_dialog(dialog), m_handle(handle), m_density(std::make_unique<WindowDensity>(handle, dialog.TemplateId())) {
    SetWindowLongPtrW(handle, DWLP_USER, reinterpret_cast<LONG_PTR>(this));
    if (const int menuId = m_density->Template() ? m_density->Template()->menuId : 0; menuId != 0)
        m_accelerators = LoadAcceleratorsW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(menuId));
    m_acceleratorsTakeF1 = TakesPlainKey(m_accelerators, VK_F1);
    if ((GetWindowLongW(handle, GWL_STYLE) & WS_SYSMENU) != 0)
        m_windowMenu = std::make_unique<Win32WindowMenu>(handle);
    // Takes dropped files: what the shell's DragAcceptFiles sets, without loading the shell.
    SetWindowLongPtrW(handle, GWL_EXSTYLE, GetWindowLongPtrW(handle, GWL_EXSTYLE) | WS_EX_ACCEPTFILES);
}

DialogWindow::~DialogWindow() {
    SetWindowLongPtrW(m_handle, DWLP_USER, 0);
    if (m_warningBrush != nullptr) DeleteObject(m_warningBrush);
    if (m_toolTipFont != nullptr) DeleteObject(m_toolTipFont);
}

DialogWindow* DialogWindow::Of(HWND handle) {
    if (handle == nullptr) return nullptr;
    // Only the platform's dialogs run its procedure; any other window's DWLP_USER is not ours to read.
    if (reinterpret_cast<DLGPROC>(GetWindowLongPtrW(handle, DWLP_DLGPROC)) != &DialogWindow::Procedure)
        return nullptr;
    return reinterpret_cast<DialogWindow*>(GetWindowLongPtrW(handle, DWLP_USER));
}

bool DialogWindow::PreTranslate(MSG& message) {
    if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST) return false;
    DialogWindow* window = Of(GetAncestor(message.hwnd, GA_ROOT));
    if (window == nullptr) return false;
    if (window->m_accelerators != nullptr &&
        TranslateAcceleratorW(window->m_handle, window->m_accelerators, &message) != 0)
        return true;
    // A modeless window's keys, when the modal loop that fetched them is another dialog's.
    return window->m_dialog.m_modeless && IsDialogMessageW(window->m_handle, &message) != 0;
}

namespace {

// The files of a drop, which it frees.
std::vector<std::string> DroppedFiles(HDROP drop) {
    static auto* const query = LibraryFunction<decltype(DragQueryFileW)>(L"shell32.dll", "DragQueryFileW");
    static auto* const finish = LibraryFunction<decltype(DragFinish)>(L"shell32.dll", "DragFinish");
    std::vector<std::string> files;
    if (query != nullptr) {
        const UINT count = query(drop, 0xFFFFFFFF, nullptr, 0);
        for (UINT i = 0; i < count; ++i) {
            std::wstring path(query(drop, i, nullptr, 0) + 1, L'\0');
            path.resize(query(drop, i, path.data(), static_cast<UINT>(path.size())));
            files.push_back(Utf8(path));
        }
    }
    // The drop's memory is the receiver's to free, whatever became of it.
    if (finish != nullptr) finish(drop);
    return files;
}

}  // namespace

INT_PTR CALLBACK DialogWindow::Procedure(HWND handle, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto& dialog = *reinterpret_cast<CDialog*>(lParam);
        auto* window = new DialogWindow(dialog, handle);
        dialog.m_window = window;
        window->Centre();
        return dialog.OnInitDialog() ? TRUE : FALSE;  // TRUE: the dialog manager focuses the first tab stop
    }
    DialogWindow* window = Of(handle);
    if (window == nullptr) return FALSE;
    if (message == WM_NCDESTROY) {
        if (window->m_dialog.m_window == window) window->m_dialog.WindowDestroyed();
        delete window;
        return FALSE;
    }
    return window->Respond(message, wParam, lParam);
}

INT_PTR DialogWindow::Respond(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            return OnCommand(wParam, lParam);
        case WM_SYSCOMMAND: {
            const auto command = static_cast<unsigned>(wParam & kWindowMenuCommandMask);
            if (command == kWindowMenuClose) {
                m_dialog.RouteWindowMenu(kWindowMenuClose);
                return TRUE;
            }
            const auto* menu = static_cast<const Win32WindowMenu*>(m_windowMenu.get());
            if (menu == nullptr || !menu->Appended(static_cast<unsigned>(wParam))) return FALSE;
            m_dialog.RouteWindowMenu(static_cast<unsigned>(wParam));
            return TRUE;
        }
        case WM_HELP:
            // F1 on a window or a control comes both as the accelerator's command and, once the system has seen
            // the key, as WM_HELP; F1 in an open menu comes only as WM_HELP.
            if (!m_acceleratorsTakeF1 ||
                reinterpret_cast<const HELPINFO*>(lParam)->iContextType != HELPINFO_WINDOW)
                m_dialog.RouteCommand(kHelpCommand);
            return TRUE;
        case WM_APP:  // a command posted by PostCommand
            m_dialog.RouteCommand(static_cast<unsigned>(wParam));
            return TRUE;
        case WM_PAINT: {
            PAINTSTRUCT paint;
            HDC dc = BeginPaint(m_handle, &paint);
            PaintSurface surface{dc, m_handle};
            m_dialog.RoutePaint(surface);
            EndPaint(m_handle, &paint);
            return TRUE;
        }
        case WM_SIZE:
            m_dialog.RouteSize(LOWORD(lParam), HIWORD(lParam));
            return TRUE;
        case WM_DPICHANGED:
            m_density->Change(LOWORD(wParam), *reinterpret_cast<const RECT*>(lParam));
            if (m_toolTip != nullptr) FitToolTip();
            return TRUE;
        case WM_QUERYENDSESSION:
            // A dialog answers through its message result.
            SetWindowLongPtrW(m_handle, DWLP_MSGRESULT, m_dialog.OnQueryEndSession() ? TRUE : FALSE);
            return TRUE;
        case WM_DROPFILES:
            m_dialog.RouteDropFiles(DroppedFiles(reinterpret_cast<HDROP>(wParam)));
            return TRUE;
        case WM_CTLCOLOREDIT:
        case WM_CTLCOLORSTATIC:  // a read-only field asks for the colours of a static text
            return OnControlColour(reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam));
        default:
            return FALSE;
    }
}

INT_PTR DialogWindow::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (lParam == 0) {
        // A menu item (0), an accelerator (1), or the dialog manager's Enter and Escape without their buttons.
        m_dialog.RouteCommand(static_cast<unsigned>(id));
    } else if (code == BN_CLICKED) {
        m_dialog.RouteButtonClicked(id);
    } else if (code == EN_CHANGE) {
        m_dialog.RouteEditChanged(id);
    } else if (code == CBN_SELCHANGE) {
        m_dialog.RouteSelectionChanged(id);
    } else {
        return FALSE;
    }
    return TRUE;
}

INT_PTR DialogWindow::OnControlColour(HDC dc, HWND control) {
    const auto found = m_cues.find(GetDlgCtrlID(control));
    if (found == m_cues.end() || found->second.level != FieldCueLevel::Warning) return FALSE;
    // The tint follows the scheme's text colour, which a change of scheme (High Contrast) changes.
    const COLORREF text = GetSysColor(COLOR_WINDOWTEXT);
    const CueColour tint = WarningTint(CueColour{GetRValue(text), GetGValue(text), GetBValue(text)});
    const COLORREF tintColour = RGB(tint.red, tint.green, tint.blue);
    if (m_warningBrush != nullptr && m_warningColour != tintColour) {
        DeleteObject(m_warningBrush);
        m_warningBrush = nullptr;
    }
    if (m_warningBrush == nullptr) m_warningBrush = CreateSolidBrush(tintColour);
    m_warningColour = tintColour;
    SetBkColor(dc, tintColour);
    SetTextColor(dc, text);
    return reinterpret_cast<INT_PTR>(m_warningBrush);
}

HWND DialogWindow::ToolTip() {
    if (m_toolTip == nullptr) {
        // The tooltip's class comes with the common controls, loaded with the first cue.
        static const bool registered = [] {
            auto* initialise =
                LibraryFunction<decltype(InitCommonControlsEx)>(L"comctl32.dll", "InitCommonControlsEx");
            INITCOMMONCONTROLSEX classes{sizeof classes, ICC_BAR_CLASSES};
            return initialise != nullptr && initialise(&classes);
        }();
        if (!registered) return nullptr;
        m_toolTip = CreateWindowExW(
            WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT,
            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, m_handle, nullptr, GetModuleHandleW(nullptr), nullptr);
        FitToolTip();
    }
    return m_toolTip;
}

void DialogWindow::FitToolTip() {
    // The system's tooltip font at the window's density, not at the density the program started with.
    const LOGFONTW font = StatusFontAt(m_density->Dpi());
    HFONT before = m_toolTipFont;
    m_toolTipFont = CreateFontIndirectW(&font);
    SendMessageW(m_toolTip, WM_SETFONT, reinterpret_cast<WPARAM>(m_toolTipFont), FALSE);
    if (before != nullptr) DeleteObject(before);
    // Lines as BreakToolTipLines broke them: as wide as the work area, so that the system breaks none again.
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(m_handle, MONITOR_DEFAULTTONEAREST), &monitor);
    SendMessageW(m_toolTip, TTM_SETMAXTIPWIDTH, 0, monitor.rcWork.right - monitor.rcWork.left);
}

void DialogWindow::SetCue(int controlId, FieldCueLevel level, std::string_view text) {
    HWND field = GetDlgItem(m_handle, controlId);
    if (field == nullptr) return;
    const std::wstring wide =
        level == FieldCueLevel::None ? std::wstring() : Wide(BreakToolTipLines(text, kToolTipColumns));
    const auto found = m_cues.find(controlId);
    const bool had = found != m_cues.end();
    if (had ? found->second.level == level && found->second.text == wide : level == FieldCueLevel::None)
        return;  // an unchanged cue is not set again

    TOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = m_handle;
    tool.uId = reinterpret_cast<UINT_PTR>(field);
    if (had) SendMessageW(ToolTip(), TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    if (level == FieldCueLevel::None) {
        m_cues.erase(controlId);
    } else {
        Cue& cue = m_cues[controlId] = Cue{level, wide};
        tool.lpszText = cue.text.data();
        SendMessageW(ToolTip(), TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    SetAccessibleDescription(field, wide);  // for a screen reader, as the tooltip shows it
    InvalidateRect(field, nullptr, TRUE);   // the tint, or its end
}

void DialogWindow::SetPainter(int controlId, CanvasPainter painter) {
    m_painters[controlId] = std::move(painter);
    if (HWND control = GetDlgItem(m_handle, controlId)) InvalidateRect(control, nullptr, FALSE);
}

const CanvasPainter* DialogWindow::Painter(int controlId) const {
    const auto found = m_painters.find(controlId);
    return found == m_painters.end() ? nullptr : &found->second;
}

void DialogWindow::Centre() {
    RECT window;
    GetWindowRect(m_handle, &window);
    RECT area;
    HWND owner = GetWindow(m_handle, GW_OWNER);
    const bool ownerShown = owner != nullptr && IsWindowVisible(owner) && !IsIconic(owner);
    if (m_dialog.m_modeless && ownerShown) {
        // A modeless window beside its owner, offset by the height of a caption where there is no room.
        RECT beside;
        GetWindowRect(owner, &beside);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(owner, MONITOR_DEFAULTTONEAREST), &monitor);
        const RECT& work = monitor.rcWork;
        const ScreenPoint at = PlaceBeside(
            {beside.left, beside.top, beside.right - beside.left, beside.bottom - beside.top},
            window.right - window.left, window.bottom - window.top,
            {work.left, work.top, work.right - work.left, work.bottom - work.top},
            SystemMetricAt(SM_CYCAPTION, m_density->Dpi()) + SystemMetricAt(SM_CYFRAME, m_density->Dpi()));
        SetWindowPos(m_handle, nullptr, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    if (ownerShown) {
        GetWindowRect(owner, &area);
    } else {
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(m_handle, MONITOR_DEFAULTTONEAREST), &monitor);
        area = monitor.rcWork;
    }
    const LONG width = window.right - window.left;
    const LONG height = window.bottom - window.top;
    LONG x = area.left + (area.right - area.left - width) / 2;
    LONG y = area.top + (area.bottom - area.top - height) / 2;
    // Never off the top or the left of the screen, where the caption could not be reached.
    x = x < 0 ? 0 : x;
    y = y < 0 ? 0 : y;
    SetWindowPos(m_handle, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
