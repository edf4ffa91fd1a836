// The main window's menu bar and design files on the offscreen platform: every menu item by mouse, mnemonic
// and accelerator, designs saved and opened through the real file dialog, broken files and failed saves, the
// caption, the question before unsaved changes are lost, a file to open on start and a dropped file.
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <map>
#include <optional>
#include <utility>

#include "DialogWindow.h"
#include "HelpWindow.h"
#include "VeltrumDlg.h"
#include "resource.h"
#include "support/DialogTesting.h"
#include "support/MainWindowTesting.h"
#include "support/WindowTestCase.h"

namespace {

TestApplication g_application;

QString Caption(CMainDlg& dialog) {
    return dialog.Window()->windowTitle();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

QByteArray DesignWithFlow(const char* flow) {
    return QByteArray(R"({"format": "veltrum-design", "version": 1, "inputs": {"Q": ")") + flow + "\"}}\n";
}

// A file dialog as the user meets it: its title is kept, then it is answered with `path`, or cancelled.
void AnswerThisFileDialog(QWidget* widget, QString* title, std::optional<QString> path) {
    auto* dialog = qobject_cast<QFileDialog*>(widget);
    QVERIFY2(dialog != nullptr, "a file dialog");
    *title = dialog->windowTitle();
    QCOMPARE(dialog->nameFilters(), QStringList{"Veltrum 设计 (*.veltrum)"});
    if (path) {
        // As a user types a name and presses Enter.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        QVERIFY2(name != nullptr, "the file dialog's name field");
        name->setText(*path);
        QTest::keyClick(name, Qt::Key_Return);
    } else {
        dialog->reject();
    }
}

// The next file dialog, answered as above.
void AnswerFileDialog(QString* title, std::optional<QString> path) {
    modal::WhenShown<QFileDialog>([title, path](QWidget* widget) { AnswerThisFileDialog(widget, title, path); });
}

// The unsaved-changes question: its text and buttons are kept, and `answer` given as a user gives it at the
// keyboard: 保存 and 不保存 by their access keys, 取消 by Escape. `next` sets up the answers to what the
// answer opens (a file dialog), once the question is up.
void AnswerQuestion(MessageBoxSeen& seen, const QString& answer, std::function<void()> next = {}) {
    modal::WhenShown<QMessageBox>([&seen, answer, next](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        QVERIFY2(box != nullptr, "a message box");
        seen.shown = true;
        seen.text = box->text();
        seen.title = box->windowTitle();
        // Each button's access key as the box gives it: Alt+S for 保存, Alt+N for 不保存, Escape for 取消.
        const std::pair<QString, QKeySequence> shortcuts[] = {
            {"保存", QKeySequence(Qt::ALT | Qt::Key_S)},
            {"不保存", QKeySequence(Qt::ALT | Qt::Key_N)},
        };
        QAbstractButton* chosen = nullptr;
        for (QAbstractButton* button : box->buttons()) {
            seen.buttons << button->text();
            const QString plain = QString(button->text()).remove(QRegularExpression(R"(\(&.\))"));
            for (const auto& [text, key] : shortcuts) {
                if (text == plain) QCOMPARE(button->shortcut(), key);
            }
            if (plain == "取消") QCOMPARE(box->escapeButton(), button);
            if (plain == answer) chosen = button;
        }
        QVERIFY2(chosen != nullptr, qPrintable(answer));
        if (next) next();
        QTRY_VERIFY(QApplication::activeWindow() == box);  // the access keys are the active window's
        if (answer == "取消") return QTest::keyClick(box, Qt::Key_Escape);
        QTest::keySequence(box, chosen->shortcut());
    });
}

// A menu item by its menu and the start of its text.
QAction* MenuItem(CMainDlg& dialog, const QString& menu, const QString& item) {
    for (QAction* top : WindowOf(dialog).MenuBar()->actions()) {
        if (top->text() != menu) continue;
        for (QAction* action : top->menu()->actions()) {
            if (action->text().startsWith(item)) return action;
        }
    }
    return nullptr;
}

// Chooses a menu item as a user would: with the mouse, with the mnemonics, or with its accelerator.
void Choose(CMainDlg& dialog, const QString& way, const QString& menu, const QString& item, QKeySequence keys) {
    QMenuBar* bar = WindowOf(dialog).MenuBar();
    QAction* top = nullptr;
    for (QAction* action : bar->actions()) {
        if (action->text() == menu) top = action;
    }
    QVERIFY(top != nullptr);
    QAction* target = MenuItem(dialog, menu, item);
    QVERIFY(target != nullptr);
    if (way == "mouse") {
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(top).center());
        QMenu* popup = top->menu();
        QVERIFY(popup->isVisible());
        QTest::mouseClick(popup, Qt::LeftButton, {}, popup->actionGeometry(target).center());
    } else if (way == "mnemonic") {
        const auto mnemonic = [](const QString& text) {
            return text.at(text.indexOf('&') + 1).toUpper().unicode();
        };
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(mnemonic(menu)), Qt::AltModifier);
        QMenu* popup = top->menu();
        QVERIFY(popup->isVisible());
        QTest::keyClick(popup, static_cast<Qt::Key>(mnemonic(target->text())));
    } else {
        QVERIFY(!keys.isEmpty());
        const QKeyCombination key = keys[0];
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
    }
}

}  // namespace

