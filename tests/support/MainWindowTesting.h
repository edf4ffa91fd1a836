#pragma once

// What the main window's tests share: its controls by id, its menu items by text, a window it opened by its
// title, the answer to a save dialog as a user types it, a file's bytes and a real reader run on a file.

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QTest>

#include "DialogWindow.h"
#include "VeltrumDlg.h"
#include "support/ModalDriver.h"

inline DialogWindow& WindowOf(CDialog& dialog) {
    return *dialog.Window();
}

inline QLineEdit* Field(CDialog& dialog, int id) {
    return qobject_cast<QLineEdit*>(WindowOf(dialog).Control(id));
}

// The window the main window opened (the drawing, the study) with this title, while it is shown; null otherwise.
inline DialogWindow* ShownWindow(const QString& title) {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->windowTitle() == title) return qobject_cast<DialogWindow*>(widget);
    }
    return nullptr;
}

// A file's bytes, or "(no file)".
inline QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// Chooses a menu item by the start of its text, as a click on it does.
inline void TriggerMenuItem(CMainDlg& dialog, const QString& item) {
    for (QAction* top : WindowOf(dialog).MenuBar()->actions()) {
        for (QAction* action : top->menu()->actions()) {
            if (action->text().startsWith(item)) return action->trigger();
        }
    }
    QFAIL(qPrintable("no menu item " + item));
}

// The next save dialog: its title, filters and proposed name are kept, then it is answered with `path` as a
// user types it and presses Enter.
struct FileDialogSeen {
    bool shown = false;
    QString title;
    QStringList filters;
    QString proposed;  // the full path the dialog proposes
};
inline void AnswerSaveDialog(FileDialogSeen& seen, const QString& path) {
    modal::WhenShown([&seen, path](QWidget* widget) {
        auto* dialog = qobject_cast<QFileDialog*>(widget);
        QVERIFY2(dialog != nullptr, "a file dialog");
        seen.shown = true;
        seen.title = dialog->windowTitle();
        seen.filters = dialog->nameFilters();
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY2(name != nullptr, "the file dialog's name field");
        seen.proposed = dialog->directory().filePath(name->text());
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    });
}

// A reader's standard output, or "FAILED: " and its error; a reader that has not ended in five minutes (a
// limit that only ends one that hangs) has failed.
inline QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(300000) || process.exitCode() != 0) {
        return "FAILED: " + QString::fromUtf8(process.readAllStandardError());
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}
