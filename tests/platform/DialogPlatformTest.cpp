// The dialog platform on Qt's offscreen platform, with a sample resource script of its own: dialogs built from
// templates, the dialog manager's keys, the window menu, data exchange and its failure, help, message boxes.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QTest>
#include <QUrl>
#include <functional>
#include <string>
#include <vector>

#include "Controls.h"
#include "Dialog.h"
#include "DialogUnits.h"
#include "DialogWindow.h"
#include "MessageBox.h"
#include "PaintContext.h"
#include "ResourceModule.h"
#include "SampleDialog.h"
#include "WinApp.h"
#include "res/ids.h"
#include "support/DialogTesting.h"

namespace {

TestApplication g_application;

class OwnedDialog final : public CDialog {
  public:
    explicit OwnedDialog(CDialog* parent) : CDialog(IDD_OWNED, parent) {}
};

// A window with a menu bar: records the commands, edit changes and dropped files that reach it.
class MenuDialog final : public CDialog {
  public:
    MenuDialog() : CDialog(IDD_MENUS) {}
    std::vector<unsigned> commands;
    std::vector<unsigned> changedFields;
    std::vector<std::string> dropped;

  protected:
    const MessageMapBase* GetMessageMap() const override {
        static const auto map = MessageMap<MenuDialog>()
                                    .OnCommand(IDM_RUN, &MenuDialog::OnRun)
                                    .OnCommand(IDM_END, &MenuDialog::OnEnd)
                                    .OnCommand(IDM_COPY_ALL, &MenuDialog::OnCopyAll)
                                    .OnCommand(IDM_NEVER, &MenuDialog::OnNever)
                                    .OnCommand(IDM_HELP_ITEM, &MenuDialog::OnHelpItem)
                                    .OnEditChanged(&MenuDialog::OnEditChanged)
                                    .OnDropFiles(&MenuDialog::OnDropFiles);
        return &map;
    }

  private:
    void OnRun() { commands.push_back(IDM_RUN); }
    void OnEnd() { commands.push_back(IDM_END); }
    void OnCopyAll() { commands.push_back(IDM_COPY_ALL); }
    void OnNever() { commands.push_back(IDM_NEVER); }
    void OnHelpItem() { commands.push_back(IDM_HELP_ITEM); }
    void OnEditChanged(unsigned id) { changedFields.push_back(id); }
    void OnDropFiles(const std::vector<std::string>& files) { dropped = files; }
};

DialogWindow& WindowOf(CDialog& dialog) {
    return *dialog.Window();
}

template <typename Widget = QWidget>
Widget* ControlOf(CDialog& dialog, int id) {
    return qobject_cast<Widget*>(WindowOf(dialog).Control(id));
}

}  // namespace

class DialogPlatformTest final : public QObject {
    Q_OBJECT

  private slots:
    void init() { m_guard.Start(); }
    void cleanup() { m_guard.Stop(); }

