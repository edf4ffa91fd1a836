#include "SystemApi.h"

#include <cstdio>
#include <utility>

#include "Dialog.h"
#include "DialogWindow.h"
#include "Win32Text.h"
#include "WinApp.h"

namespace {

HWND OwnerFor(CDialog* parent) {
    if (parent != nullptr && parent->Window() != nullptr) return parent->Window()->Handle();
    if (CDialog* active = CDialog::Active(); active != nullptr && active->Window() != nullptr)
        return active->Window()->Handle();
    return nullptr;
}

bool HasTemplate(int templateId) {
    if (FindResourceW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(templateId), MAKEINTRESOURCEW(5)) != nullptr)
        return true;
    std::fprintf(stderr, "dialog template %d is not in the resources\n", templateId);
    return false;
}

HWND HandleOf(const DialogWindow* window) {
    return window != nullptr ? window->Handle() : nullptr;
}

// The edit fields of a dialog's window, for its data exchange.
class WindowFieldAccess final : public FieldAccess {
  public:
    WindowFieldAccess(HWND window, int templateId) : m_window(window), m_templateId(templateId) {}

    std::optional<std::string> Text(int controlId) const override {
        HWND field = Field(controlId);
        if (field == nullptr) return std::nullopt;
        return WindowTextOf(field);
    }
    void SetText(int controlId, std::string_view text) override {
        if (Field(controlId) != nullptr) SetDlgItemTextW(m_window, controlId, Wide(text).c_str());
    }

  private:
    HWND Field(int controlId) const {
        HWND field = GetDlgItem(m_window, controlId);
        if (field == nullptr) std::fprintf(stderr, "dialog %d has no field %d\n", m_templateId, controlId);
        return field;
    }

    HWND m_window;
    int m_templateId;
};

}  // namespace

CDialog::~CDialog() {
    if (m_modeless && m_window != nullptr) ::DestroyWindow(m_window->Handle());
    if (CWinApp* app = CWinApp::Instance(); app != nullptr && app->MainWindow() == this)
        app->SetMainWindow(nullptr);
}

int CDialog::DoModal() {
    if (!HasTemplate(m_templateId)) return -1;
    HWND owner = OwnerFor(m_parent);
    EnterModalRun();
    const INT_PTR result = DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_templateId), owner,
                                           &DialogWindow::Procedure, reinterpret_cast<LPARAM>(this));
    LeaveModalRun();
    m_window = nullptr;
    return static_cast<int>(result);
}

void CDialog::EndDialog(int result) {
    if (m_window == nullptr) return;
    if (m_modeless) return DestroyWindow();
    ::EndDialog(m_window->Handle(), result);
}

bool CDialog::Create() {
    if (m_window != nullptr) {
        SetForegroundWindow(m_window->Handle());
        return true;
    }
    if (!HasTemplate(m_templateId)) return false;
    m_modeless = true;
    HWND handle = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(m_templateId), OwnerFor(m_parent),
                                     &DialogWindow::Procedure, reinterpret_cast<LPARAM>(this));
    if (handle == nullptr) {
        m_modeless = false;
        return false;
    }
    ShowWindow(handle, SW_SHOW);
    return true;
}

void CDialog::DestroyWindow() {
    if (!m_modeless || m_window == nullptr) return;
    ::DestroyWindow(m_window->Handle());  // its WM_NCDESTROY forgets the window
}

void CDialog::SetCanvasPainter(int controlId, CanvasPainter painter) {
    if (m_window != nullptr) m_window->SetPainter(controlId, std::move(painter));
}

void CDialog::RepaintControl(int controlId) {
    if (HWND control = GetDlgItem(HandleOf(m_window), controlId)) InvalidateRect(control, nullptr, FALSE);
}

CDialog::PixelRect CDialog::MapDialogRect(int x, int y, int width, int height) const {
    RECT area{x, y, x + width, y + height};
    if (HWND window = HandleOf(m_window); window != nullptr) ::MapDialogRect(window, &area);
    return {area.left, area.top, area.right - area.left, area.bottom - area.top};
}

void CDialog::MoveControl(int controlId, int x, int y, int width, int height) {
    if (HWND control = GetDlgItem(HandleOf(m_window), controlId)) MoveWindow(control, x, y, width, height, TRUE);
}

std::unique_ptr<FieldAccess> CDialog::WindowFields() const {
    return std::make_unique<WindowFieldAccess>(m_window->Handle(), m_templateId);
}

void CDialog::SelectField(int controlId) {
    HWND field = GetDlgItem(m_window->Handle(), controlId);
    if (field == nullptr) return;
    // As Tab gives it: the focus, with the whole text selected.
    SendMessageW(m_window->Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(field), TRUE);
    SendMessageW(field, EM_SETSEL, 0, -1);
}

WindowMenu* CDialog::GetWindowMenu() {
    return m_window != nullptr ? m_window->Menu() : nullptr;
}

void CDialog::SetIcon(const Icon& icon, bool large) {
    if (m_window != nullptr && !icon.IsNull()) m_window->Density().SetIcon(icon, large);
}

void CDialog::SetFieldCue(int controlId, FieldCueLevel level, std::string_view text) {
    if (m_window != nullptr) m_window->SetCue(controlId, level, text);
}

bool CDialog::IsMinimized() const {
    return m_window != nullptr && IsIconic(m_window->Handle()) != 0;
}

int CDialog::ClientWidth() const {
    RECT client{};
    if (m_window != nullptr) GetClientRect(m_window->Handle(), &client);
    return client.right;
}

int CDialog::ClientHeight() const {
    RECT client{};
    if (m_window != nullptr) GetClientRect(m_window->Handle(), &client);
    return client.bottom;
}

void CDialog::SetListItems(int controlId, const std::vector<std::string>& items) {
    HWND list = GetDlgItem(HandleOf(m_window), controlId);
    if (list == nullptr) return;
    SendMessageW(list, CB_RESETCONTENT, 0, 0);
    for (const std::string& item : items) {
        const std::wstring wide = Wide(item);
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
    }
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(-1), 0);
}

int CDialog::GetListSelection(int controlId) const {
    HWND list = GetDlgItem(HandleOf(m_window), controlId);
    if (list == nullptr) return -1;
    const LRESULT index = SendMessageW(list, CB_GETCURSEL, 0, 0);
    return index == CB_ERR ? -1 : static_cast<int>(index);
}

void CDialog::SetListSelection(int controlId, int index) {
    if (HWND list = GetDlgItem(HandleOf(m_window), controlId); list != nullptr)
        SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

std::string CDialog::GetItemText(int controlId) const {
    HWND control = GetDlgItem(HandleOf(m_window), controlId);
    return control != nullptr ? WindowTextOf(control) : std::string();
}

void CDialog::SetItemText(int controlId, std::string_view text) {
    if (GetDlgItem(HandleOf(m_window), controlId) != nullptr)
        SetDlgItemTextW(m_window->Handle(), controlId, Wide(text).c_str());
}

void CDialog::PostCommand(unsigned commandId) {
    if (m_window != nullptr) PostMessageW(m_window->Handle(), WM_APP, commandId, 0);
}

std::string CDialog::GetCaption() const {
    return m_window != nullptr ? WindowTextOf(m_window->Handle()) : std::string();
}

void CDialog::SetCaption(std::string_view caption) {
    if (m_window != nullptr) SetWindowTextW(m_window->Handle(), Wide(caption).c_str());
}
