// The chamber drawing's window and its export on the offscreen platform: the window paints the design, follows
// each calculation and its own size, at the scale factor the test runs with; the export writes DXF, SVG and PDF
// that ezdxf and poppler read back, and reports what it cannot do.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "Canvas.h"
#include "CanvasControl.h"
#include "ChamberDrawing.h"
#include "DesignCalculation.h"
#include "DesignMember.h"
#include "DialogWindow.h"
#include "DrawingPainter.h"
#include "VeltrumDlg.h"
#include "resource.h"
#include "support/DialogTesting.h"
#include "support/MainWindowTesting.h"
#include "support/WindowTestCase.h"

namespace {

TestApplication g_application;

DialogWindow* DrawingWindow() {
    return ShownWindow(QStringLiteral("格栅间布置图"));
}

// What the drawing control shows, at the screen's density.
QImage Picture(DialogWindow& window) {
    auto* canvas = qobject_cast<CanvasControl*>(window.Control(IDC_DRAWING));
    return canvas != nullptr ? canvas->grab().toImage() : QImage();
}

// Pixels of the bars' red, and pixels that are not white paper.
struct Ink {
    int red = 0;
    int any = 0;
};
Ink InkOf(const QImage& image) {
    Ink ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c != Qt::white) ++ink.any;
            // The bars' dark red, or its antialiased blend with the paper.
            if (c.red() - c.green() > 60 && c.red() - c.blue() > 60) ++ink.red;
        }
    }
    return ink;
}

// A screen's canvas at 96 dpi that keeps each text painted on it with its height.
class TextHeights final : public Canvas {
  public:
    TextHeights(double width, double height) : m_width(width), m_height(height) {}
    double Width() const override { return m_width; }
    double Height() const override { return m_height; }
    double UnitsPerPoint() const override { return 96.0 / 72; }
    void Fill(std::uint32_t) override {}
    void Polyline(const std::vector<CanvasPoint>&, bool, bool, const CanvasPen&) override {}
    void Text(CanvasPoint, double height, double, CanvasAlign, std::string_view text, std::uint32_t) override {
        texts.emplace_back(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())), height);
    }
    std::vector<std::pair<QString, double>> texts;

  private:
    double m_width;
    double m_height;
};

void Calculate(CMainDlg& dialog, const char* flow) {
    Field(dialog, IDC_FLOW)->setText(flow);
    qobject_cast<QPushButton*>(WindowOf(dialog).Control(IDC_CALCULATE))->click();
}

}  // namespace

class DrawingWindowTest final : public WindowTestCase {
    Q_OBJECT

  private slots:
    void theWindowFollowsEveryCalculationAndItsSize() {
        CMainDlg dialog;
        RunWith(dialog, [&] {
            Field(dialog, IDC_FLOW)->setText("0.2");
            TriggerMenuItem(dialog, "格栅间布置图");  // calculates first
            QCOMPARE(Field(dialog, IDC_GAP_COUNT_TAKEN)->text(), QStringLiteral("26"));
            DialogWindow* window = DrawingWindow();
            QVERIFY(window != nullptr);
            QVERIFY(QTest::qWaitForWindowExposed(window));
            const QImage first = Picture(*window);
            QCOMPARE(first.devicePixelRatio(), window->devicePixelRatioF());
            QCOMPARE(first.size(), window->Client()->size() * window->devicePixelRatioF());
            const Ink ink = InkOf(first);
            QVERIFY2(ink.red > 200, "the bars in red");
            QVERIFY(ink.any > 5000);

            Calculate(dialog, "1.0");
            QTRY_VERIFY(Picture(*window) != first);
            QVERIFY(InkOf(Picture(*window)).red > 200);

            // Nothing to draw: the reason instead of the chamber, and no bars.
            Calculate(dialog, "0");
            QTRY_COMPARE(InkOf(Picture(*window)).red, 0);
            QVERIFY(InkOf(Picture(*window)).any > 100);

            // The drawing fills the window at any size.
            Calculate(dialog, "0.2");
            window->resize(800, 400);
            QTRY_COMPARE(window->Control(IDC_DRAWING)->size(), QSize(800, 400));
            QVERIFY(InkOf(Picture(*window)).red > 100);

            // Opening it again brings the same window to the front; Escape closes it, the main window stays.
            TriggerMenuItem(dialog, "格栅间布置图");
            QCOMPARE(DrawingWindow(), window);
            QTest::keyClick(window, Qt::Key_Escape);
            QTRY_VERIFY(DrawingWindow() == nullptr);
            QVERIFY(dialog.Window()->isVisible());
            Calculate(dialog, "0.3");  // with the window closed
            dialog.EndDialog(IDOK);
        });
    }

