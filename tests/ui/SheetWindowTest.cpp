// The calculation sheet's commands on the offscreen platform: 计算书信息 into the design file, 复制计算书 onto
// the clipboard, 保存计算书 as PDF, DOCX, ODT and HTML read back by poppler, python-docx, odt2txt and Python's
// HTML parser, 打印计算书 through the print dialog to Qt's print-to-file, and what each does with a field that
// holds no number or a folder that takes no file.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <optional>

#include "DialogWindow.h"
#include "VeltrumDlg.h"
#include "resource.h"
#include "support/DialogTesting.h"
#include "support/MainWindowTesting.h"
#include "support/WindowTestCase.h"

namespace {

TestApplication g_application;

// What every form of the Q = 0.2 sheet must say.
const QStringList kSheetSays = {"格栅设计计算书",
                                "一、设计依据",
                                "二、设计参数",
                                "三、设计计算",
                                "取 n = 26",
                                "四、校核",
                                "五、计算结果汇总",
                                "六、结论",
                                "25.8501348417574",
                                "某污水处理厂",
                                "h1 = k·h0 = 3 × 0.03434 = 0.1030 m"};

// A PDF's number of pages, as pdfinfo reads it; 0 when it reads none.
int PageCount(const QString& path) {
    const QRegularExpressionMatch pages =
        QRegularExpression("^Pages:\\s+(\\d+)$", QRegularExpression::MultilineOption)
            .match(Run("pdfinfo", {path}));
    return pages.hasMatch() ? pages.captured(1).toInt() : 0;
}

// A word of a page and its box (left, top, right, bottom, points), as pdftotext finds it.
struct PlacedWord {
    QString text;
    double box[4];
};

// One page's words, ordered by their text and then their place, so that two PDFs of the same page compare
// word for word whatever order their readers take them in.
QList<PlacedWord> PageWords(const QString& path, int page) {
    const QString bbox =
        Run("pdftotext", {"-bbox", "-f", QString::number(page), "-l", QString::number(page), path, "-"});
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    QList<PlacedWord> words;
    for (auto it = word.globalMatch(bbox); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        words.append({m.captured(5),
                      {m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                       m.captured(4).toDouble()}});
    }
    std::sort(words.begin(), words.end(), [](const PlacedWord& a, const PlacedWord& b) {
        if (a.text != b.text) return a.text < b.text;
        if (std::abs(a.box[1] - b.box[1]) > 1) return a.box[1] < b.box[1];
        return a.box[0] < b.box[0];
    });
    return words;
}

// The words as a reader sees them: the no-break spaces that hold a number to its unit read as spaces.
void ExpectSheetText(QString text) {
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    for (const QString& words : kSheetSays) QVERIFY2(text.contains(words), qPrintable(words + " in:\n" + text));
}

// Chooses Qt's own "Print to File (PDF)", always the last of the dialog's printers, writing to `path`; false
// when the dialog lacks its printer list or file name.
bool PrintToFile(QPrintDialog* print, const QString& path) {
    auto* printers = print->findChild<QComboBox*>(QStringLiteral("printers"));
    auto* file = print->findChild<QLineEdit*>(QStringLiteral("filename"));
    if (printers == nullptr || file == nullptr) return false;
    printers->setCurrentIndex(printers->count() - 1);
    file->setText(path);
    return true;
}

}  // namespace

class SheetWindowTest final : public WindowTestCase {
    Q_OBJECT

