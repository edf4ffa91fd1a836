#include "Dialog.h"

#include <vector>

#include "MessageBox.h"
#include "PlatformText.h"
#include "WinApp.h"
#include "res/PlatformStrings.h"

namespace {

// The dialogs whose modal runs are under way, innermost last: the last is the active one.
std::vector<CDialog*>& RunningDialogs() {
    static std::vector<CDialog*> running;
    return running;
}

}  // namespace

CDialog* CDialog::Active() {
    return RunningDialogs().empty() ? nullptr : RunningDialogs().back();
}

CDialog::CDialog(int templateId, CDialog* parent) : m_templateId(templateId), m_parent(parent) {}

void CDialog::EnterModalRun() {
    RunningDialogs().push_back(this);
}

void CDialog::LeaveModalRun() {
    RunningDialogs().pop_back();
}

bool CDialog::UpdateData(bool fromFields) {
    if (m_window == nullptr) return false;
    const std::unique_ptr<FieldAccess> fields = WindowFields();
    DataExchange exchange(*fields, fromFields);
    m_exchanging = true;
    DoDataExchange(exchange);
    m_exchanging = false;
    if (const std::optional<int> rejected = exchange.RejectedField()) {
        // Told, then focused with its whole text selected, so that typing replaces it.
        const std::string& reason = exchange.RejectionReason();
        ShowMessageBox(reason.empty() ? PlatformString(IDS_NOT_A_NUMBER) : reason);
        SelectField(*rejected);
    }
    return !exchange.Failed();
}

bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::DoDataExchange(DataExchange&) {}

void CDialog::OnOK() {
    if (UpdateData(true)) EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

bool CDialog::OnQueryEndSession() {
    return true;
}

void CDialog::DefaultWindowMenuCommand(unsigned commandId) {
    if ((commandId & kWindowMenuCommandMask) == kWindowMenuClose) RouteCommand(IDCANCEL);
}

void CDialog::WindowDestroyed() {
    m_window = nullptr;
    m_modeless = false;
}

void CDialog::RouteButtonClicked(int controlId) {
    if (m_exchanging) return;  // a pass in progress takes no notifications
    if (DispatchMessage(Message{MessageKind::ButtonClicked, static_cast<unsigned>(controlId)})) return;
    RouteCommand(static_cast<unsigned>(controlId));
}

void CDialog::RouteCommand(unsigned commandId) {
    if (m_exchanging) return;
    if (DispatchMessage(Message{MessageKind::Command, commandId})) return;
    if (commandId == IDOK) return OnOK();
    if (commandId == IDCANCEL) return OnCancel();
    if (CWinApp* app = CWinApp::Instance()) app->RouteCommand(commandId);
}

void CDialog::RouteEditChanged(int controlId) {
    if (m_exchanging) return;
    DispatchMessage(Message{MessageKind::EditChanged, static_cast<unsigned>(controlId)});
}

void CDialog::RouteSelectionChanged(int controlId) {
    if (m_exchanging) return;
    DispatchMessage(Message{MessageKind::SelectionChanged, static_cast<unsigned>(controlId)});
}

void CDialog::RouteDropFiles(const std::vector<std::string>& files) {
    if (m_exchanging) return;
    DispatchMessage(Message{MessageKind::DropFiles, 0, &files});
}

void CDialog::RouteWindowMenu(unsigned commandId) {
    if (!DispatchMessage(Message{MessageKind::WindowMenuCommand, commandId})) DefaultWindowMenuCommand(commandId);
}

void CDialog::RouteSize(int width, int height) {
    DispatchMessage(Message{MessageKind::Size, 0, nullptr, width, height});
}

void CDialog::RoutePaint(PaintSurface& surface) {
    m_paint = &surface;
    DispatchMessage(Message{MessageKind::Paint, 0});  // unhandled, the window's background is all there is
    m_paint = nullptr;
}
