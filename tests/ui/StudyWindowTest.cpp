// The parameter study's window on the offscreen platform: it opens from the menu on the velocity's span and
// studies at once; each input chosen in the list brings its own span; 分析 calculates the main window first; a
// span that is no number or runs backwards is refused and nothing is studied; the export writes the study's CSV,
// which Python's csv module reads back, and the chart's SVG, which its XML parser reads.
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "CanvasControl.h"
#include "DialogWindow.h"
#include "ParameterStudy.h"
#include "StudyTexts.h"
#include "VeltrumDlg.h"
#include "resource.h"
#include "support/DialogTesting.h"
#include "support/MainWindowTesting.h"
#include "support/WindowTestCase.h"

namespace {

TestApplication g_application;

DialogWindow* StudyWindow() {
    return ShownWindow(QStringLiteral("参数分析"));
}

QComboBox* List(DialogWindow& window) {
    return qobject_cast<QComboBox*>(window.Control(IDC_STUDY_INPUT));
}
QLineEdit* Edit(DialogWindow& window, int id) {
    return qobject_cast<QLineEdit*>(window.Control(id));
}
QString Line(DialogWindow& window) {
    return qobject_cast<QLabel*>(window.Control(IDC_STUDY_RESULT))->text();
}
void Press(DialogWindow& window, int id) {
    qobject_cast<QPushButton*>(window.Control(id))->click();
}
// Chooses an item as the user does: with the keyboard in the closed list, one step at a time.
void Choose(DialogWindow& window, const QString& item) {
    QComboBox* list = List(window);
    list->setFocus();
    const int wanted = list->findText(item);
    QVERIFY2(wanted >= 0, qPrintable(item));
    while (list->currentIndex() != wanted)
        QTest::keyClick(list, list->currentIndex() < wanted ? Qt::Key_Down : Qt::Key_Up);
}

}  // namespace

class StudyWindowTest final : public WindowTestCase {
    Q_OBJECT

  private slots:
    void opensOnTheVelocityAndStudiesAtOnce() {
        CMainDlg dialog;
        RunWith(dialog, [&] {
            Field(dialog, IDC_FLOW)->setText("0.2");
            TriggerMenuItem(dialog, "参数分析");  // calculates first
            QCOMPARE(Field(dialog, IDC_GAP_COUNT_TAKEN)->text(), QStringLiteral("26"));
            DialogWindow* window = StudyWindow();
            QVERIFY(window != nullptr);
            QCOMPARE(List(*window)->count(), 14);
            QCOMPARE(List(*window)->itemText(0), QStringLiteral("设计流量（Q）"));
            QCOMPARE(List(*window)->currentText(), QStringLiteral("过栅流速（V）"));
            QCOMPARE(Edit(*window, IDC_STUDY_FROM)->text(), QStringLiteral("0.6"));
            QCOMPARE(Edit(*window, IDC_STUDY_TO)->text(), QStringLiteral("1"));
            QCOMPARE(Line(*window), QStringLiteral("满足全部校核的范围：V = 0.6043—0.9184 m/s"));
            // The chart fills the window between the row of controls and the line, at any size.
            window->resize(900, 700);
            QTRY_COMPARE(window->Control(IDC_STUDY_CHART)->width(), window->Client()->width());
            QVERIFY(window->Control(IDC_STUDY_RESULT)->geometry().top() >
                    window->Control(IDC_STUDY_CHART)->geometry().bottom());
            QVERIFY(window->Control(IDC_STUDY_EXPORT)->geometry().right() < window->Client()->width());
            QVERIFY(window->Control(IDC_STUDY_EXPORT)->geometry().right() > window->Client()->width() - 100);
            QTest::keyClick(window, Qt::Key_Escape);
            QTRY_VERIFY(StudyWindow() == nullptr);
            dialog.EndDialog(IDOK);
        });
    }

    void eachInputBringsItsSpan_data() {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        // The checks' ranges: the angle by the cleaning method (W 0.806 m³/d is mechanical; with few screenings
        // a 45° screen is cleaned by hand), the coarse gap of a mechanically cleaned screen; the depth, which no
        // check bounds, around its value.
        QTest::newRow("angle, mechanical") << "0.2"
                                           << "60"
                                           << "格栅倾角（α）"
                                           << "60"
                                           << "90";
        QTest::newRow("angle, by hand") << "0.02"
                                        << "45"
                                        << "格栅倾角（α）"
                                        << "30"
                                        << "60";
        QTest::newRow("gap") << "0.2"
                             << "60"
                             << "栅条间隙（e）"
                             << "0.016"
                             << "0.025";
        QTest::newRow("depth") << "0.2"
                               << "60"
                               << "栅前水深（h）"
                               << "0.2"
                               << "0.6";
    }
    void eachInputBringsItsSpan() {
        QFETCH(QString, flow);
        QFETCH(QString, angle);
        QFETCH(QString, item);
        QFETCH(QString, from);
        QFETCH(QString, to);
        CMainDlg dialog;
        RunWith(dialog, [&] {
            Field(dialog, IDC_FLOW)->setText(flow);
            Field(dialog, IDC_SCREEN_ANGLE)->setText(angle);
            TriggerMenuItem(dialog, "参数分析");
            DialogWindow* window = StudyWindow();
            QVERIFY(window != nullptr);
            Choose(*window, item);
            QCOMPARE(Edit(*window, IDC_STUDY_FROM)->text(), from);
            QCOMPARE(Edit(*window, IDC_STUDY_TO)->text(), to);
            QVERIFY(Line(*window).contains(QString(" = ")) ||
                    Line(*window) == QStringLiteral("没有满足全部校核的取值。"));
            dialog.EndDialog(IDOK);
        });
    }