    void aRejectedFieldOpensNoWindow() {
        CMainDlg dialog;
        MessageBoxSeen seen;
        RunWith(dialog, [&] {
            Field(dialog, IDC_FLOW)->setText("abc");
            ExpectMessageBox(seen);
            TriggerMenuItem(dialog, "格栅间布置图");
            QVERIFY(seen.shown);
            QCOMPARE(seen.text, QStringLiteral("请键入一个数。"));
            QCOMPARE(DrawingWindow(), nullptr);
            QCOMPARE(Field(dialog, IDC_FLOW)->text(), QStringLiteral("abc"));
            dialog.EndDialog(IDOK);
        });
    }

    void exportWritesWhatRealReadersRead_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("DXF") << "格栅间布置图.dxf";
        QTest::newRow("SVG") << "chamber.SVG";
        QTest::newRow("PDF") << "chamber.pdf";
    }
    // However small the window, a dimension's value and the reason a design cannot be drawn stay 8 pt high.
    void textsStayReadableInASmallWindow_data() {
        QTest::addColumn<double>("flow");
        QTest::newRow("a drawing") << 0.2;
        QTest::newRow("a reason") << 0.0;
    }
    void textsStayReadableInASmallWindow() {
        QFETCH(double, flow);
        ScreenDesign design;
        SetValue(design, DesignMember::Flow, flow);
        CalculateDesign(design);
        TextHeights canvas(240, 130);
        PaintDrawing(BuildChamberDrawing(design), canvas);
        int readable = 0;
        for (const auto& [text, height] : canvas.texts) {
            bool number = false;
            text.toInt(&number);
            const bool reason = flow == 0;
            if (!number && !reason && !text.contains('=')) continue;  // a dimension's value, or an angle's
            QVERIFY2(height >= 8 * 96.0 / 72 - 1e-9, qPrintable(QString("%1: %2").arg(text).arg(height)));
            ++readable;
        }
        QVERIFY(readable > 0);
    }

    // With a design file open, the export proposes its name, as 保存计算书 does.
    void exportProposesTheDesignsName() {
        const QString design = Folder().filePath("一期格栅.veltrum");
        QFile file(design);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(R"({"format": "veltrum-design", "version": 1, "inputs": {"Q": "0.2"}})");
        file.close();
        CMainDlg dialog;
        dialog.OpenOnStart(design.toStdString());
        FileDialogSeen seen;
        RunWith(dialog, [&] {
            QTRY_COMPARE(Field(dialog, IDC_FLOW)->text(), QStringLiteral("0.2"));
            AnswerSaveDialog(seen, Folder().filePath("out.dxf"));
            TriggerMenuItem(dialog, "导出布置图");
            dialog.EndDialog(IDOK);
        });
        QVERIFY2(seen.proposed.endsWith(QStringLiteral("/一期格栅.dxf")), qPrintable(seen.proposed));
    }

    void exportWritesWhatRealReadersRead() {
        QFETCH(QString, name);
        const QString path = Folder().filePath(name);
        CMainDlg dialog;
        FileDialogSeen seen;
        RunWith(dialog, [&] {
            Field(dialog, IDC_FLOW)->setText("0.2");
            AnswerSaveDialog(seen, path);
            TriggerMenuItem(dialog, "导出布置图");
            dialog.EndDialog(IDOK);
        });
        QCOMPARE(seen.title, QStringLiteral("导出布置图"));
        QCOMPARE(seen.filters, (QStringList{"DXF 图形 (*.dxf)", "SVG 图形 (*.svg)", "PDF 文件 (*.pdf)"}));
        QVERIFY2(seen.proposed.endsWith(QStringLiteral("/格栅间布置图.dxf")), qPrintable(seen.proposed));
        QVERIFY(QFileInfo(path).isFile());
        QCOMPARE(QDir(Folder().path()).entryList(QDir::Files), QStringList{name});  // no temporary left
        if (name.endsWith(".dxf")) {
            const QString read =
                Run("/usr/bin/python3", {"-c",
                                         "import ezdxf, sys; d = ezdxf.readfile(sys.argv[1]); "
                                         "m = [str(round(x.get_measurement())) for x in "
                                         "d.modelspace().query('DIMENSION[layer==\"尺寸\"]') if x.dimtype == 0]; "
                                         "print(len(d.audit().errors), sorted(v for v in m if v in "
                                         "('206', '404', '2213')))",
                                         path});
            QCOMPARE(read.trimmed(), QStringLiteral("0 ['206', '2213', '404']"));
        } else if (name.endsWith(".SVG")) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            QVERIFY(file.readAll().startsWith("<?xml"));
        } else {
            // Text, not a picture of it, in an embedded Chinese font; one page at 1:10 with a 10 mm margin.
            const QString text = Run("pdftotext", {path, "-"});
            QVERIFY2(text.contains(QStringLiteral("格栅间布置图")) && text.contains("2213"), qPrintable(text));
            const QString fonts = Run("pdffonts", {path});
            QVERIFY2(fonts.contains(QRegularExpression("(UMing|CJK|SimSun).* yes ")), qPrintable(fonts));
            QVERIFY(Run("pdfinfo", {path}).contains(QRegularExpression("Pages:\\s+1\\n")));
        }
    }

    void whatCannotBeExportedIsReported_data() {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::newRow("nothing to draw")
            << "0" << QString() << "无法导出布置图：取用间隙数 取n 小于 1，没有可以绘制的栅条。";
        QTest::newRow("unknown format") << "0.2"
                                        << "drawing.dwg"
                                        << "无法导出布置图“%1”：文件名应以 .dxf、.svg 或 .pdf 结尾";
        // /proc takes no new files, not even from root: a read-only folder on every machine.
        QTest::newRow("read-only folder") << "0.2"
                                          << "/proc/1/布置图.dxf"
                                          << "无法导出布置图“%1”：";
    }
    void whatCannotBeExportedIsReported() {
        QFETCH(QString, flow);
        QFETCH(QString, path);
        QFETCH(QString, message);
        const QString target = path.startsWith('/') || path.isEmpty() ? path : Folder().filePath(path);
        CMainDlg dialog;
        MessageBoxSeen box;
        FileDialogSeen seen;
        RunWith(dialog, [&] {
            Field(dialog, IDC_FLOW)->setText(flow);
            if (target.isEmpty()) {
                ExpectMessageBox(box);
            } else {
                AnswerSaveDialog(seen, target);
                modal::WhenShown([&](QWidget*) { ExpectMessageBox(box); }, nullptr);
            }
            TriggerMenuItem(dialog, "导出布置图");
            QTRY_VERIFY(box.shown);
            QCOMPARE(Field(dialog, IDC_FLOW)->text(), flow);
            dialog.EndDialog(IDOK);
        });
        QVERIFY2(box.text.startsWith(message.contains("%1") ? message.arg(target) : message),
                 qPrintable(box.text));
        QCOMPARE(box.title,
                 QFileInfo(QCoreApplication::applicationFilePath()).fileName());  // the executable's name
        if (!target.isEmpty()) QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(QDir(Folder().path()).entryList(QDir::Files), QStringList{});
    }
};

int main(int argc, char** argv) {
    DrawingWindowTest test;
    return RunWindowTests(argc, argv, g_application, test);
}

#include "DrawingWindowTest.moc"