  private slots:
    void theTitleBlockGoesIntoTheDesignFile() {
        const QString path = DesignOfFlow02("一期.veltrum");
        CMainDlg dialog;
        dialog.OpenOnStart(path.toStdString());
        RunWith(dialog, [&] {
            QTRY_COMPARE(Field(dialog, IDC_FLOW)->text(), QStringLiteral("0.2"));
            // Cancelled: nothing changes.
            modal::WhenShown([](QWidget* info) {
                QCOMPARE(info->windowTitle(), QStringLiteral("计算书信息"));
                auto* project =
                    qobject_cast<QLineEdit*>(static_cast<DialogWindow*>(info)->Control(IDC_SHEET_PROJECT));
                project->setText("不要");
                QTest::keyClick(project, Qt::Key_Escape);
            });
            TriggerMenuItem(dialog, "计算书信息");
            QVERIFY(!dialog.Window()->windowTitle().endsWith("*"));
            modal::WhenShown([](QWidget* info) {
                auto& window = *static_cast<DialogWindow*>(info);
                const std::pair<int, const char*> texts[] = {{IDC_SHEET_PROJECT, "某污水处理厂"},
                                                             {IDC_SHEET_STRUCTURE, "粗格栅间"},
                                                             {IDC_SHEET_CALCULATED_BY, "张三"},
                                                             {IDC_SHEET_CHECKED_BY, "李四"}};
                for (const auto& [id, text] : texts) qobject_cast<QLineEdit*>(window.Control(id))->setText(text);
                QTest::keyClick(window.Control(IDC_SHEET_CHECKED_BY), Qt::Key_Return);
            });
            TriggerMenuItem(dialog, "计算书信息");
            QVERIFY2(dialog.Window()->windowTitle().endsWith("一期.veltrum*"),
                     qPrintable(dialog.Window()->windowTitle()));
            QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_S, Qt::ControlModifier);
            QVERIFY(!dialog.Window()->windowTitle().endsWith("*"));
            // The dialog opens with what the design holds.
            modal::WhenShown([](QWidget* info) {
                auto& window = *static_cast<DialogWindow*>(info);
                QCOMPARE(qobject_cast<QLineEdit*>(window.Control(IDC_SHEET_STRUCTURE))->text(),
                         QStringLiteral("粗格栅间"));
                QTest::keyClick(info, Qt::Key_Escape);
            });
            TriggerMenuItem(dialog, "计算书信息");
            dialog.EndDialog(IDOK);
        });
        const QByteArray saved = Contents(path);
        QVERIFY2(saved.contains(R"("project": "某污水处理厂")") && saved.contains(R"("checked_by": "李四")"),
                 saved.constData());
    }

    // 清渣方式: 自动 shown for a design without one; 人工清除 chosen goes into the design file, and the checks of
    // the last calculation follow it at once: hand cleaning against 0.806 m³/d is a note on W, and three screens
    // at work of a small screen make its works' screenings call for machines.
    void theCleaningMethodIsChosenAndTheChecksFollowIt() {
        const QString path = DesignOfFlow02("人工.veltrum");
        CMainDlg dialog;
        dialog.OpenOnStart(path.toStdString());
        RunWith(dialog, [&] {
            QTRY_COMPARE(Field(dialog, IDC_FLOW)->text(), QStringLiteral("0.2"));
            QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_Return);
            const auto description = [&](int id) {
                return QAccessible::queryAccessibleInterface(Field(dialog, id))->text(QAccessible::Description);
            };
            QVERIFY(!description(IDC_DAILY_SCREENINGS).contains(QStringLiteral("设计人指定")));
            modal::WhenShown([](QWidget* info) {
                auto& window = *static_cast<DialogWindow*>(info);
                auto* method = qobject_cast<QComboBox*>(window.Control(IDC_SHEET_CLEANING));
                QVERIFY(method != nullptr);
                QCOMPARE(method->count(), 3);
                QCOMPARE(method->currentText(), QStringLiteral("自动"));
                method->setCurrentIndex(method->findText(QStringLiteral("人工清除")));
                QTest::keyClick(window.Control(IDC_SHEET_PROJECT), Qt::Key_Return);
            });
            TriggerMenuItem(dialog, "计算书信息");
            QVERIFY2(description(IDC_DAILY_SCREENINGS).contains(QStringLiteral("设计人指定人工清渣，应说明理由")),
                     qPrintable(description(IDC_DAILY_SCREENINGS)));
            QVERIFY(dialog.Window()->windowTitle().endsWith("*"));
            QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_S, Qt::ControlModifier);
            // Three screens of Q 0.04 at 45°, back to 自动: together more screenings than by hand.
            for (const auto& [id, text] : {std::pair{IDC_FLOW, "0.04"}, std::pair{IDC_SCREEN_VELOCITY, "0.65"},
                                           std::pair{IDC_WATER_DEPTH, "0.2"}, std::pair{IDC_CHANNEL_WIDTH, "0.3"},
                                           std::pair{IDC_SCREEN_ANGLE, "45"}, std::pair{IDC_FREEBOARD, "0.5"}})
                Field(dialog, id)->setText(text);
            QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_Return);
            modal::WhenShown([](QWidget* info) {
                auto& window = *static_cast<DialogWindow*>(info);
                qobject_cast<QComboBox*>(window.Control(IDC_SHEET_CLEANING))->setCurrentIndex(0);
                qobject_cast<QLineEdit*>(window.Control(IDC_SHEET_WORKING_SCREENS))->setText("3");
                QTest::keyClick(window.Control(IDC_SHEET_PROJECT), Qt::Key_Return);
            });
            TriggerMenuItem(dialog, "计算书信息");
            QVERIFY2(description(IDC_SCREEN_ANGLE).contains(QStringLiteral("工作格栅合计每日栅渣量 3 × 0.161")),
                     qPrintable(description(IDC_SCREEN_ANGLE)));
            dialog.EndDialog(IDOK);
        });
        QVERIFY2(Contents(path).contains(R"("cleaning_method": "manual")"), Contents(path).constData());
    }

    // 工作台数 and 备用台数: a count outside its range is refused with the range and selected, and the counts
    // go into the design file and the sheet.
    void screenCountsAreWholeNumbersInTheirRange() {
        const QString path = DesignOfFlow02("并联.veltrum");
        CMainDlg dialog;
        dialog.OpenOnStart(path.toStdString());
        QStringList refusals;
        RunWith(dialog, [&] {
            QTRY_COMPARE(Field(dialog, IDC_FLOW)->text(), QStringLiteral("0.2"));
            modal::WhenShown([&](QWidget* info) {
                auto& window = *static_cast<DialogWindow*>(info);
                auto* working = qobject_cast<QLineEdit*>(window.Control(IDC_SHEET_WORKING_SCREENS));
                auto* standby = qobject_cast<QLineEdit*>(window.Control(IDC_SHEET_STANDBY_SCREENS));
                QVERIFY(working != nullptr && standby != nullptr);
                QCOMPARE(working->text(), QStringLiteral("1"));  // the defaults
                QCOMPARE(standby->text(), QStringLiteral("0"));
                for (const auto& [field, text] : {std::pair{working, "0"}, std::pair{working, "1.5"},
                                                  std::pair{working, "100"}, std::pair{standby, "-1"}}) {
                    working->setText(field == working ? text : "3");
                    standby->setText(field == standby ? text : "1");
                    MessageBoxSeen box;
                    ExpectMessageBox(box);
                    QTest::keyClick(working, Qt::Key_Return);
                    QVERIFY2(box.shown, text);
                    refusals << box.text;
                    QVERIFY(info->isVisible());  // still open, the refused field selected
                    QCOMPARE(info->focusWidget(), field);
                    QCOMPARE(field->selectedText(), QString::fromUtf8(text));
                }
                working->setText("3");
                standby->setText(" 1");
                QTest::keyClick(working, Qt::Key_Return);
            });
            TriggerMenuItem(dialog, "计算书信息");
            QVERIFY(dialog.Window()->windowTitle().endsWith("*"));
            QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_S, Qt::ControlModifier);
            QApplication::clipboard()->clear();
            TriggerMenuItem(dialog, "复制计算书");
            const QString text = QApplication::clipboard()->mimeData()->text();
            QVERIFY2(text.contains(QStringLiteral("共 4 台（其中备用 1 台），单台设计流量 Qmax = 0.2 m³/s")),
                     qPrintable(text));
            QVERIFY(
                text.contains(QStringLiteral("工作格栅合计最大设计流量 = 工作台数 × Qmax = 3 × 0.2 = 0.6 m³/s")));
            dialog.EndDialog(IDOK);
        });
        QCOMPARE(refusals, (QStringList{"工作台数应为 1—99 的整数。", "工作台数应为 1—99 的整数。",
                                        "工作台数应为 1—99 的整数。", "备用台数应为 0—99 的整数。"}));
        const QByteArray saved = Contents(path);
        QVERIFY2(saved.contains(R"("working_screens": "3")") && saved.contains(R"("standby_screens": " 1")"),
                 saved.constData());
    }

    void copyPutsTheSheetOnTheClipboardAsHtmlAndText() {
        CMainDlg dialog;
        RunWith(dialog, [&] {
            Field(dialog, IDC_FLOW)->setText("0.2");
            SetTitle(dialog);
            QApplication::clipboard()->clear();
            TriggerMenuItem(dialog, "复制计算书");
            const QMimeData* data = QApplication::clipboard()->mimeData();
            QVERIFY(data != nullptr && data->hasHtml() && data->hasText());
            ExpectSheetText(data->html());
            ExpectSheetText(data->text());
            QVERIFY(data->html().contains("<table") && data->html().contains("data:image/svg+xml;base64,"));
            dialog.EndDialog(IDOK);
        });
    }

    void saveWritesWhatRealReadersRead_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("PDF") << "计算书.pdf";
        QTest::newRow("DOCX") << "计算书.docx";
        QTest::newRow("ODT") << "计算书.odt";
        QTest::newRow("HTML") << "计算书.html";
    }
    void saveWritesWhatRealReadersRead() {
        QFETCH(QString, name);
        const QString path = Folder().filePath(name);
        CMainDlg dialog;
        FileDialogSeen seen;
        RunWith(dialog, [&] {
            Field(dialog, IDC_FLOW)->setText("0.2");
            SetTitle(dialog);
            AnswerSaveDialog(seen, path);
            TriggerMenuItem(dialog, "保存计算书");
            dialog.EndDialog(IDOK);
        });
        QCOMPARE(seen.title, QStringLiteral("保存计算书"));
        QCOMPARE(seen.filters, (QStringList{"PDF 文件 (*.pdf)", "Word 文档 (*.docx)", "OpenDocument 文本 (*.odt)",
                                            "网页 (*.html)"}));
        QVERIFY2(seen.proposed.endsWith(QStringLiteral("/格栅设计计算书.pdf")), qPrintable(seen.proposed));
        QCOMPARE(QDir(Folder().path()).entryList(QDir::Files), QStringList{name});  // no temporary left
        if (name.endsWith(".pdf")) {
            const QString text = Run("pdftotext", {"-layout", path, "-"});
            ExpectSheetText(text);
            QVERIFY2(text.contains(QRegularExpression("第 1 页 共 [3-6] 页")), qPrintable(text));
            const QString fonts = Run("pdffonts", {path});
            QVERIFY2(fonts.contains(QRegularExpression("(UMing|CJK).*CID TrueType.* yes ")), qPrintable(fonts));
            QVERIFY2(Run("pdfinfo", {path}).contains("A4"), "A4 pages");
        } else if (name.endsWith(".docx")) {
            ExpectSheetText(Run("/usr/bin/python3",
                                {"-c",
                                 "import docx, sys\n"
                                 "d = docx.Document(sys.argv[1])\n"
                                 "print('\\n'.join(p.text for p in d.paragraphs))\n"
                                 "print('\\n'.join(c.text for t in d.tables for r in t.rows for c in r.cells))",
                                 path}));
        } else if (name.endsWith(".odt")) {
            ExpectSheetText(Run("odt2txt", {path}));
        } else {
            const QByteArray html = Contents(path);
            QVERIFY(html.contains("data:image/svg+xml;base64,"));  // self-contained
            const QString parsed =
                Run("/usr/bin/python3", {"-c",
                                         "import html.parser, sys\n"
                                         "class P(html.parser.HTMLParser):\n"
                                         "    text = []\n"
                                         "    def handle_data(self, d): self.text.append(d)\n"
                                         "p = P(); p.feed(open(sys.argv[1], encoding='utf-8').read()); p.close()\n"
                                         "print(''.join(p.text))",
                                         path});
            ExpectSheetText(parsed);
        }
    }

    // The print dialog's pages and copies, through Qt's print-to-file: the printed pages are the saved PDF's
    // pages, in the order the choice asks for, with the same text (the same page breaks and, since pdftotext
    // orders and spaces words by their positions, the same places).
    void printIsTheSavedPdfsPages_data() {
        QTest::addColumn<int>("from");  // 0: all pages
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QList<int>>("pages");  // the saved PDF's pages, in the printed order; empty: all
        QTest::newRow("all pages") << 0 << 0 << 1 << false << QList<int>{};
        QTest::newRow("pages 2 to 3, two copies collated") << 2 << 3 << 2 << true << QList<int>{2, 3, 2, 3};
        QTest::newRow("pages 1 to 2, two copies uncollated") << 1 << 2 << 2 << false << QList<int>{1, 1, 2, 2};
        QTest::newRow("page 3 alone") << 3 << 3 << 1 << false << QList<int>{3};
    }
    void printIsTheSavedPdfsPages() {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(QList<int>, pages);
        const QString saved = Folder().filePath("saved.pdf");
        const QString printed = Folder().filePath("printed.pdf");
        CMainDlg dialog;
        FileDialogSeen seen;
        QString title;
        RunWith(dialog, [&] {
            Field(dialog, IDC_FLOW)->setText("0.2");
            SetTitle(dialog);
            AnswerSaveDialog(seen, saved);
            TriggerMenuItem(dialog, "保存计算书");
            modal::WhenShown([&](QWidget* widget) {
                auto* print = qobject_cast<QPrintDialog*>(widget);
                QVERIFY2(print != nullptr, "the print dialog");
                title = print->windowTitle();
                // As a user chooses Qt's print-to-file in the dialog's printer list, names the file, and sets
                // the pages and the copies.
                QVERIFY2(PrintToFile(print, printed), "the print dialog's printer list and file name");
                auto* range = print->findChild<QRadioButton*>(QStringLiteral("printRange"));
                auto* first = print->findChild<QSpinBox*>(QStringLiteral("from"));
                auto* last = print->findChild<QSpinBox*>(QStringLiteral("to"));
                auto* count = print->findChild<QSpinBox*>(QStringLiteral("copies"));
                auto* collated = print->findChild<QCheckBox*>(QStringLiteral("collate"));
                QVERIFY2(range && first && last && count && collated, "the dialog's pages and copies");
                QVERIFY2(range->isEnabled(), "a page range can be chosen");
                QCOMPARE(first->minimum(), 1);
                if (from > 0) {
                    range->setChecked(true);
                    first->setValue(from);
                    last->setValue(to);
                }
                count->setValue(copies);
                collated->setChecked(collate);
                print->accept();
            });
            QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_P, Qt::ControlModifier);
            dialog.EndDialog(IDOK);
        });
        QCOMPARE(title, QStringLiteral("打印计算书"));
        const int savedPages = PageCount(saved);
        QVERIFY2(savedPages >= 3, qPrintable(Run("pdfinfo", {saved})));
        if (pages.isEmpty())
            for (int page = 1; page <= savedPages; ++page) pages.append(page);
        QCOMPARE(PageCount(printed), static_cast<int>(pages.size()));
        for (int at = 0; at < pages.size(); ++at) {
            const QList<PlacedWord> was = PageWords(saved, pages[at]);
            const QList<PlacedWord> now = PageWords(printed, at + 1);
            QVERIFY2(was.size() > 20, "the saved page has its words");
            QCOMPARE(now.size(), was.size());
            for (qsizetype i = 0; i < was.size(); ++i) {
                QCOMPARE(now[i].text, was[i].text);
                // The printer's resolution rounds each glyph's place to 1/1200 inch, 0.06 pt.
                for (int edge = 0; edge < 4; ++edge)
                    QVERIFY2(std::abs(now[i].box[edge] - was[i].box[edge]) < 0.1,
                             qPrintable(QString("page %1, %2: %3 against %4 pt")
                                            .arg(pages[at])
                                            .arg(was[i].text)
                                            .arg(now[i].box[edge])
                                            .arg(was[i].box[edge])));
            }
        }
        if (from == 0) ExpectSheetText(Run("pdftotext", {printed, "-"}));
    }

    void cancellingThePrintDialogPrintsNothing() {
        const QString printed = Folder().filePath("printed.pdf");
        CMainDlg dialog;
        bool asked = false;
        RunWith(dialog, [&] {
            Field(dialog, IDC_FLOW)->setText("0.2");
            modal::WhenShown<QPrintDialog>([&](QWidget* widget) {
                auto* print = qobject_cast<QPrintDialog*>(widget);
                QVERIFY2(PrintToFile(print, printed), "the print dialog's printer list and file name");
                asked = true;
                print->reject();
            });
            QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_P, Qt::ControlModifier);
            dialog.EndDialog(IDOK);
        });
        QVERIFY(asked);
        QVERIFY(!QFileInfo::exists(printed));
    }

    void aPrinterThatCannotBeginIsReported() {
        // Qt's print-to-file into a folder that takes no files: the painter cannot begin on the printer.
        const QString path = QStringLiteral("/proc/1/printed.pdf");
        CMainDlg dialog;
        MessageBoxSeen box;
        RunWith(dialog, [&] {
            Field(dialog, IDC_FLOW)->setText("0.2");
            modal::WhenShown<QPrintDialog>([&](QWidget* widget) {
                auto* print = qobject_cast<QPrintDialog*>(widget);
                QVERIFY2(PrintToFile(print, path), "the print dialog's printer list and file name");
                ExpectMessageBox(box);
                print->accept();
            });
            QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_P, Qt::ControlModifier);
            QTRY_VERIFY(box.shown);
            dialog.EndDialog(IDOK);
        });
        QVERIFY2(box.text.startsWith(QStringLiteral("无法打印计算书：")), qPrintable(box.text));
        QVERIFY(!QFileInfo::exists(path));
    }

    void everyCommandCalculatesFirst_data() {
        QTest::addColumn<QString>("item");
        for (const char* item : {"复制计算书", "保存计算书", "打印计算书"}) QTest::newRow(item) << QString(item);
    }
    void everyCommandCalculatesFirst() {
        QFETCH(QString, item);
        CMainDlg dialog;
        MessageBoxSeen box;
        RunWith(dialog, [&] {
            Field(dialog, IDC_FLOW)->setText("0.3");
            Field(dialog, IDC_SCREEN_VELOCITY)->setText("快");
            QApplication::clipboard()->clear();
            ExpectMessageBox(box);
            TriggerMenuItem(dialog, item);
            QVERIFY(box.shown);
            QCOMPARE(box.text, QStringLiteral("请键入一个数。"));
            const QMimeData* clipboard = QApplication::clipboard()->mimeData();
            QVERIFY(clipboard == nullptr || !clipboard->hasHtml());
            QCOMPARE(Field(dialog, IDC_SCREEN_VELOCITY)->text(), QStringLiteral("快"));
            QCOMPARE(Field(dialog, IDC_GAP_COUNT)->text(), QStringLiteral("0"));  // not calculated
            dialog.EndDialog(IDOK);
        });
    }

    void aSheetThatCannotBeSavedIsReported_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("bodyFont");  // the font file the PDF is to be set in, when not the system's
        // /proc takes no new files, not even from root: a read-only folder on every machine.
        QTest::newRow("read-only folder") << "/proc/1/计算书.pdf"
                                          << ""
                                          << "";
        QTest::newRow("unknown format") << "计算书.doc"
                                        << "文件名应以 .pdf、.docx、.odt 或 .html 结尾"
                                        << "";
        QTest::newRow("no usable font") << "计算书.pdf"
                                        << "找不到可以嵌入 PDF 的宋体字体，没有写出文件。"
                                        << "/nonexistent/宋体.ttf";
    }
    void aSheetThatCannotBeSavedIsReported() {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        QFETCH(QString, bodyFont);
        const QString target = path.startsWith('/') ? path : Folder().filePath(path);
        if (!bodyFont.isEmpty()) qputenv("VELTRUM_BODY_FONT", bodyFont.toUtf8());
        const auto systemFonts = qScopeGuard([] { qunsetenv("VELTRUM_BODY_FONT"); });
        CMainDlg dialog;
        FileDialogSeen seen;
        MessageBoxSeen box;
        RunWith(dialog, [&] {
            Field(dialog, IDC_FLOW)->setText("0.2");
            AnswerSaveDialog(seen, target);
            modal::WhenShown([&](QWidget*) { ExpectMessageBox(box); }, nullptr);
            TriggerMenuItem(dialog, "保存计算书");
            QTRY_VERIFY(box.shown);
            QCOMPARE(Field(dialog, IDC_FLOW)->text(), QStringLiteral("0.2"));
            dialog.EndDialog(IDOK);
        });
        QVERIFY2(box.text.startsWith(QStringLiteral("无法保存计算书“%1”：%2").arg(target, reason)),
                 qPrintable(box.text));
        if (!bodyFont.isEmpty()) QVERIFY2(box.text.contains(bodyFont), qPrintable(box.text));
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(QDir(Folder().path()).entryList(QDir::Files), QStringList{});
    }

  private:
    // A design file of Q = 0.2 in the test's folder, as another session saved it.
    QString DesignOfFlow02(const QString& name) const {
        const QString path = Folder().filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) qFatal("cannot write %s", qPrintable(path));
        file.write(R"({"format": "veltrum-design", "version": 1, "inputs": {"Q": "0.2"}})");
        return path;
    }

    // 计算书信息 as a user fills it in.
    static void SetTitle(CMainDlg& dialog) {
        modal::WhenShown([](QWidget* info) {
            auto& window = *static_cast<DialogWindow*>(info);
            qobject_cast<QLineEdit*>(window.Control(IDC_SHEET_PROJECT))->setText("某污水处理厂");
            QTest::keyClick(window.Control(IDC_SHEET_PROJECT), Qt::Key_Return);
        });
        TriggerMenuItem(dialog, "计算书信息");
    }
};

int main(int argc, char** argv) {
    SheetWindowTest test;
    return RunWindowTests(argc, argv, g_application, test);
}

#include "SheetWindowTest.moc"