class DesignWindowTest final : public WindowTestCase {
    Q_OBJECT

  private slots:
    void menusHoldTheirItems() {
        CMainDlg dialog;
        QStringList menus;
        RunWith(dialog, [&] {
            for (QAction* top : WindowOf(dialog).MenuBar()->actions()) {
                QStringList items;
                for (QAction* action : top->menu()->actions())
                    items << (action->isSeparator() ? "-" : action->text());
                menus << top->text() + ": " + items.join(" | ");
            }
            dialog.EndDialog(IDCANCEL);
        });
        QCOMPARE(
            menus,
            (QStringList{"文件(&F): 新建设计(&N)\tCtrl+N | 打开设计(&O)...\tCtrl+O | 保存设计(&S)\tCtrl+S | "
                         "设计另存为(&A)...\tCtrl+Shift+S | - | 计算书信息(&I)... | 保存计算书(&E)...\tCtrl+E | "
                         "打印计算书(&P)...\tCtrl+P | - | 导出布置图(&X)... | - | 退出(&Q)",
                         "编辑(&E): 复制计算书(&C)\tCtrl+Shift+C",
                         "查看(&V): 格栅间布置图(&D)...\tCtrl+D | 参数分析(&P)...",
                         "帮助(&H): 使用说明(&H)\tF1 | 关于 Veltrum(&A)..."}));
    }