    void mulDivRoundsHalvesAwayFromZero_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<int>("expected");
        QTest::newRow("exact") << 8 << 7 << 4 << 14;
        QTest::newRow("below half") << 7 << 13 << 8 << 11;   // 11.375
        QTest::newRow("half") << 50 << 7 << 4 << 88;         // 87.5
        QTest::newRow("above half") << 14 << 13 << 8 << 23;  // 22.75
        QTest::newRow("negative half") << -50 << 7 << 4 << -88;
        QTest::newRow("negative denominator") << 50 << 7 << -4 << -88;
    }
    void mulDivRoundsHalvesAwayFromZero() {
        QFETCH(int, number);
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(int, expected);
        QCOMPARE(MulDiv(number, numerator, denominator), expected);
    }

    void songFacesFallBackToInstalledSongFonts_data() {
        QTest::addColumn<QString>("face");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("expected");
        const QString uming = QStringLiteral("AR PL UMing CN");
        const QString noto = QStringLiteral("Noto Serif CJK SC");
        QTest::newRow("NSimSun present") << "新宋体" << QStringList{"新宋体", uming} << "新宋体";
        QTest::newRow("NSimSun absent") << "新宋体" << QStringList{uming, noto} << uming;
        QTest::newRow("SimSun absent") << "宋体" << QStringList{uming, noto} << uming;
        QTest::newRow("only Noto") << "宋体" << QStringList{noto} << noto;
        QTest::newRow("no Song font at all") << "宋体" << QStringList{"DejaVu Sans"} << "宋体";
        QTest::newRow("other faces do not fall back") << "Tahoma" << QStringList{uming} << "Tahoma";
    }
    void songFacesFallBackToInstalledSongFonts() {
        QFETCH(QString, face);
        QFETCH(QStringList, installed);
        QFETCH(QString, expected);
        QCOMPARE(ResolveFontFamily(face, [&](const QString& family) { return installed.contains(family); }),
                 expected);
    }

    void baseUnitsFollowTheTemplateFont_data() {
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QString>("face");
        QTest::addColumn<int>("baseX");
        QTest::addColumn<int>("baseY");
        // AR PL UMing stands in for both Song faces; its Latin letters are half the em.
        QTest::newRow("新宋体 10") << 10 << "新宋体" << 7 << 13;
        QTest::newRow("宋体 9") << 9 << "宋体" << 6 << 12;
    }
    void baseUnitsFollowTheTemplateFont() {
        QFETCH(int, pointSize);
        QFETCH(QString, face);
        QFETCH(int, baseX);
        QFETCH(int, baseY);
        const QFont font = TemplateFont(FontTemplate{pointSize, face.toStdString()});
        QCOMPARE(font.family(), QStringLiteral("AR PL UMing CN"));
        QCOMPARE(font.pixelSize(), MulDiv(pointSize, 96, 72));
        const BaseUnits units = MeasureBaseUnits(font);
        QCOMPARE(units.x, baseX);
        QCOMPARE(units.y, baseY);
    }

    void controlsSitWhereTheTemplatePutsThem_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("pixels");
        // Base units 7 x 13: x * 7 / 4 and y * 13 / 8, rounded.
        QTest::newRow("edit") << int(IDC_FIRST) << "QLineEdit" << QRect(105, 11, 88, 23);
        QTest::newRow("read-only edit") << int(IDC_RESULT) << "QLineEdit" << QRect(266, 33, 105, 23);
        QTest::newRow("push button") << int(IDC_RUN) << "QPushButton" << QRect(14, 154, 88, 23);
    }
    void controlsSitWhereTheTemplatePutsThem() {
        QFETCH(int, id);
        QFETCH(QString, kind);
        QFETCH(QRect, pixels);
        SampleDialog dialog;
        RunWith(dialog, [&] {
            QWidget* control = WindowOf(dialog).Control(id);
            QVERIFY(control != nullptr);
            QVERIFY(control->inherits(kind.toLatin1()));
            QCOMPARE(control->geometry(), pixels);
            dialog.EndDialog(IDOK);
        });
    }

    void everyControlKindIsBuilt() {
        SampleDialog dialog;
        RunWith(dialog, [&] {
            DialogWindow& window = WindowOf(dialog);
            QCOMPARE(window.size(), QSize(420, 195));
            QCOMPARE(window.windowTitle(), QStringLiteral("样例对话框"));
            QCOMPARE(window.font().family(), QStringLiteral("AR PL UMing CN"));
            // Fixed size, no minimize or maximize box, its own taskbar entry (a window, not a dialog).
            QCOMPARE(window.minimumSize(), window.maximumSize());
            QVERIFY(!(window.windowFlags() & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(window.windowFlags() & Qt::WindowMaximizeButtonHint));
            QVERIFY(window.windowFlags() & Qt::WindowCloseButtonHint);
            QCOMPARE(window.windowType(), Qt::Window);

            QVERIFY(ControlOf<QLineEdit>(dialog, IDC_RESULT)->isReadOnly());
            QVERIFY(!ControlOf<QLineEdit>(dialog, IDC_FIRST)->isReadOnly());
            QVERIFY(ControlOf<QLineEdit>(dialog, IDC_FIRST)->hasFrame());

            const auto labels = window.findChildren<QLabel*>();
            QStringList texts;
            for (const QLabel* label : labels) texts << label->text();
            QVERIFY(texts.contains(QStringLiteral("A && B")));  // shown as typed: no buddy, no prefix rule
            QVERIFY(texts.contains(QStringLiteral("第一个（Ａ）")));
            for (const QLabel* label : labels) QCOMPARE(label->alignment(), Qt::AlignLeft | Qt::AlignTop);

            const auto groups = window.findChildren<GroupBoxControl*>();
            QCOMPARE(groups.size(), 1);
            QCOMPARE(groups.front()->Title(), QStringLiteral("结果"));
            QCOMPARE(groups.front()->geometry(), QRect(210, 8, 193, 65));

            auto* picture = window.findChild<PictureControl*>();
            QVERIFY(picture != nullptr);
            QCOMPARE(picture->geometry(), QRect(210, 81, 105, 65));
            QCOMPARE(picture->ImageRect(), QRect(22, 17, 60, 30));  // unscaled, centred
            const QImage shown = picture->grab().toImage();
            QCOMPARE(shown.pixelColor(0, 0), QColor(0xFC, 0xFC, 0xFC));  // filled with the top-left colour
            QCOMPARE(shown.pixelColor(22 + 55, 17 + 2), QColor(0xFF, 0x00, 0x00));  // the image's red corner

            const auto* icon = window.findChild<IconControl*>();
            QVERIFY(icon != nullptr);
            QCOMPARE(icon->geometry(), QRect(333, 89, 32, 32));  // at the standard icon size, not 20 x 20 units
            QVERIFY(window.windowIcon().availableSizes().contains(QSize(32, 32)));
            dialog.EndDialog(IDOK);
        });
    }

    void fieldsAreNamedByTheirLabels() {
        SampleDialog dialog;
        RunWith(dialog, [&] {
            QCOMPARE(ControlOf(dialog, IDC_FIRST)->accessibleName(), QStringLiteral("第一个（Ａ）"));
            QCOMPARE(ControlOf(dialog, IDC_SECOND)->accessibleName(), QStringLiteral("第二个"));
            QCOMPARE(ControlOf(dialog, IDC_RESULT)->accessibleName(), QStringLiteral("结果="));
            QCOMPARE(ControlOf(dialog, IDC_RUN)->accessibleName(), QStringLiteral("运行"));
            QAccessibleInterface* field = QAccessible::queryAccessibleInterface(ControlOf(dialog, IDC_FIRST));
            QVERIFY(field != nullptr);
            QCOMPARE(field->text(QAccessible::Name), QStringLiteral("第一个（Ａ）"));
            dialog.EndDialog(IDOK);
        });
    }

    void tabOrderIsTemplateOrder() {
        SampleDialog dialog;
        RunWith(dialog, [&] {
            QCOMPARE(QApplication::focusWidget(), ControlOf(dialog, IDC_FIRST));
            QCOMPARE(ControlOf<QLineEdit>(dialog, IDC_FIRST)->selectedText(), QStringLiteral("1"));
            const int expected[] = {IDC_SECOND, IDC_RUN, IDC_RESULT, IDC_FIRST};
            for (int id : expected) {
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QCOMPARE(QApplication::focusWidget(), ControlOf(dialog, id));
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget(), ControlOf(dialog, IDC_RESULT));
            dialog.EndDialog(IDOK);
        });
    }

    void enterActsAsOkAndEscapeAsCancel_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("result");
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier) << IDOK;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << IDOK;
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier) << IDCANCEL;
        QTest::newRow("Alt+F4") << int(Qt::Key_F4) << int(Qt::AltModifier) << IDCANCEL;
    }
    void enterActsAsOkAndEscapeAsCancel() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, result);
        SampleDialog dialog;
        const int ended = RunWith(dialog, [&] {
            ControlOf<QLineEdit>(dialog, IDC_FIRST)->setText(QStringLiteral("typed"));
            QTest::keyClick(ControlOf(dialog, IDC_FIRST), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        });
        QCOMPARE(ended, result);
        // OK reads the fields before it ends the dialog; Cancel does not.
        QCOMPARE(dialog.first, result == IDOK ? std::string("typed") : std::string("1"));
        if (key == Qt::Key_F4) QCOMPARE(dialog.windowMenuCommands, std::vector<unsigned>{kWindowMenuClose});
    }

    void closeBoxClosesThroughTheWindowMenu() {
        SampleDialog dialog;
        const int ended = RunWith(dialog, [&] { WindowOf(dialog).close(); });
        QCOMPARE(ended, IDCANCEL);
        QCOMPARE(dialog.windowMenuCommands, std::vector<unsigned>{kWindowMenuClose});
    }

    void enterOrSpacePressesAFocusedButton_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }
    void enterOrSpacePressesAFocusedButton() {
        QFETCH(int, key);
        SampleDialog dialog;
        RunWith(dialog, [&] {
            QWidget* button = ControlOf(dialog, IDC_RUN);
            button->setFocus();
            QTest::keyClick(button, Qt::Key(key));
            QCOMPARE(dialog.runs, 1);
            QVERIFY(WindowOf(dialog).isVisible());  // the button's command, not OK
            QTest::mouseClick(button, Qt::LeftButton);
            QCOMPARE(dialog.runs, 2);
            dialog.EndDialog(IDOK);
        });
    }

    void enterInAnOwnedDialogPressesItsDefaultButton() {
        SampleDialog owner;
        int ownedResult = 0;
        RunWith(owner, [&] {
            OwnedDialog owned(&owner);
            modal::WhenShown([&](QWidget* window) {
                QCOMPARE(window->parentWidget(), owner.Window());  // kept above its owner
                QCOMPARE(window->windowModality(), Qt::WindowModal);
                QCOMPARE(window->windowType(), Qt::Dialog);
                const QPoint offCentre =
                    window->frameGeometry().center() - owner.Window()->frameGeometry().center();
                QVERIFY2(offCentre.manhattanLength() <= 2, "centred over the owner, to a pixel");
                QCOMPARE(window->size(), QSize(150, 60));  // 宋体 9: base units 6 x 12
                QTest::keyClick(window, Qt::Key_Return);
            });
            ownedResult = owned.DoModal();
            owner.EndDialog(IDOK);
        });
        QCOMPARE(ownedResult, IDOK);
    }

    void f1AsksForHelpAndReportsTheMissingFile() {
        SampleDialog dialog;
        MessageBoxSeen seen;
        RunWith(dialog, [&] {
            ExpectMessageBox(seen);
            QTest::keyClick(ControlOf(dialog, IDC_FIRST), Qt::Key_F1);
            dialog.EndDialog(IDOK);
        });
        QCOMPARE(seen.text, QStringLiteral("启动帮助失败。"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.title, QStringLiteral("platform_tests"));
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("确定")});
    }

    void f1WithAModifierDoesNothing() {
        SampleDialog dialog;
        RunWith(dialog, [&] {
            QWidget* before = QApplication::activeModalWidget();
            QTest::keyClick(ControlOf(dialog, IDC_FIRST), Qt::Key_F1, Qt::ShiftModifier);
            QTest::keyClick(ControlOf(dialog, IDC_FIRST), Qt::Key_F1, Qt::ControlModifier);
            QCOMPARE(QApplication::activeModalWidget(), before);
            dialog.EndDialog(IDOK);
        });
    }

    void windowMenuOpensWithAltSpaceAndRightClick_data() {
        QTest::addColumn<bool>("rightClick");
        QTest::newRow("Alt+Space") << false;
        QTest::newRow("right-click on the background") << true;
    }
    void windowMenuOpensWithAltSpaceAndRightClick() {
        QFETCH(bool, rightClick);
        SampleDialog dialog;
        RunWith(dialog, [&] {
            DialogWindow& window = WindowOf(dialog);
            const QPoint click(300, 170);  // no control there
            QPoint expectedAt = window.mapToGlobal(QPoint(0, 0));
            QTimer::singleShot(0, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu != nullptr);
                QCOMPARE(menu->pos(), expectedAt);
                QStringList items;
                for (const QAction* action : menu->actions())
                    items << (action->isSeparator() ? "-" : action->text());
                QCOMPARE(items, (QStringList{"关闭(&C)\tAlt+F4", "-", "关于样例(&A)..."}));
                menu->actions().back()->trigger();
                menu->close();
            });
            if (rightClick) {
                expectedAt = window.mapToGlobal(click);
                QContextMenuEvent event(QContextMenuEvent::Mouse, click, window.mapToGlobal(click));
                QApplication::sendEvent(&window, &event);
            } else {
                QTest::keyClick(ControlOf(dialog, IDC_FIRST), Qt::Key_Space, Qt::AltModifier);
            }
            QCOMPARE(dialog.windowMenuCommands, std::vector<unsigned>{IDM_SAMPLE_ITEM});
            QCOMPARE(ControlOf<QLineEdit>(dialog, IDC_FIRST)->text(), QStringLiteral("1"));  // no space typed
            dialog.EndDialog(IDOK);
        });
    }

    void windowMenuCloseItemEndsTheDialog() {
        SampleDialog dialog;
        const int ended = RunWith(dialog, [&] {
            QTimer::singleShot(0, [] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu != nullptr);
                menu->actions().front()->trigger();
                menu->close();
            });
            WindowOf(dialog).OpenWindowMenu(QPoint(0, 0));
        });
        QCOMPARE(ended, IDCANCEL);
        QCOMPARE(dialog.windowMenuCommands, std::vector<unsigned>{kWindowMenuClose});
    }

    void failedPassTellsFocusesSelectsAndStops() {
        SampleDialog dialog;
        MessageBoxSeen seen;
        bool passed = true;
        RunWith(dialog, [&] {
            ControlOf<QLineEdit>(dialog, IDC_FIRST)->setText(QStringLiteral("bad"));
            ControlOf<QLineEdit>(dialog, IDC_SECOND)->setText(QStringLiteral("changed"));
            ControlOf(dialog, IDC_SECOND)->setFocus();
            ExpectMessageBox(seen);
            passed = dialog.UpdateData(true);
            QCOMPARE(WindowOf(dialog).focusWidget(), ControlOf(dialog, IDC_FIRST));
            QCOMPARE(ControlOf<QLineEdit>(dialog, IDC_FIRST)->selectedText(), QStringLiteral("bad"));
            dialog.EndDialog(IDCANCEL);
        });
        QVERIFY(!passed);
        QCOMPARE(seen.text, QStringLiteral("请键入一个数。"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.title, QStringLiteral("platform_tests"));
        QCOMPARE(seen.buttons, QStringList{QStringLiteral("确定")});
        QCOMPARE(dialog.fieldsRead, std::vector<int>{IDC_FIRST});  // the later field was not read
        QCOMPARE(dialog.second, std::string("2"));
    }

    void enterWithARejectedFieldKeepsTheDialogOpen() {
        SampleDialog dialog;
        MessageBoxSeen seen;
        const int ended = RunWith(dialog, [&] {
            ControlOf<QLineEdit>(dialog, IDC_SECOND)->setText(QStringLiteral("bad"));
            ExpectMessageBox(seen);
            QTest::keyClick(ControlOf(dialog, IDC_FIRST), Qt::Key_Return);
            QVERIFY(WindowOf(dialog).isVisible());
            QCOMPARE(WindowOf(dialog).focusWidget(), ControlOf(dialog, IDC_SECOND));
            dialog.EndDialog(IDCANCEL);
        });
        QCOMPARE(ended, IDCANCEL);
        QCOMPARE(seen.text, QStringLiteral("请键入一个数。"));
    }

    void writingSetsOnlyTextsThatDiffer() {
        SampleDialog dialog;
        RunWith(dialog, [&] {
            auto* field = ControlOf<QLineEdit>(dialog, IDC_FIRST);
            field->setCursorPosition(0);
            QSignalSpy changes(field, &QLineEdit::textChanged);
            dialog.UpdateData(false);  // "1" is already there
            QCOMPARE(changes.count(), 0);
            QCOMPARE(field->cursorPosition(), 0);
            dialog.first = "42";
            dialog.UpdateData(false);
            QCOMPARE(changes.count(), 1);
            QCOMPARE(field->text(), QStringLiteral("42"));
            dialog.EndDialog(IDOK);
        });
    }

    void minimizedWindowIsPaintedByItsHandler() {
        SampleDialog dialog;
        RunWith(dialog, [&] {
            DialogWindow& window = WindowOf(dialog);
            window.setWindowState(Qt::WindowMinimized);
            QImage painted(window.size(), QImage::Format_ARGB32);
            painted.fill(Qt::white);
            window.render(&painted);
            QVERIFY(dialog.minimizedPaints > 0);
            QCOMPARE(painted.pixelColor(10, 10), QColor(Qt::black));  // the icon's black square at 0, 0
            window.setWindowState(Qt::WindowNoState);
            dialog.EndDialog(IDOK);
        });
    }

    void editMenuSpeaksChinese() {
        SampleDialog dialog;
        RunWith(dialog, [&] {
            QStringList items;
            QTimer::singleShot(0, [&] {
                auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(menu != nullptr);
                for (const QAction* action : menu->actions()) {
                    if (!action->isSeparator()) items << action->text();
                }
                menu->close();
            });
            QWidget* field = ControlOf(dialog, IDC_FIRST);
            QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), field->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(field, &event);
            QCOMPARE(items, (QStringList{"撤消(&U)", "剪切(&T)", "复制(&C)", "粘贴(&P)", "删除(&D)", "全选(&A)"}));
            dialog.EndDialog(IDOK);
        });
    }

    void menuBarIsBuiltAboveTheClientArea() {
        MenuDialog dialog;
        RunWith(dialog, [&] {
            DialogWindow& window = WindowOf(dialog);
            QMenuBar* bar = window.MenuBar();
            QVERIFY(bar != nullptr);
            QStringList titles;
            for (QAction* action : bar->actions()) titles << action->text();
            QCOMPARE(titles, (QStringList{"文件(&F)", "帮助(&H)"}));
            QStringList items;
            for (QAction* action : bar->actions().front()->menu()->actions())
                items << (action->isSeparator() ? "-" : action->text() + (action->isEnabled() ? "" : " (grayed)"));
            QCOMPARE(items, (QStringList{"运行(&R)\tCtrl+R", "结束(&E)\tCtrl+E", "-", "从不(&N) (grayed)"}));
            // The client area keeps the template's 160 x 60 units (280 x 98 pixels); the window grows by the bar.
            QCOMPARE(window.Client()->geometry(), QRect(0, bar->height(), 280, 98));
            QCOMPARE(window.size(), QSize(280, 98 + bar->height()));
            QCOMPARE(dialog.ClientHeight(), 98);
            QCOMPARE(ControlOf(dialog, IDC_TEXT)->geometry(), QRect(70, 11, 105, 23));
            dialog.EndDialog(IDOK);
        });
    }

    void menuItemsMnemonicsAndAcceleratorsGiveCommands_data() {
        QTest::addColumn<QString>("way");
        QTest::addColumn<unsigned>("command");
        QTest::newRow("menu item") << "item" << unsigned(IDM_RUN);
        QTest::newRow("mnemonics Alt+F, R") << "mnemonic" << unsigned(IDM_RUN);
        QTest::newRow("Ctrl+R in a field") << "Ctrl+R" << unsigned(IDM_RUN);
        QTest::newRow("Ctrl+E in a field, not end of line") << "Ctrl+E" << unsigned(IDM_END);
        QTest::newRow("Ctrl+Shift+C in a field") << "Ctrl+Shift+C" << unsigned(IDM_COPY_ALL);
        QTest::newRow("F2 on a button") << "F2" << unsigned(IDM_HELP_ITEM);
        QTest::newRow("Ctrl+C in a field stays a copy") << "Ctrl+C" << 0u;
    }
    void menuItemsMnemonicsAndAcceleratorsGiveCommands() {
        QFETCH(QString, way);
        QFETCH(unsigned, command);
        MenuDialog dialog;
        RunWith(dialog, [&] {
            auto* field = ControlOf<QLineEdit>(dialog, IDC_TEXT);
            field->setText(QStringLiteral("abc"));
            field->setFocus();
            field->setCursorPosition(0);
            field->selectAll();
            QApplication::clipboard()->clear();
            if (way == "item") WindowOf(dialog).MenuBar()->actions().front()->menu()->actions().front()->trigger();
            if (way == "mnemonic") {
                QTest::keyClick(field, Qt::Key_F, Qt::AltModifier);
                QMenu* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                QVERIFY(popup != nullptr);
                QTest::keyClick(popup, Qt::Key_R);
            }
            if (way == "Ctrl+R") QTest::keyClick(field, Qt::Key_R, Qt::ControlModifier);
            if (way == "Ctrl+E") QTest::keyClick(field, Qt::Key_E, Qt::ControlModifier);
            if (way == "Ctrl+Shift+C") QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            if (way == "F2") {
                ControlOf(dialog, IDC_RUN)->setFocus();
                QTest::keyClick(ControlOf(dialog, IDC_RUN), Qt::Key_F2);
            }
            if (way == "Ctrl+C") {
                QTest::keyClick(field, Qt::Key_C, Qt::ControlModifier);
                QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("abc"));
            }
            QCOMPARE(dialog.commands, command == 0 ? std::vector<unsigned>{} : std::vector<unsigned>{command});
            QCOMPARE(field->text(), QStringLiteral("abc"));  // no key reached the field as an edit
            dialog.EndDialog(IDOK);
        });
    }

    void editChangesAndDroppedFilesReachTheHandlers() {
        MenuDialog dialog;
        RunWith(dialog, [&] {
            dialog.changedFields.clear();
            QTest::keyClick(ControlOf(dialog, IDC_TEXT), Qt::Key_X);
            QCOMPARE(dialog.changedFields, std::vector<unsigned>{IDC_TEXT});

            // A file dropped on the field is the window's, not text for the field.
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/设计 一.veltrum"))});
            auto* field = ControlOf<QLineEdit>(dialog, IDC_TEXT);
            QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &enter);
            QVERIFY(enter.isAccepted());
            QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(field, &drop);
            QCOMPARE(dialog.dropped, std::vector<std::string>{"/tmp/设计 一.veltrum"});
            QCOMPARE(field->text(), QStringLiteral("x"));
            dialog.EndDialog(IDOK);
        });
    }

    void missingTemplateFailsWithoutAWindow() {
        CDialog missing(999);
        QCOMPARE(missing.DoModal(), -1);
        QVERIFY(!missing.HasWindow());
    }

    void scriptWithAMissingImageIsAnErrorNamingItsLine() {
        const auto loaded = ResourceModule::Load(QStringLiteral(":/broken/resources.rc"));
        QVERIFY(std::holds_alternative<ResourceError>(loaded));
        QCOMPARE(QString::fromStdString(std::get<ResourceError>(loaded).ToString()),
                 QStringLiteral("resources.rc:2: \"missing.bmp\": cannot read the image"));
    }

  private:
    modal::TestGuard m_guard;
};

int main(int argc, char** argv) {
    DialogPlatformTest test;
    return RunWindowTests(argc, argv, g_application, test);
}

#include "DialogPlatformTest.moc"
