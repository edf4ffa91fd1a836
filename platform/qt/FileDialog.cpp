#include "FileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::optional<std::string> Run(QFileDialog& dialog) {
    // The platform's own dialog, the same on every desktop, so that it speaks the program's language and tests
    // can drive it.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setWindowModality(dialog.parentWidget() != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return dialog.selectedFiles().front().toStdString();
}

QWidget* Owner() {
    QWidget* owner = QApplication::activeModalWidget();
    return owner != nullptr ? owner : QApplication::activeWindow();
}

}  // namespace

std::optional<std::string> AskOpenFileName(std::string_view title, std::string_view filter,
                                           const std::string& folder) {
    QFileDialog dialog(Owner(), ToQt(title), QString::fromStdString(folder), ToQt(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Run(dialog);
}

std::optional<std::string> AskSaveFileName(std::string_view title, std::string_view filter,
                                           const std::string& suggested, std::string_view defaultSuffix) {
    const QFileInfo proposal(QString::fromStdString(suggested));
    QFileDialog dialog(Owner(), ToQt(title), proposal.absolutePath(), ToQt(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(ToQt(defaultSuffix));
    // A name typed without an extension takes that of the filter chosen: "(*.svg)" gives .svg.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& chosen) {
        const qsizetype star = chosen.indexOf(QStringLiteral("(*."));
        if (star < 0) return;
        const qsizetype end = chosen.indexOf(QRegularExpression(QStringLiteral("[ ;)]")), star + 3);
        dialog.setDefaultSuffix(chosen.mid(star + 3, end < 0 ? -1 : end - star - 3));
    });
    dialog.selectFile(proposal.fileName());
    return Run(dialog);
}
