#include "Dialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <cstdio>
#include <utility>

#include "CanvasControl.h"
#include "Controls.h"
#include "DialogWindow.h"
#include "PlatformText.h"
#include "ResourceModule.h"
#include "WinApp.h"

CDialog::~CDialog() {
    if (m_modeless && m_window != nullptr) delete m_window;
    if (CWinApp* app = CWinApp::Instance(); app != nullptr && app->MainWindow() == this)
        app->SetMainWindow(nullptr);
}

int CDialog::DoModal() {
    const DialogTemplate* dialogTemplate = ResourceModule::Application().Dialog(m_templateId);
    if (dialogTemplate == nullptr) {
        std::fprintf(stderr, "dialog template %d is not in the resources\n", m_templateId);
        return -1;
    }
    QWidget* owner = nullptr;
    if (m_parent != nullptr) {
        owner = m_parent->Window();
    } else if (CDialog* active = Active()) {
        owner = active->Window();
    }
    DialogWindow window(*this, *dialogTemplate, owner);
    m_window = &window;
    m_earlyResult.reset();
    EnterModalRun();
    if (OnInitDialog()) window.FocusFirstTabStop();
    const int result = m_earlyResult ? *m_earlyResult : window.RunModal();
    LeaveModalRun();
    m_window = nullptr;
    return result;
}

void CDialog::EndDialog(int result) {
    if (m_window == nullptr) return;
    if (m_modeless) return DestroyWindow();
    if (m_window->isVisible()) {
        m_window->EndModal(result);
    } else {
        m_earlyResult = result;  // from OnInitDialog, before the window runs
    }
}

bool CDialog::Create() {
    if (m_window != nullptr) {
        m_window->raise();
        m_window->activateWindow();
        return true;
    }
    const DialogTemplate* dialogTemplate = ResourceModule::Application().Dialog(m_templateId);
    if (dialogTemplate == nullptr) {
        std::fprintf(stderr, "dialog template %d is not in the resources\n", m_templateId);
        return false;
    }
    QWidget* owner = m_parent != nullptr ? m_parent->Window() : Active() != nullptr ? Active()->Window() : nullptr;
    auto* window = new DialogWindow(*this, *dialogTemplate, owner);
    m_window = window;
    m_modeless = true;  // the owner's window takes it with it when it goes: see ~DialogWindow
    if (OnInitDialog()) window->FocusFirstTabStop();
    window->ShowModeless();
    return true;
}

void CDialog::DestroyWindow() {
    if (!m_modeless || m_window == nullptr) return;
    DialogWindow* window = std::exchange(m_window, nullptr);
    m_modeless = false;
    // Its own handlers may be what called this: it goes once they have returned.
    window->hide();
    window->deleteLater();
}

void CDialog::SetCanvasPainter(int controlId, CanvasPainter painter) {
    if (m_window == nullptr) return;
    if (auto* canvas = qobject_cast<CanvasControl*>(m_window->Control(controlId)))
        canvas->SetPainter(std::move(painter));
}

void CDialog::RepaintControl(int controlId) {
    if (m_window == nullptr) return;
    if (QWidget* control = m_window->Control(controlId)) control->update();
}

CDialog::PixelRect CDialog::MapDialogRect(int x, int y, int width, int height) const {
    if (m_window == nullptr) return {x, y, width, height};
    const QRect area = ToPixels(DialogRect{x, y, width, height}, m_window->Units());
    return {area.x(), area.y(), area.width(), area.height()};
}

void CDialog::MoveControl(int controlId, int x, int y, int width, int height) {
    if (m_window == nullptr) return;
    if (QWidget* control = m_window->Control(controlId)) control->setGeometry(x, y, width, height);
}

namespace {

// The edit fields of a dialog's window, for its data exchange.
class WindowFieldAccess final : public FieldAccess {
  public:
    WindowFieldAccess(const DialogWindow& window, int templateId) : m_window(window), m_templateId(templateId) {}