    void aStudyCalculatesTheMainWindowFirst() {
        CMainDlg dialog;
        MessageBoxSeen seen;
        RunWith(dialog, [&] {
            Field(dialog, IDC_FLOW)->setText("0.2");
            TriggerMenuItem(dialog, "参数分析");
            DialogWindow* window = StudyWindow();
            QVERIFY(window != nullptr);
            // A flow of 0.3 typed in the main window is what 分析 studies.
            Field(dialog, IDC_FLOW)->setText("0.3");
            Press(*window, IDC_STUDY_RUN);
            QCOMPARE(Field(dialog, IDC_GAP_COUNT_TAKEN)->text(), QStringLiteral("39"));
            ScreenDesign design;
            design.m_flow = 0.3;
            const std::string expected =
                FeasibleRangeText(RunParameterStudy(design, DesignMember::ScreenVelocity, 0.6, 1.0));
            QCOMPARE(Line(*window), QString::fromStdString(expected));
            const QString atFlow03 = Line(*window);
            // A main window field that holds no number is reported there, and nothing is studied.
            Field(dialog, IDC_FLOW)->setText("abc");
            ExpectMessageBox(seen);
            Press(*window, IDC_STUDY_RUN);
            QVERIFY(seen.shown);
            QCOMPARE(seen.text, QStringLiteral("请键入一个数。"));
            QCOMPARE(Line(*window), atFlow03);
            dialog.EndDialog(IDOK);
        });
    }

    void aSpanThatIsNoneIsRefused_data() {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("message");
        QTest::newRow("no number") << "fast"
                                   << "1"
                                   << "请键入一个数。";
        QTest::newRow("backwards") << "1"
                                   << "0.6"
                                   << "“从”应小于“到”：请键入一个较小的“从”或较大的“到”。";
        QTest::newRow("empty") << "0.6"
                               << "0.6"
                               << "“从”应小于“到”：请键入一个较小的“从”或较大的“到”。";
    }
    void aSpanThatIsNoneIsRefused() {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, message);
        CMainDlg dialog;
        MessageBoxSeen seen;
        RunWith(dialog, [&] {
            Field(dialog, IDC_FLOW)->setText("0.2");
            TriggerMenuItem(dialog, "参数分析");
            DialogWindow* window = StudyWindow();
            QVERIFY(window != nullptr);
            const QString before = Line(*window);
            Edit(*window, IDC_STUDY_FROM)->setText(from);
            Edit(*window, IDC_STUDY_TO)->setText(to);
            ExpectMessageBox(seen);
            Press(*window, IDC_STUDY_RUN);
            QVERIFY(seen.shown);
            QCOMPARE(seen.text, message);
            QCOMPARE(Line(*window), before);
            QCOMPARE(Edit(*window, IDC_STUDY_FROM)->text(), from);  // nothing typed is lost
            dialog.EndDialog(IDOK);
        });
    }

    void exportWritesWhatRealReadersRead_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("CSV") << "参数分析.csv";
        QTest::newRow("SVG") << "chart.SVG";
        QTest::newRow("PDF") << "参数分析.pdf";
    }
    void exportWritesWhatRealReadersRead() {
        QFETCH(QString, name);
        const QString path = Folder().filePath(name);
        CMainDlg dialog;
        FileDialogSeen seen;
        RunWith(dialog, [&] {
            Field(dialog, IDC_FLOW)->setText("0.2");
            TriggerMenuItem(dialog, "参数分析");
            DialogWindow* window = StudyWindow();
            QVERIFY(window != nullptr);
            AnswerSaveDialog(seen, path);
            Press(*window, IDC_STUDY_EXPORT);
            dialog.EndDialog(IDOK);
        });
        QCOMPARE(seen.title, QStringLiteral("导出参数分析"));
        QCOMPARE(seen.filters, (QStringList{"CSV 表格 (*.csv)", "SVG 图形 (*.svg)", "PDF 文件 (*.pdf)"}));
        QCOMPARE(QDir(Folder().path()).entryList(QDir::Files), QStringList{name});  // no temporary left
        if (name.endsWith(".csv")) {
            const QString read =
                Run("/usr/bin/python3", {"-c",
                                         "import csv, sys; r = list(csv.DictReader(open(sys.argv[1], "
                                         "encoding='utf-8', newline=''))); "
                                         "print(len(r) >= 401, r[0]['sweep_V'], r[-1]['sweep_V'], "
                                         "sorted({x['findings'] for x in r})[0])",
                                         path});
            QCOMPARE(read.trimmed(), QStringLiteral("True 0.6 1 0"));
        } else if (name.endsWith(".SVG")) {
            const QString read =
                Run("/usr/bin/python3", {"-c",
                                         "import sys, xml.etree.ElementTree as E; "
                                         "r = E.parse(sys.argv[1]).getroot(); "
                                         "print(r.find('{http://www.w3.org/2000/svg}title').text)",
                                         path});
            QCOMPARE(read.trimmed(), QStringLiteral("参数分析"));
        } else {
            // Text, not a picture of it: the line under the chart is not in the chart, its labels are.
            const QString text = Run("pdftotext", {path, "-"});
            QVERIFY2(text.contains(QStringLiteral("过栅流速 V（m/s）")), qPrintable(text));
            QVERIFY(Run("pdfinfo", {path}).contains(QRegularExpression("Pages:\\s+1\\n")));
        }
    }
};

int main(int argc, char** argv) {
    StudyWindowTest test;
    return RunWindowTests(argc, argv, g_application, test);
}

#include "StudyWindowTest.moc"