    void everyItemWorksByMouseMnemonicAndAccelerator_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("way");
        const std::pair<const char*, bool> items[] = {
            {"新建设计", true}, {"打开设计", true}, {"保存设计", true},     {"设计另存为", true},
            {"退出", false},    {"使用说明", true}, {"关于 Veltrum", false}};
        for (const auto& [item, hasAccelerator] : items) {
            for (const char* way : {"mouse", "mnemonic", "accelerator"}) {
                if (QString(way) == "accelerator" && !hasAccelerator) continue;
                QTest::newRow(qPrintable(QString("%1 by %2").arg(item, way))) << QString(item) << QString(way);
            }
        }
    }
    void everyItemWorksByMouseMnemonicAndAccelerator() {
        QFETCH(QString, item);
        QFETCH(QString, way);
        const std::map<QString, std::pair<QString, QKeySequence>> where = {
            {"新建设计", {"文件(&F)", QKeySequence("Ctrl+N")}},
            {"打开设计", {"文件(&F)", QKeySequence("Ctrl+O")}},
            {"保存设计", {"文件(&F)", QKeySequence("Ctrl+S")}},
            {"设计另存为", {"文件(&F)", QKeySequence("Ctrl+Shift+S")}},
            {"退出", {"文件(&F)", QKeySequence()}},
            {"使用说明", {"帮助(&H)", QKeySequence("F1")}},
            {"关于 Veltrum", {"帮助(&H)", QKeySequence()}},
        };
        const QString path = Folder().filePath("item.veltrum");
        Write(path, DesignWithFlow("0.15"));
        CMainDlg dialog;
        QString fileDialogTitle;
        MessageBoxSeen seen;
        QString aboutCaption;
        const int ended = RunWith(dialog, [&] {
            Field(dialog, IDC_FLOW)->setFocus();
            Field(dialog, IDC_FLOW)->setText("0.3");
            const QString saved = Folder().filePath("saved.veltrum");
            // What was typed is asked about before it is replaced or closed, and thrown away here.
            if (item == "新建设计" || item == "退出") AnswerQuestion(seen, "不保存");
            if (item == "打开设计")
                AnswerQuestion(seen, "不保存", [&] { AnswerFileDialog(&fileDialogTitle, path); });
            if (item == "保存设计" || item == "设计另存为") AnswerFileDialog(&fileDialogTitle, saved);
            if (item == "关于 Veltrum") {
                modal::WhenShown([&](QWidget* about) {
                    aboutCaption = about->windowTitle();
                    QTest::keyClick(about, Qt::Key_Escape);
                });
            }
            Choose(dialog, way, where.at(item).first, item, where.at(item).second);
            if (item == "退出") return;
            if (item == "新建设计") QCOMPARE(Field(dialog, IDC_FLOW)->text(), QStringLiteral("0"));
            if (item == "打开设计") {
                QCOMPARE(fileDialogTitle, QStringLiteral("打开设计"));
                QCOMPARE(Field(dialog, IDC_FLOW)->text(), QStringLiteral("0.15"));
                QCOMPARE(Field(dialog, IDC_GAP_COUNT_TAKEN)->text(), QStringLiteral("19"));
            }
            if (item == "保存设计" || item == "设计另存为") {
                QCOMPARE(fileDialogTitle, QStringLiteral("设计另存为"));  // 保存设计 asks the first time
                QVERIFY(Contents(saved).contains(R"("Q": "0.3")"));
                QCOMPARE(Caption(dialog), QStringLiteral(VELTRUM_CAPTION " - saved.veltrum"));
            }
            if (item == "使用说明") {
                QVERIFY(HelpWindow::Current() != nullptr && HelpWindow::Current()->isVisible());
                HelpWindow::Current()->close();
            }
            if (item == "关于 Veltrum") QCOMPARE(aboutCaption, QStringLiteral("关于 Veltrum"));
            dialog.EndDialog(IDOK);
        });
        QCOMPARE(ended, item == "退出" ? IDCANCEL : IDOK);
    }

    void typedTextsSurviveASaveAndAReopen_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shownAfterOpening");
        QTest::newRow("a leading point") << ".5"
                                         << "0.5";
        QTest::newRow("a d exponent") << "1d-3"
                                      << "0.001";
        QTest::newRow("a leading blank") << " 0.38"
                                         << "0.38";
        QTest::newRow("no number") << "abc"
                                   << "abc";
        QTest::newRow("40 characters") << "0.12345678901234567890123456789012345678"
                                       << "0.123456789012346";
    }
    void typedTextsSurviveASaveAndAReopen() {
        QFETCH(QString, typed);
        QFETCH(QString, shownAfterOpening);
        const QString path = Folder().filePath("往返.veltrum");
        CMainDlg first;
        QString title;
        RunWith(first, [&] {
            Field(first, IDC_FLOW)->setText(typed);
            AnswerFileDialog(&title, path);
            QTest::keyClick(Field(first, IDC_FLOW), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
            first.EndDialog(IDOK);
        });
        const QByteArray saved = Contents(path);
        QVERIFY2(saved.contains(QString(R"("Q": "%1")").arg(typed).toUtf8()), saved.constData());

        CMainDlg second;
        second.OpenOnStart(path.toStdString());
        MessageBoxSeen seen;
        if (typed == "abc") ExpectMessageBox(seen);
        RunWith(second, [&] {
            QTRY_COMPARE(Caption(second), QStringLiteral(VELTRUM_CAPTION " - 往返.veltrum"));
            QCOMPARE(Field(second, IDC_FLOW)->text(), shownAfterOpening);
            // Saving again writes what was typed, not what the field shows.
            QTest::keyClick(Field(second, IDC_BAR_GAP), Qt::Key_S, Qt::ControlModifier);
            second.EndDialog(IDOK);
        });
        QCOMPARE(seen.shown, typed == "abc");
        if (seen.shown) QCOMPARE(seen.text, QStringLiteral("请键入一个数。"));
        QCOMPARE(Contents(path), saved);
    }

    void brokenFilesAreReportedAndChangeNothing_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        QTest::newRow("not JSON") << QByteArray("Q = 0.2") << "第 1 行第 1 列：JSON 语法错误";
        QTest::newRow("the wrong format") << QByteArray(R"({"format": "csv", "version": 1})")
                                          << "不是 Veltrum 设计文件（缺少 \"format\": \"veltrum-design\"）";
        QTest::newRow("a later version") << QByteArray(R"({"format": "veltrum-design", "version": 2})")
                                         << "文件版本为 2，本程序只能打开版本 1 的设计文件，请使用较新的 Veltrum";
        QTest::newRow("an input that is no text")
            << QByteArray(R"({"format": "veltrum-design", "version": 1, "inputs": {"V": 1.0}})")
            << "输入“V”应为字符串";
        QTest::newRow("over 1 MB") << QByteArray(1024 * 1024 + 1, ' ') << "文件大于 1 MB，不是设计文件";
        QTest::newRow("nested 100,000 deep") << QByteArray(R"({"format": "veltrum-design", "version": 1, "x": )") +
                                                    QByteArray(100000, '[') + QByteArray(100000, ']') + "}"
                                             << "第 1 行第 112 列：嵌套层数超过 64";
    }
    void brokenFilesAreReportedAndChangeNothing() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = Folder().filePath("broken.veltrum");
        Write(path, bytes);
        CMainDlg dialog;
        MessageBoxSeen question;
        MessageBoxSeen seen;
        RunWith(dialog, [&] {
            Field(dialog, IDC_FLOW)->setText("0.3");
            QString title;
            // What was typed is kept through the question (不保存), the file dialog and the failed opening.
            AnswerQuestion(question, "不保存", [&] {
                modal::WhenShown<QFileDialog>([&](QWidget* open) {
                    ExpectMessageBox(seen);
                    AnswerThisFileDialog(open, &title, path);
                });
            });
            QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_O, Qt::ControlModifier);
            QTRY_VERIFY(seen.shown);
            QCOMPARE(Field(dialog, IDC_FLOW)->text(), QStringLiteral("0.3"));
            QCOMPARE(Field(dialog, IDC_GAP_COUNT)->text(), QStringLiteral("0"));
            QCOMPARE(Caption(dialog), QStringLiteral(VELTRUM_CAPTION));
            dialog.EndDialog(IDOK);
        });
        QCOMPARE(seen.text, QStringLiteral("无法打开设计文件“%1”：%2").arg(path, reason));
        QCOMPARE(seen.title, QStringLiteral("design_window_tests"));
    }

    void aMissingFileOnStartIsReported() {
        const QString path = Folder().filePath("不在.veltrum");
        CMainDlg dialog;
        dialog.OpenOnStart(path.toStdString());
        MessageBoxSeen seen;
        ExpectMessageBox(seen);
        RunWith(dialog, [&] {
            QTRY_VERIFY(seen.shown);
            QCOMPARE(Caption(dialog), QStringLiteral(VELTRUM_CAPTION));
            dialog.EndDialog(IDOK);
        });
        QCOMPARE(seen.text, QStringLiteral("无法打开设计文件“%1”：文件不存在").arg(path));
    }

    void failedSavesAreReportedAndChangeNothing_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<QString>("reason");
        QTest::newRow("the file's folder is gone") << "folder gone"
                                                   << "文件夹“%1”不存在";
        QTest::newRow("a folder in the file's place") << "folder in place"
                                                      << "这是一个文件夹，不是文件";
    }
    void failedSavesAreReportedAndChangeNothing() {
        QFETCH(QString, what);
        QFETCH(QString, reason);
        QVERIFY(QDir(Folder().path()).mkdir("project"));
        const QString folder = Folder().filePath("project");
        const QString path = folder + "/design.veltrum";
        Write(path, DesignWithFlow("0.2"));
        CMainDlg dialog;
        dialog.OpenOnStart(path.toStdString());
        MessageBoxSeen seen;
        RunWith(dialog, [&] {
            QTRY_COMPARE(Field(dialog, IDC_FLOW)->text(), QStringLiteral("0.2"));
            Field(dialog, IDC_FLOW)->setText("0.25");
            QCOMPARE(Caption(dialog), QStringLiteral(VELTRUM_CAPTION " - design.veltrum*"));
            QVERIFY(QDir(folder).removeRecursively());
            if (what == "folder in place") QVERIFY(QDir().mkpath(path));
            ExpectMessageBox(seen);
            QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_S, Qt::ControlModifier);
            QVERIFY(seen.shown);
            QCOMPARE(Field(dialog, IDC_FLOW)->text(), QStringLiteral("0.25"));
            QCOMPARE(Caption(dialog), QStringLiteral(VELTRUM_CAPTION " - design.veltrum*"));
            dialog.EndDialog(IDOK);
        });
        QCOMPARE(seen.text, QStringLiteral("无法保存设计文件“%1”：%2").arg(path, reason.arg(folder)));
        QVERIFY(!QFileInfo(path).isFile());
        QCOMPARE(QDir(Folder().path()).entryList(QDir::Files), QStringList{});  // nothing partial left
    }

    void aFolderThatRefusesTheFileIsReported() {
        // /proc takes no new files, not even from root: as a read-only folder, on every machine.
        const QString path = QStringLiteral("/proc/1/设计.veltrum");
        CMainDlg dialog;
        MessageBoxSeen seen;
        RunWith(dialog, [&] {
            Field(dialog, IDC_FLOW)->setText("0.3");
            QString title;
            AnswerFileDialog(&title, path);
            modal::WhenShown([&](QWidget*) { ExpectMessageBox(seen); }, nullptr);
            QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_S, Qt::ControlModifier);
            QTRY_VERIFY(seen.shown);
            QCOMPARE(Caption(dialog), QStringLiteral(VELTRUM_CAPTION));
            QCOMPARE(Field(dialog, IDC_FLOW)->text(), QStringLiteral("0.3"));
            dialog.EndDialog(IDOK);
        });
        QVERIFY2(seen.text.startsWith(QStringLiteral("无法保存设计文件“%1”：").arg(path)), qPrintable(seen.text));
        QVERIFY(!QFileInfo::exists(path));
    }

    void captionNamesTheFileAndMarksChanges() {
        const QString path = Folder().filePath("细格栅.veltrum");
        Write(path, DesignWithFlow(".2"));
        CMainDlg dialog;
        QStringList captions;
        RunWith(dialog, [&] {
            captions << Caption(dialog);
            QString title;
            AnswerFileDialog(&title, path);
            QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_O, Qt::ControlModifier);
            captions << Caption(dialog);  // ".2" shows as 0.2 after the calculation: no change
            Field(dialog, IDC_FLOW)->setText("0.3");
            captions << Caption(dialog);
            Field(dialog, IDC_FLOW)->setText("0.2");  // back to what the file says
            captions << Caption(dialog);
            QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_N, Qt::ControlModifier);
            captions << Caption(dialog);
            dialog.EndDialog(IDOK);
        });
        QCOMPARE(captions, (QStringList{VELTRUM_CAPTION, VELTRUM_CAPTION " - 细格栅.veltrum",
                                        VELTRUM_CAPTION " - 细格栅.veltrum*", VELTRUM_CAPTION " - 细格栅.veltrum",
                                        VELTRUM_CAPTION}));
    }

    void unsavedChangesAreAskedAbout_data() {
        QTest::addColumn<QString>("road");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("untitled");
        for (const bool untitled : {false, true}) {
            for (const char* road : {"Escape", "close box", "退出", "新建设计", "打开设计"}) {
                for (const char* answer : {"保存", "不保存", "取消"}) {
                    QTest::newRow(qPrintable(QString("%1%2, %3").arg(untitled ? "untitled, " : "", road, answer)))
                        << QString(road) << QString(answer) << untitled;
                }
            }
        }
    }
    void unsavedChangesAreAskedAbout() {
        QFETCH(QString, road);
        QFETCH(QString, answer);
        QFETCH(bool, untitled);
        // A design typed over the defaults is asked about like a changed file; saving it asks for a name.
        const QString path = Folder().filePath("a.veltrum");
        if (!untitled) Write(path, DesignWithFlow("0.2"));
        CMainDlg dialog;
        if (!untitled) dialog.OpenOnStart(path.toStdString());
        MessageBoxSeen seen;
        bool stillOpen = false;
        QString shownAfter;
        QString saveTitle;
        const int ended = RunWith(dialog, [&] {
            if (!untitled) QTRY_COMPARE(Field(dialog, IDC_FLOW)->text(), QStringLiteral("0.2"));
            Field(dialog, IDC_FLOW)->setText("0.35");
            QString title;
            // 保存 asks an untitled design for its name; 打开设计 then asks for the file to open.
            const bool named = untitled && answer == "保存";
            const bool opens = road == "打开设计" && answer != "取消";
            AnswerQuestion(seen, answer, [&] {
                if (named) {
                    modal::WhenShown<QFileDialog>([&](QWidget* save) {
                        if (opens) AnswerFileDialog(&title, std::nullopt);  // once the name is given
                        AnswerThisFileDialog(save, &saveTitle, path);
                    });
                } else if (opens) {
                    AnswerFileDialog(&title, std::nullopt);
                }
            });
            if (road == "Escape") QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_Escape);
            if (road == "close box") dialog.Window()->close();
            if (road == "退出") MenuItem(dialog, "文件(&F)", "退出")->trigger();
            if (road == "新建设计") QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_N, Qt::ControlModifier);
            if (road == "打开设计") QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_O, Qt::ControlModifier);
            if (dialog.HasWindow() && dialog.Window()->isVisible()) {
                stillOpen = true;
                shownAfter = Field(dialog, IDC_FLOW)->text();
                dialog.EndDialog(IDOK);
            }
        });
        QVERIFY(seen.shown);
        QCOMPARE(seen.text,
                 QStringLiteral("设计已修改，是否保存对“%1”的修改？").arg(untitled ? "未命名设计" : "a.veltrum"));
        seen.buttons.sort();  // laid out in the desktop's order
        QCOMPARE(seen.buttons, (QStringList{"不保存(&N)", "保存(&S)", "取消"}));
        QCOMPARE(seen.title, QStringLiteral("design_window_tests"));
        if (untitled) QCOMPARE(saveTitle, answer == "保存" ? QStringLiteral("设计另存为") : QString());
        QCOMPARE(Contents(path).contains(R"("Q": "0.35")"), answer == "保存");
        const bool closes = road == "Escape" || road == "close box" || road == "退出";
        if (answer == "取消" || !closes) {
            QVERIFY(stillOpen);
            const bool replaced = road == "新建设计" && answer != "取消";
            QCOMPARE(shownAfter, replaced ? QStringLiteral("0") : QStringLiteral("0.35"));
        } else {
            QCOMPARE(ended, IDCANCEL);
        }
    }

    void anUntouchedWindowClosesAtOnce() {
        CMainDlg dialog;
        MessageBoxSeen seen;
        const int ended = RunWith(dialog, [&] {
            // Calculate rewrites the fields in canonical form: still nothing typed.
            QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_Return);
            Field(dialog, IDC_FLOW)->setText("0.35");
            Field(dialog, IDC_FLOW)->setText("0");  // typed, and typed back
            ExpectMessageBox(seen);
            QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_Escape);
        });
        QCOMPARE(ended, IDCANCEL);
        QVERIFY(!seen.shown);
    }

    void aDroppedDesignFileOpens() {
        const QString path = Folder().filePath("dropped.veltrum");
        Write(path, DesignWithFlow("0.1"));
        CMainDlg dialog;
        RunWith(dialog, [&] {
            // As the window system delivers a drop over the sketch: to the window, the nearest that takes drops.
            const auto drop = [&](const QString& file) {
                QMimeData data;
                data.setUrls({QUrl::fromLocalFile(file)});
                QDragEnterEvent enter(QPoint(500, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(dialog.Window(), &enter);
                QVERIFY(enter.isAccepted());
                QDropEvent event(QPointF(500, 100), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(dialog.Window(), &event);
            };
            drop(Folder().filePath("notes.txt"));
            QCOMPARE(Caption(dialog), QStringLiteral(VELTRUM_CAPTION));
            drop(path);
            QCOMPARE(Caption(dialog), QStringLiteral(VELTRUM_CAPTION " - dropped.veltrum"));
            QCOMPARE(Field(dialog, IDC_GAP_COUNT_TAKEN)->text(), QStringLiteral("13"));
            dialog.EndDialog(IDOK);
        });
    }
};

int main(int argc, char** argv) {
    DesignWindowTest test;
    return RunWindowTests(argc, argv, g_application, test);
}

#include "DesignWindowTest.moc"