    std::optional<std::string> Text(int controlId) const override {
        const QLineEdit* field = Field(controlId);
        if (field == nullptr) return std::nullopt;
        return field->text().toStdString();
    }
    void SetText(int controlId, std::string_view text) override {
        if (QLineEdit* field = Field(controlId)) {
            field->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
            field->setCursorPosition(0);  // as the platform sets a text: the caret, and the view, at its start
        }
    }
    QLineEdit* Field(int controlId) const {
        auto* field = qobject_cast<QLineEdit*>(m_window.Control(controlId));
        if (field == nullptr) std::fprintf(stderr, "dialog %d has no field %d\n", m_templateId, controlId);
        return field;
    }

  private:
    const DialogWindow& m_window;
    const int m_templateId;
};

}  // namespace

std::unique_ptr<FieldAccess> CDialog::WindowFields() const {
    return std::make_unique<WindowFieldAccess>(*m_window, m_templateId);
}

void CDialog::SelectField(int controlId) {
    if (auto* field = qobject_cast<QLineEdit*>(m_window->Control(controlId))) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
}

WindowMenu* CDialog::GetWindowMenu() {
    return m_window != nullptr ? m_window->Menu() : nullptr;
}

void CDialog::SetIcon(const Icon& icon, bool large) {
    if (m_window != nullptr) m_window->SetIcon(icon, large);
}

void CDialog::SetFieldCue(int controlId, FieldCueLevel level, std::string_view text) {
    if (m_window == nullptr) return;
    if (auto* field = qobject_cast<EditControl*>(m_window->Control(controlId))) {
        field->SetCue(level, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    }
}

bool CDialog::IsMinimized() const {
    return m_window != nullptr && m_window->isMinimized();
}
int CDialog::ClientWidth() const {
    return m_window != nullptr ? m_window->Client()->width() : 0;
}
int CDialog::ClientHeight() const {
    return m_window != nullptr ? m_window->Client()->height() : 0;
}

std::string CDialog::GetItemText(int controlId) const {
    if (m_window == nullptr) return {};
    QWidget* control = m_window->Control(controlId);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) return edit->text().toStdString();
    if (auto* label = qobject_cast<QLabel*>(control)) return label->text().toStdString();
    if (auto* list = qobject_cast<QComboBox*>(control)) return list->currentText().toStdString();
    if (auto* button = qobject_cast<QAbstractButton*>(control)) return button->text().toStdString();
    return {};
}

void CDialog::SetListItems(int controlId, const std::vector<std::string>& items) {
    if (m_window == nullptr) return;
    if (auto* list = qobject_cast<QComboBox*>(m_window->Control(controlId))) {
        list->clear();
        for (const std::string& item : items) list->addItem(QString::fromStdString(item));
        list->setCurrentIndex(-1);
    }
}

int CDialog::GetListSelection(int controlId) const {
    if (m_window == nullptr) return -1;
    const auto* list = qobject_cast<QComboBox*>(m_window->Control(controlId));
    return list != nullptr ? list->currentIndex() : -1;
}

void CDialog::SetListSelection(int controlId, int index) {
    if (m_window == nullptr) return;
    if (auto* list = qobject_cast<QComboBox*>(m_window->Control(controlId))) list->setCurrentIndex(index);
}

void CDialog::SetItemText(int controlId, std::string_view text) {
    if (m_window == nullptr) return;
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    QWidget* control = m_window->Control(controlId);
    if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(qtext);
        edit->setCursorPosition(0);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(qtext);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(qtext);
    }
}

void CDialog::PostCommand(unsigned commandId) {
    if (m_window == nullptr) return;
    QMetaObject::invokeMethod(
        m_window, [this, commandId] { RouteCommand(commandId); }, Qt::QueuedConnection);
}

std::string CDialog::GetCaption() const {
    return m_window != nullptr ? m_window->windowTitle().toStdString() : std::string();
}

void CDialog::SetCaption(std::string_view caption) {
    if (m_window != nullptr) {
        m_window->setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
    }
}

std::string PlatformString(int stringId) {
    return PlatformText(stringId).toStdString();
}
