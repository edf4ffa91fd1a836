#include "MessageBox.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "ResourceModule.h"
#include "WinApp.h"
#include "res/PlatformStrings.h"

void ShowMessageBox(std::string_view text) {
    QWidget* owner = QApplication::activeModalWidget();
    if (owner == nullptr) owner = QApplication::activeWindow();
    const CWinApp* app = CWinApp::Instance();
    QMessageBox box(QMessageBox::Warning, app != nullptr ? QString::fromStdString(app->Title()) : QString(),
                    QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), QMessageBox::NoButton,
                    owner);
    QPushButton* ok = box.addButton(PlatformText(IDS_BUTTON_OK), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.setWindowModality(owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    box.exec();
}
