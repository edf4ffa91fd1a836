#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ResourceModule.h"
#include "WinApp.h"
#include "res/PlatformStrings.h"

namespace {

// A box with the exclamation icon, titled with the application's title and owned by the active window.
class AppMessageBox final : public QMessageBox {
  public:
    explicit AppMessageBox(std::string_view text) : QMessageBox(Owner()) {
        const CWinApp* app = CWinApp::Instance();
        setIcon(QMessageBox::Warning);
        setWindowTitle(app != nullptr ? QString::fromStdString(app->Title()) : QString());
        setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
        setWindowModality(parentWidget() != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    }

  private:
    static QWidget* Owner() {
        QWidget* owner = QApplication::activeModalWidget();
        return owner != nullptr ? owner : QApplication::activeWindow();
    }
};

}  // namespace

void ShowMessageBox(std::string_view text) {
    AppMessageBox box(text);
    QPushButton* ok = box.addButton(PlatformText(IDS_BUTTON_OK), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
}

SaveChoice AskToSaveChanges(std::string_view question) {
    AppMessageBox box(question);
    QPushButton* save = box.addButton(PlatformText(IDS_BUTTON_SAVE), QMessageBox::AcceptRole);
    QPushButton* discard = box.addButton(PlatformText(IDS_BUTTON_DONT_SAVE), QMessageBox::DestructiveRole);
    QPushButton* cancel = box.addButton(PlatformText(IDS_BUTTON_CANCEL), QMessageBox::RejectRole);
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return SaveChoice::Save;
    if (box.clickedButton() == discard) return SaveChoice::Discard;
    return SaveChoice::Cancel;
}
