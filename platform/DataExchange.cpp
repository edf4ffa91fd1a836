#include "DataExchange.h"

#include <QLineEdit>
#include <cstdio>

#include "Dialog.h"
#include "DialogWindow.h"
#include "MessageBox.h"
#include "ResourceModule.h"
#include "res/PlatformStrings.h"

namespace {

QLineEdit* Field(CDialog& dialog, int controlId) {
    auto* field = qobject_cast<QLineEdit*>(
        dialog.Widget() != nullptr ? static_cast<DialogWindow*>(dialog.Widget())->Control(controlId) : nullptr);
    if (field == nullptr) std::fprintf(stderr, "dialog %d has no field %d\n", dialog.TemplateId(), controlId);
    return field;
}

}  // namespace

std::optional<std::string> DataExchange::FieldText(int controlId) {
    if (m_failed) return std::nullopt;
    QLineEdit* field = Field(m_dialog, controlId);
    if (field == nullptr) {
        m_failed = true;
        return std::nullopt;
    }
    return field->text().toStdString();
}

void DataExchange::SetFieldText(int controlId, std::string_view text) {
    if (m_failed) return;
    QLineEdit* field = Field(m_dialog, controlId);
    if (field == nullptr) return;
    const QString qtext = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (field->text() == qtext) return;
    field->setText(qtext);
    field->setCursorPosition(0);  // as the platform sets a text: the caret, and the view, at its start
}

void DataExchange::RejectNumber(int controlId) {
    if (m_failed) return;
    m_failed = true;
    ShowMessageBox(PlatformText(IDS_NOT_A_NUMBER).toStdString());
    if (QLineEdit* field = Field(m_dialog, controlId)) {
        field->setFocus(Qt::OtherFocusReason);
        field->selectAll();
    }
}
