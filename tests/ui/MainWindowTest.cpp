// Veltrum's main window and About box on the offscreen platform: the texts and layout on opening, the
// Calculate command as the fields show it, bad input, and the keys and menus that end or open windows.
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextBrowser>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

#include "Controls.h"
#include "DialogWindow.h"
#include "HelpTopic.h"
#include "HelpWindow.h"
#include "ResourceModule.h"
#include "VeltrumDlg.h"
#include "WinApp.h"
#include "resource.h"
#include "support/DialogTesting.h"
#include "support/MainWindowTesting.h"
#include "support/WindowTestCase.h"

namespace {

TestApplication g_application;

using FieldTexts = std::map<int, QString>;
// The fields that carry a cue after a calculation, and whether it is a warning (tinted).
using FieldCues = std::map<int, bool>;

// Every field as a fresh window shows it.
const FieldTexts kOpeningTexts = {
    {IDC_FLOW, "0"},
    {IDC_BAR_WIDTH, "0.01"},
    {IDC_GRAVITY, "9.81"},
    {IDC_PEAK_FACTOR, "1.5"},
    {IDC_WATER_DEPTH, "0.4"},
    {IDC_FREEBOARD, "0.3"},
    {IDC_EXPANSION_ANGLE, "20"},
    {IDC_SCREEN_VELOCITY, "0.9"},
    {IDC_BAR_GAP, "0.02"},
    {IDC_SCREEN_ANGLE, "60"},
    {IDC_CLOGGING_FACTOR, "3"},
    {IDC_SHAPE_FACTOR, "2.42"},
    {IDC_SCREENINGS_RATE, "0.07"},
    {IDC_CHANNEL_WIDTH, "0.65"},
    {IDC_GAP_COUNT, "0"},
    {IDC_GAP_COUNT_TAKEN, "0"},
    {IDC_SCREEN_WIDTH, "0"},
    {IDC_CLEAN_HEAD_LOSS, "0"},
    {IDC_HEAD_LOSS, "0"},
    {IDC_DEPTH_AFTER, "0"},
    {IDC_INLET_LENGTH, "0"},
    {IDC_OUTLET_LENGTH, "0"},
    {IDC_DEPTH_BEFORE, "0"},
    {IDC_CHAMBER_LENGTH, "0"},
    {IDC_DAILY_SCREENINGS, "0"},
};

FieldTexts AllTexts(CMainDlg& dialog) {
    FieldTexts texts;
    for (const auto& [id, text] : kOpeningTexts) texts[id] = Field(dialog, id)->text();
    return texts;
}

void Type(CMainDlg& dialog, const FieldTexts& typed) {
    for (const auto& [id, text] : typed) Field(dialog, id)->setText(text);
}

void PressCalculate(CMainDlg& dialog) {
    QTest::mouseClick(dialog.Window()->Control(IDC_CALCULATE), Qt::LeftButton);
}

// A field's background as painted: inside its frame, above its text.
QColor PaintedBackground(QLineEdit* field) {
    QImage painted(field->size(), QImage::Format_ARGB32);
    field->render(&painted);
    return painted.pixelColor(field->width() / 2, 3);
}

// What a field shows of the design checks: whether it is tinted, what a screen reader says and what its tooltip
// shows, which is the same broken into lines.
struct FieldCueSeen {
    bool tinted;
    QString description;
    QString toolTip;
};

FieldCueSeen CueOf(CMainDlg& dialog, int id) {
    QLineEdit* field = Field(dialog, id);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(field);
    const QString description = accessible->text(QAccessible::Description);
    const auto unbroken = [](QString text) { return text.remove('\n').remove(' '); };
    if (unbroken(field->toolTip()) != unbroken(description))
        qWarning("tooltip and description differ on field %d", id);
    return {PaintedBackground(field) == WarningTint(field->palette()), description, field->toolTip()};
}

// A text's width in columns: two for a CJK or full-width character, one for any other.
int Columns(const QString& line) {
    int columns = 0;
    for (QChar c : line)
        columns += (c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF) || c.unicode() >= 0xFF00 ? 2 : 1;
    return columns;
}

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double Luminance(const QColor& c) {
    const auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(static_cast<double>(c.redF())) + 0.7152 * channel(static_cast<double>(c.greenF())) +
           0.0722 * channel(static_cast<double>(c.blueF()));
}
double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString Inf() {
    return QStringLiteral("1.#INF");
}

}  // namespace

Q_DECLARE_METATYPE(FieldTexts)
Q_DECLARE_METATYPE(FieldCues)

class MainWindowTest final : public WindowTestCase {
    Q_OBJECT

  private slots:
    void opensWithTheDefaults() {
        CMainDlg dialog;
        RunWith(dialog, [&] {
            QWidget* window = dialog.Window();
            QCOMPARE(window->windowTitle(), QStringLiteral(VELTRUM_CAPTION));
            QCOMPARE(AllTexts(dialog), kOpeningTexts);
            QCOMPARE(window->focusWidget(), Field(dialog, IDC_FLOW));
            QCOMPARE(Field(dialog, IDC_FLOW)->selectedText(), QStringLiteral("0"));
            QCOMPARE(window->windowType(), Qt::Window);
            QVERIFY(window->windowIcon().availableSizes().contains(QSize(32, 32)));
            const QRect centred = window->screen()->availableGeometry();
            QVERIFY((window->frameGeometry().center() - centred.center()).manhattanLength() <= 2);
            dialog.EndDialog(IDCANCEL);
        });
    }

    void windowIsCentredOnceNotOnEveryShow() {
        CMainDlg dialog;
        RunWith(dialog, [&] {
            QWidget* window = dialog.Window();
            // The user moves it; something outside minimizes it and it is shown again.
            window->move(10, 20);
            QShowEvent shown;
            QApplication::sendEvent(window, &shown);
            QCOMPARE(window->pos(), QPoint(10, 20));
            dialog.EndDialog(IDCANCEL);
        });
    }

    void layoutFollowsTheTemplate_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QRect>("pixels");
        // 新宋体 10 (AR PL UMing 13 px): base units 7 x 13, so x * 7 / 4 and y * 13 / 8, rounded.
        QTest::newRow("flow, first input") << int(IDC_FLOW) << QRect(193, 37, 70, 23);
        QTest::newRow("bar gap, one unit to the right") << int(IDC_BAR_GAP) << QRect(194, 299, 68, 23);
        QTest::newRow("inlet width, last input") << int(IDC_CHANNEL_WIDTH) << QRect(193, 458, 70, 23);
        QTest::newRow("Calculate") << int(IDC_CALCULATE) << QRect(159, 492, 126, 34);
        QTest::newRow("gap count, first result") << int(IDC_GAP_COUNT) << QRect(872, 91, 107, 23);
        QTest::newRow("daily screenings, last result") << int(IDC_DAILY_SCREENINGS) << QRect(872, 501, 107, 23);
    }
    void layoutFollowsTheTemplate() {
        QFETCH(int, id);
        QFETCH(QRect, pixels);
        CMainDlg dialog;
        RunWith(dialog, [&] {
            auto* window = dialog.Window();
            QCOMPARE(window->Client()->size(), QSize(1052, 549));  // 601 x 338 units, below the menu bar
            QCOMPARE(window->size(), QSize(1052, 549 + window->MenuBar()->height()));
            QCOMPARE(dialog.Window()->Control(id)->geometry(), pixels);
            dialog.EndDialog(IDCANCEL);
        });
    }

    void labelsHintsAndTheSketchAreWhereTheTemplatePutsThem_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("pixels");
        QTest::newRow("heading") << "确定设计参数:" << QRect(82, 11, 91, 13);
        QTest::newRow("flow label") << "流量（Q）" << QRect(128, 46, 65, 13);
        QTest::newRow("hint ending in blanks") << "m3/s  " << QRect(263, 46, 68, 13);
        QTest::newRow("second hint line")
            << "迎、背水面均为半圆形圆形β=1.67；梯形β=2.00；正方形β=0.64" << QRect(263, 411, 453, 13);
        QTest::newRow("sketch caption") << "格栅计算草图" << QRect(499, 231, 123, 13);
        QTest::newRow("results heading") << "格栅各部分的尺寸：" << QRect(821, 26, 128, 13);
        QTest::newRow("result label") << "h0=ζv2/2gsinα= " << QRect(765, 223, 107, 13);
        QTest::newRow("unit") << "（m3/d）" << QRect(978, 510, 58, 13);
    }
    void labelsHintsAndTheSketchAreWhereTheTemplatePutsThem() {
        QFETCH(QString, text);
        QFETCH(QRect, pixels);
        CMainDlg dialog;
        RunWith(dialog, [&] {
            QLabel* found = nullptr;
            for (QLabel* label : dialog.Window()->findChildren<QLabel*>()) {
                if (label->text() == text) found = label;
            }
            QVERIFY2(found != nullptr, qPrintable(text));
            QCOMPARE(found->geometry(), pixels);
            dialog.EndDialog(IDCANCEL);
        });
    }

    void tabOrderIsTheReadingOrder() {
        CMainDlg dialog;
        RunWith(dialog, [&] {
            // From the flow field: the inputs of the left column top to bottom, Calculate, the results top to
            // bottom, and round to the flow again.
            const int order[] = {IDC_BAR_WIDTH,        IDC_GRAVITY,      IDC_PEAK_FACTOR,
                                 IDC_WATER_DEPTH,      IDC_FREEBOARD,    IDC_EXPANSION_ANGLE,
                                 IDC_SCREEN_VELOCITY,  IDC_BAR_GAP,      IDC_SCREEN_ANGLE,
                                 IDC_CLOGGING_FACTOR,  IDC_SHAPE_FACTOR, IDC_SCREENINGS_RATE,
                                 IDC_CHANNEL_WIDTH,    IDC_CALCULATE,    IDC_GAP_COUNT,
                                 IDC_GAP_COUNT_TAKEN,  IDC_SCREEN_WIDTH, IDC_CLEAN_HEAD_LOSS,
                                 IDC_HEAD_LOSS,        IDC_DEPTH_AFTER,  IDC_INLET_LENGTH,
                                 IDC_OUTLET_LENGTH,    IDC_DEPTH_BEFORE, IDC_CHAMBER_LENGTH,
                                 IDC_DAILY_SCREENINGS, IDC_FLOW};
            auto* window = dialog.Window();
            for (int id : order) {
                QTest::keyClick(window->focusWidget(), Qt::Key_Tab);
                QCOMPARE(window->focusWidget(), window->Control(id));
            }
            dialog.EndDialog(IDCANCEL);
        });
    }

    void everyValueIsNamedForAScreenReader_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("name");
        const std::pair<int, const char*> names[] = {
            {IDC_FLOW, "流量（Q）"},
            {IDC_BAR_WIDTH, "栅条宽度（Ｓ）"},
            {IDC_GRAVITY, "重力加速度（ｇ）"},
            {IDC_PEAK_FACTOR, "变化系数（Ｋ总）"},
            {IDC_WATER_DEPTH, "栅前水深（ｈ）"},
            {IDC_FREEBOARD, "栅前渠道超高（h2）"},
            {IDC_EXPANSION_ANGLE, "进水渠道展开角度（α１）"},
            {IDC_SCREEN_VELOCITY, "过栅流速（V）"},
            {IDC_BAR_GAP, "栅条间隙（ｅ）"},
            {IDC_SCREEN_ANGLE, "格栅倾角（α）"},
            {IDC_CLOGGING_FACTOR, "系数（ｋ）"},
            {IDC_SHAPE_FACTOR, "栅条形状系数（β）"},
            {IDC_SCREENINGS_RATE, "栅渣量（Ｗ１）"},
            {IDC_CHANNEL_WIDTH, "栅前渠宽（B1）"},
            {IDC_CALCULATE, "确定参数并计算"},
            {IDC_GAP_COUNT, "格栅间隙数（n）"},
            {IDC_GAP_COUNT_TAKEN, "取n="},
            {IDC_SCREEN_WIDTH, "格栅宽度（B）"},
            {IDC_CLEAN_HEAD_LOSS, "h0=ζv2/2gsinα="},
            {IDC_HEAD_LOSS, "h1=Kh0="},
            {IDC_DEPTH_AFTER, "H=h+h1+h2="},
            {IDC_INLET_LENGTH, "进水渠道肩宽L1="},
            {IDC_OUTLET_LENGTH, "渐宽部分长度L2="},
            {IDC_DEPTH_BEFORE, "栅前槽高H1="},
            {IDC_CHAMBER_LENGTH, "栅槽总长度L="},
            {IDC_DAILY_SCREENINGS, "W="},
        };
        for (const auto& [id, name] : names) QTest::newRow(name) << id << QString::fromUtf8(name);
    }
    void everyValueIsNamedForAScreenReader() {
        QFETCH(int, id);
        QFETCH(QString, name);
        CMainDlg dialog;
        RunWith(dialog, [&] {
            QWidget* control = dialog.Window()->Control(id);
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
            QVERIFY(accessible != nullptr);
            QCOMPARE(accessible->text(QAccessible::Name), name);
            dialog.EndDialog(IDCANCEL);
        });
    }

    void calculateShowsTheResults_data() {
        QTest::addColumn<FieldTexts>("typed");
        QTest::addColumn<FieldTexts>("shown");
        QTest::newRow("defaults, no flow") << FieldTexts{}
                                           << FieldTexts{{IDC_GAP_COUNT, "0"},
                                                         {IDC_GAP_COUNT_TAKEN, "0"},
                                                         {IDC_SCREEN_WIDTH, "0"},
                                                         {IDC_CLEAN_HEAD_LOSS, "0.0343367112364251"},
                                                         {IDC_HEAD_LOSS, "0.103010133709275"},
                                                         {IDC_DEPTH_AFTER, "0.803010133709275"},
                                                         {IDC_INLET_LENGTH, "-0.892930177865954"},
                                                         {IDC_OUTLET_LENGTH, "-0.446465088932977"},
                                                         {IDC_DEPTH_BEFORE, "0.7"},
                                                         {IDC_CHAMBER_LENGTH, "0.564749938306187"},
                                                         {IDC_DAILY_SCREENINGS, "0"},
                                                         {IDC_FLOW, "0"},
                                                         {IDC_SHAPE_FACTOR, "2.42"}};
        QTest::newRow("flow 0.2") << FieldTexts{{IDC_FLOW, "0.2"}}
                                  << FieldTexts{{IDC_GAP_COUNT, "25.8501348417574"},
                                                {IDC_GAP_COUNT_TAKEN, "26"},
                                                {IDC_SCREEN_WIDTH, "0.8"},
                                                {IDC_CLEAN_HEAD_LOSS, "0.0343367112364251"},
                                                {IDC_HEAD_LOSS, "0.103010133709275"},
                                                {IDC_DEPTH_AFTER, "0.803010133709275"},
                                                {IDC_INLET_LENGTH, "0.206060826653"},
                                                {IDC_OUTLET_LENGTH, "0.1030304133265"},
                                                {IDC_DEPTH_BEFORE, "0.7"},
                                                {IDC_CHAMBER_LENGTH, "2.21323644508462"},
                                                {IDC_DAILY_SCREENINGS, "0.8064"}};
        QTest::newRow("flow 0.1") << FieldTexts{{IDC_FLOW, "0.1"}}
                                  << FieldTexts{{IDC_GAP_COUNT, "12.9250674208787"}, {IDC_GAP_COUNT_TAKEN, "13"}};
        QTest::newRow("flow 0.15") << FieldTexts{{IDC_FLOW, "0.15"}}
                                   << FieldTexts{{IDC_GAP_COUNT, "19.3876011313181"}, {IDC_GAP_COUNT_TAKEN, "19"}};
        QTest::newRow("flow 0.19600156") << FieldTexts{{IDC_FLOW, "0.19600156"}}
                                         << FieldTexts{{IDC_GAP_COUNT, "25.3333337759741"},
                                                       {IDC_GAP_COUNT_TAKEN, "25"},
                                                       {IDC_SCREEN_WIDTH, "0.7"},
                                                       {IDC_INLET_LENGTH, "0.0686869203826777"}};
        QTest::newRow("inputs come back in canonical form")
            << FieldTexts{{IDC_FLOW, ".5"},          {IDC_SCREEN_ANGLE, "1d2"},
                          {IDC_BAR_WIDTH, "1e-2"},   {IDC_SCREENINGS_RATE, "2.5D-3"},
                          {IDC_GRAVITY, "  9.81  "}, {IDC_SHAPE_FACTOR, "1.83"}}
            << FieldTexts{{IDC_FLOW, "0.5"},       {IDC_SCREEN_ANGLE, "100"},
                          {IDC_BAR_WIDTH, "0.01"}, {IDC_SCREENINGS_RATE, "0.0025"},
                          {IDC_GRAVITY, "9.81"},   {IDC_SHAPE_FACTOR, "1.83"}};
        QTest::newRow("a huge flow is infinite") << FieldTexts{{IDC_FLOW, "1e309"}}
                                                 << FieldTexts{{IDC_FLOW, Inf()},
                                                               {IDC_GAP_COUNT, Inf()},
                                                               {IDC_GAP_COUNT_TAKEN, "0"},
                                                               {IDC_SCREEN_WIDTH, "0.1"},
                                                               {IDC_DAILY_SCREENINGS, Inf()}};
        QTest::newRow("no bar gap and no flow: 0/0")
            << FieldTexts{{IDC_BAR_GAP, "0"}}
            << FieldTexts{{IDC_GAP_COUNT, "-1.#IND"}, {IDC_CLEAN_HEAD_LOSS, Inf()}};
        QTest::newRow("no widening angle")
            << FieldTexts{{IDC_EXPANSION_ANGLE, "0"}, {IDC_FLOW, "0.2"}}
            << FieldTexts{{IDC_INLET_LENGTH, Inf()}, {IDC_OUTLET_LENGTH, Inf()}, {IDC_CHAMBER_LENGTH, Inf()}};
    }
    void calculateShowsTheResults() {
        QFETCH(FieldTexts, typed);
        QFETCH(FieldTexts, shown);
        CMainDlg dialog;
        RunWith(dialog, [&] {
            Type(dialog, typed);
            PressCalculate(dialog);
            const FieldTexts after = AllTexts(dialog);
            for (const auto& [id, text] : shown) QCOMPARE(after.at(id), text);
            // Inputs typed in canonical form are left as they are.
            for (const auto& [id, text] : kOpeningTexts) {
                if (!typed.contains(id) && id < IDC_CALCULATE) QCOMPARE(after.at(id), text);
            }
            dialog.EndDialog(IDCANCEL);
        });
    }

    void findingsShowOnTheirFields_data() {
        QTest::addColumn<FieldTexts>("typed");
        QTest::addColumn<bool>("calculate");
        QTest::addColumn<FieldCues>("cues");
        QTest::newRow("before the first calculation") << FieldTexts{{IDC_FLOW, "0.2"}} << false << FieldCues{};
        QTest::newRow("flow 0.2: notes on W and on h2, 0.2 m short of the platform's 0.5 m")
            << FieldTexts{{IDC_FLOW, "0.2"}} << true
            << FieldCues{{IDC_DAILY_SCREENINGS, false}, {IDC_FREEBOARD, false}};
        QTest::newRow("flow 0.2, freeboard 0.5: a note on W")
            << FieldTexts{{IDC_FLOW, "0.2"}, {IDC_FREEBOARD, "0.5"}} << true
            << FieldCues{{IDC_DAILY_SCREENINGS, false}};
        QTest::newRow("flow 0.2, velocity 1.2")
            << FieldTexts{{IDC_FLOW, "0.2"}, {IDC_SCREEN_VELOCITY, "1.2"}} << true
            << FieldCues{{IDC_SCREEN_VELOCITY, true},   {IDC_GAP_COUNT_TAKEN, true}, {IDC_SCREEN_WIDTH, true},
                         {IDC_INLET_LENGTH, true},      {IDC_OUTLET_LENGTH, true},   {IDC_HEAD_LOSS, true},
                         {IDC_DAILY_SCREENINGS, false}, {IDC_FREEBOARD, false}};
        // V 0.6 is met, but the 1.2 m screen holds 40 gaps: V″ 0.582 m/s, a warning on B.
        QTest::newRow("flow 0.2, velocity 0.6: the screen as built")
            << FieldTexts{{IDC_FLOW, "0.2"}, {IDC_SCREEN_VELOCITY, "0.6"}, {IDC_FREEBOARD, "0.5"}} << true
            << FieldCues{{IDC_GAP_COUNT_TAKEN, true}, {IDC_SCREEN_WIDTH, true}, {IDC_DAILY_SCREENINGS, false}};
        QTest::newRow("flow 0.2, angle 45")
            << FieldTexts{{IDC_FLOW, "0.2"}, {IDC_SCREEN_ANGLE, "45"}} << true
            << FieldCues{{IDC_SCREEN_ANGLE, true}, {IDC_DAILY_SCREENINGS, false}, {IDC_FREEBOARD, false}};
        // W = 0.115 m³/d allows either method; at 45° the screen is cleaned by hand, where a 20 mm gap is
        // narrower than 25—40 mm, and 0.01 is less than a 20 mm gap retains.
        QTest::newRow("few screenings, angle 45: a note on the gap")
            << FieldTexts{{IDC_FLOW, "0.2"},
                          {IDC_SCREENINGS_RATE, "0.01"},
                          {IDC_SCREEN_ANGLE, "45"},
                          {IDC_FREEBOARD, "0.5"}}
            << true << FieldCues{{IDC_BAR_GAP, false}, {IDC_SCREENINGS_RATE, false}};
        // At 75° the same screen is cleaned by machine, whose coarse gap is 16—25 mm.
        QTest::newRow("few screenings, angle 75: a mechanical screen's gap")
            << FieldTexts{{IDC_FLOW, "0.2"},
                          {IDC_SCREENINGS_RATE, "0.01"},
                          {IDC_SCREEN_ANGLE, "75"},
                          {IDC_BAR_GAP, "0.03"},
                          {IDC_FREEBOARD, "0.5"}}
            << true << FieldCues{{IDC_BAR_GAP, false}};
        // S/e = 0.833 makes h1 0.204 m, over 0.15 m.
        QTest::newRow("gap 12 mm: in no class")
            << FieldTexts{{IDC_FLOW, "0.2"}, {IDC_BAR_GAP, "0.012"}, {IDC_FREEBOARD, "0.5"}} << true
            << FieldCues{{IDC_BAR_GAP, true}, {IDC_HEAD_LOSS, true}, {IDC_DAILY_SCREENINGS, false}};
        QTest::newRow("β 0.64: the square bars' contraction coefficient")
            << FieldTexts{{IDC_FLOW, "0.2"}, {IDC_SHAPE_FACTOR, "0.64"}, {IDC_FREEBOARD, "0.5"}} << true
            << FieldCues{{IDC_SHAPE_FACTOR, false}, {IDC_DAILY_SCREENINGS, false}};
        QTest::newRow("no bar gap") << FieldTexts{{IDC_FLOW, "0.2"}, {IDC_BAR_GAP, "0"}} << true
                                    << FieldCues{{IDC_BAR_GAP, true},         {IDC_GAP_COUNT, true},
                                                 {IDC_CLEAN_HEAD_LOSS, true}, {IDC_HEAD_LOSS, true},
                                                 {IDC_DEPTH_AFTER, true},     {IDC_DAILY_SCREENINGS, false},
                                                 {IDC_FREEBOARD, false}};
    }
    void findingsShowOnTheirFields() {
        QFETCH(FieldTexts, typed);
        QFETCH(bool, calculate);
        QFETCH(FieldCues, cues);
        CMainDlg dialog;
        MessageBoxSeen seen;
        RunWith(dialog, [&] {
            QWidget* focused = dialog.Window()->focusWidget();
            Type(dialog, typed);
            if (calculate) QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_Return);
            for (const auto& [id, opening] : kOpeningTexts) {
                const FieldCueSeen cue = CueOf(dialog, id);
                const auto expected = cues.find(id);
                QVERIFY2(cue.description.isEmpty() == (expected == cues.end()), qPrintable(QString::number(id)));
                QCOMPARE(cue.tinted, expected != cues.end() && expected->second);
            }
            QCOMPARE(dialog.Window()->focusWidget(), focused);  // no finding moves the focus
            dialog.EndDialog(IDCANCEL);
        });
        QVERIFY(!seen.shown);  // and none is shown in a message box
    }

    void findingsFollowEveryCalculateButNotARejectedOne() {
        CMainDlg dialog;
        MessageBoxSeen seen;
        RunWith(dialog, [&] {
            Type(dialog, {{IDC_FLOW, "0.2"}, {IDC_SCREEN_VELOCITY, "1.2"}});
            PressCalculate(dialog);
            const FieldCueSeen velocity = CueOf(dialog, IDC_SCREEN_VELOCITY);
            QVERIFY(velocity.tinted);
            QCOMPARE(velocity.description,
                     QStringLiteral("过栅流速 V = 1.2 m/s，宜为 0.6—1.0 m/s（GB 50014—2021 第7.3.3条）"));
            // Its tooltip in lines of at most 60 columns, the standard's designation and each value whole.
            const QStringList lines = velocity.toolTip.split('\n');
            QVERIFY2(lines.size() > 1, qPrintable(velocity.toolTip));
            for (const QString& line : lines) QVERIFY2(Columns(line) <= 60, qPrintable(line));
            for (const char* whole : {"GB 50014—2021", "1.2 m/s", "0.6—1.0 m/s"}) {
                QVERIFY2(std::any_of(lines.begin(), lines.end(),
                                     [&](const QString& line) { return line.contains(QString::fromUtf8(whole)); }),
                         whole);
            }

            // A rejected field: nothing is calculated, and the findings stay with the results they describe.
            Type(dialog, {{IDC_SCREEN_VELOCITY, "0.9"}, {IDC_FLOW, "abc"}});
            ExpectMessageBox(seen);
            PressCalculate(dialog);
            QVERIFY(seen.shown);
            QVERIFY(CueOf(dialog, IDC_SCREEN_VELOCITY).tinted);
            QVERIFY(CueOf(dialog, IDC_HEAD_LOSS).tinted);

            // The next calculation clears what no longer holds, back to each field's own background.
            Type(dialog, {{IDC_FLOW, "0.2"}});
            PressCalculate(dialog);
            QVERIFY(!CueOf(dialog, IDC_SCREEN_VELOCITY).tinted);
            QCOMPARE(CueOf(dialog, IDC_SCREEN_VELOCITY).description, QString());
            for (int id : {IDC_HEAD_LOSS, IDC_FLOW}) {  // read-only, then an input
                QCOMPARE(PaintedBackground(Field(dialog, id)), Field(dialog, id)->palette().color(QPalette::Base));
            }
            QCOMPARE(Field(dialog, IDC_HEAD_LOSS)->palette().color(QPalette::Base),
                     dialog.Window()->palette().color(QPalette::Window));
            dialog.EndDialog(IDCANCEL);
        });
    }

    void warningTintIsLegibleAndDistinct_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("the style's own") << QApplication::style()->standardPalette();
        QPalette highContrast;
        for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
            highContrast.setColor(role, Qt::black);
        for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            highContrast.setColor(role, Qt::white);
        QTest::newRow("high contrast, light on dark") << highContrast;
        QPalette highContrastLight;
        for (auto role : {QPalette::Window, QPalette::Base}) highContrastLight.setColor(role, Qt::white);
        for (auto role : {QPalette::WindowText, QPalette::Text}) highContrastLight.setColor(role, Qt::black);
        QTest::newRow("high contrast, dark on light") << highContrastLight;
    }
    void warningTintIsLegibleAndDistinct() {
        QFETCH(QPalette, palette);
        const QColor tint = WarningTint(palette);
        QVERIFY(Contrast(tint, palette.color(QPalette::Text)) >= 4.5);
        // Distinct from the plain and the read-only background: far apart in colour, if not in brightness.
        const auto distance = [](const QColor& a, const QColor& b) {
            return std::hypot(a.red() - b.red(), a.green() - b.green(), a.blue() - b.blue());
        };
        QVERIFY(distance(tint, palette.color(QPalette::Base)) >= 100);
        QVERIFY(distance(tint, palette.color(QPalette::Window)) >= 100);
        QVERIFY(tint.hsvHue() >= 30 && tint.hsvHue() <= 50);  // amber
    }

    void infiniteResultsDoNotBlockTheNextCalculation() {
        CMainDlg dialog;
        MessageBoxSeen seen;
        RunWith(dialog, [&] {
            Type(dialog, {{IDC_EXPANSION_ANGLE, "0"}});
            PressCalculate(dialog);
            QCOMPARE(Field(dialog, IDC_INLET_LENGTH)->text(), QStringLiteral("-1.#INF"));
            Type(dialog, {{IDC_EXPANSION_ANGLE, "20"}, {IDC_FLOW, "0.2"}});
            PressCalculate(dialog);  // the result fields are not read back, so 1.#INF is no rejected input
            QCOMPARE(Field(dialog, IDC_INLET_LENGTH)->text(), QStringLiteral("0.206060826653"));
            QCOMPARE(dialog.Design().m_shapeFactor, 2.42f);  // β, after the results in exchange order, was read
            dialog.EndDialog(IDCANCEL);
        });
        QVERIFY(!seen.shown);
    }

    void badInputIsReportedAndNothingIsRewritten_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("letters") << "abc";
        QTest::newRow("unit") << "1.5m";
        QTest::newRow("comma") << "1,5";
        QTest::newRow("dangling exponent") << "1e";
        QTest::newRow("sign after digits") << "1+5";
        QTest::newRow("minus zero") << "-0";
        QTest::newRow("too small") << "1e-400";
        QTest::newRow("full-width digits") << "０.２";
        // 40 characters: the junk after the 31st would have been cut away and the text read as 0.15.
        QTest::newRow("40 characters") << QStringLiteral("0.15") + QString(35, QLatin1Char('0')) + "x";
    }
    void badInputIsReportedAndNothingIsRewritten() {
        QFETCH(QString, text);
        CMainDlg dialog;
        MessageBoxSeen seen;
        RunWith(dialog, [&] {
            Type(dialog, {{IDC_FLOW, "0.2"}});
            PressCalculate(dialog);
            const ScreenDesign before = dialog.Design();
            // A bad flow (ninth in the exchange order) with edits before and after it.
            Type(dialog, {{IDC_FLOW, text},
                          {IDC_SCREEN_ANGLE, "45"},
                          {IDC_SCREENINGS_RATE, ".1"},
                          {IDC_SHAPE_FACTOR, "1.79"}});
            const FieldTexts typed = AllTexts(dialog);
            ExpectMessageBox(seen);
            PressCalculate(dialog);
            QCOMPARE(AllTexts(dialog), typed);  // every field keeps what the user typed
            QCOMPARE(dialog.Window()->focusWidget(), Field(dialog, IDC_FLOW));
            QCOMPARE(Field(dialog, IDC_FLOW)->selectedText(), text);
            // Nothing was calculated: the results are the previous ones. α, read before the flow, took 45.
            QCOMPARE(dialog.Design().m_gapCount, before.m_gapCount);
            QCOMPARE(dialog.Design().m_chamberLength, before.m_chamberLength);
            QCOMPARE(dialog.Design().m_screenAngle, 45.0);
            QCOMPARE(dialog.Design().m_screeningsRate, before.m_screeningsRate);
            QCOMPARE(dialog.Design().m_shapeFactor, before.m_shapeFactor);
            dialog.EndDialog(IDCANCEL);
        });
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, QStringLiteral("请键入一个数。"));
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(seen.title, QStringLiteral("window_tests"));
    }

    void enterCalculatesWhereverTheFocusIs_data() {
        QTest::addColumn<int>("focus");
        QTest::newRow("in an input") << int(IDC_FLOW);
        QTest::newRow("in a result") << int(IDC_CHAMBER_LENGTH);
        QTest::newRow("on Calculate") << int(IDC_CALCULATE);
    }
    void enterCalculatesWhereverTheFocusIs() {
        QFETCH(int, focus);
        CMainDlg dialog;
        const int ended = RunWith(dialog, [&] {
            Type(dialog, {{IDC_FLOW, "0.2"}});
            QWidget* target = dialog.Window()->Control(focus);
            target->setFocus();
            QTest::keyClick(target, Qt::Key_Return);
            QVERIFY(dialog.Window()->isVisible());
            QCOMPARE(Field(dialog, IDC_GAP_COUNT_TAKEN)->text(), QStringLiteral("26"));
            dialog.EndDialog(IDCANCEL);
        });
        QCOMPARE(ended, IDCANCEL);
    }

    void escapeAltF4AndTheCloseBoxEndTheRunAtOnce_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("Escape") << 0;
        QTest::newRow("Alt+F4") << 1;
        QTest::newRow("close box") << 2;
    }
    void escapeAltF4AndTheCloseBoxEndTheRunAtOnce() {
        QFETCH(int, way);
        CMainDlg dialog;
        MessageBoxSeen seen;
        const int ended = RunWith(dialog, [&] {
            // Closing does not read the fields, so no message that "not read" is no number: only the question
            // whether to keep what was typed, answered 不保存 by its access key.
            Type(dialog, {{IDC_FLOW, "not read"}});
            modal::WhenShown([&seen](QWidget* widget) {
                auto* box = qobject_cast<QMessageBox*>(widget);
                QVERIFY(box != nullptr);
                seen.shown = true;
                seen.text = box->text();
                QTest::keyClick(box, Qt::Key_N);
            });
            if (way == 0) QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_Escape);
            if (way == 1) QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_F4, Qt::AltModifier);
            if (way == 2) dialog.Window()->close();
        });
        QCOMPARE(ended, IDCANCEL);
        QCOMPARE(seen.text, QStringLiteral("设计已修改，是否保存对“未命名设计”的修改？"));
    }

    void windowMenuOpensTheAboutBox() {
        CMainDlg dialog;
        QString caption;
        QStringList texts;
        QStringList menuItems;
        bool mainBlocked = false;
        RunWith(dialog, [&] {
            Type(dialog, {{IDC_FLOW, "0.2"}});
            const FieldTexts before = AllTexts(dialog);
            auto* window = dialog.Window();
            QMenu* menu = window->MenuWidget();
            for (const QAction* action : menu->actions())
                menuItems << (action->isSeparator() ? "-" : action->text());
            modal::WhenShown([&](QWidget* about) {
                caption = about->windowTitle();
                for (const QLabel* label : about->findChildren<QLabel*>()) texts << label->text();
                mainBlocked = about->windowModality() == Qt::WindowModal && about->parentWidget() == window;
                auto* ok = about->findChild<QPushButton*>();
                QVERIFY(ok != nullptr && ok->isDefault());
                QTest::keyClick(about, Qt::Key_Escape);
            });
            menu->actions().back()->trigger();  // returns when the About box has closed
            QCOMPARE(AllTexts(dialog), before);
            QVERIFY(window->isVisible());
            dialog.EndDialog(IDCANCEL);
        });
        QCOMPARE(menuItems, (QStringList{"关闭(&C)\tAlt+F4", "-", "关于 Veltrum(&A)..."}));
        QCOMPARE(caption, QStringLiteral("关于 Veltrum"));
        QCOMPARE(texts, (QStringList{"Veltrum " VELTRUM_SHORT_VERSION " 版", "格栅水力计算程序"}));
        QVERIFY(mainBlocked);
    }

    void aboutBoxEndsByEveryRoad_data() {
        QTest::addColumn<int>("way");
        QTest::newRow("OK button") << 0;
        QTest::newRow("Enter") << 1;
        QTest::newRow("Escape") << 2;
        QTest::newRow("close box") << 3;
    }
    void aboutBoxEndsByEveryRoad() {
        QFETCH(int, way);
        CMainDlg dialog;
        int result = 0;
        RunWith(dialog, [&] {
            modal::WhenShown([&](QWidget* about) {
                QCOMPARE(about->size(), QSize(353, 83));  // 235 x 55 units of 宋体 9: base units 6 x 12
                if (way == 0) QTest::mouseClick(about->findChild<QPushButton*>(), Qt::LeftButton);
                if (way == 1) QTest::keyClick(about, Qt::Key_Return);
                if (way == 2) QTest::keyClick(about, Qt::Key_Escape);
                if (way == 3) about->close();
            });
            CAboutBox about;
            result = about.DoModal();
            dialog.EndDialog(IDCANCEL);
        });
        QCOMPARE(result, way <= 1 ? IDOK : IDCANCEL);
    }

    void versionRecordNamesTheProgram() {
        const std::vector<VersionRecord>& versions = ResourceModule::Application().Script().versions;
        QCOMPARE(versions.size(), std::size_t{1});
        const VersionRecord& version = versions.front();
        // The project's version, as CMake gives it: "1.0.0.1" is 1, 0, 0, 1.
        std::vector<std::uint16_t> expected;
        for (const QString& part : QStringLiteral(VELTRUM_VERSION).split('.'))
            expected.push_back(static_cast<std::uint16_t>(part.toUInt()));
        QCOMPARE(expected.size(), std::size_t{4});
        QVERIFY(std::equal(std::begin(expected), std::end(expected), version.fileVersion));
        QVERIFY(std::equal(std::begin(expected), std::end(expected), version.productVersion));
        QCOMPARE(version.block, std::string("080404b0"));  // Chinese (PRC), Unicode
        QCOMPARE(version.translation, (std::vector<std::uint32_t>{0x804, 1200}));
        const std::map<std::string, std::string> texts = {{"CompanyName", ""},
                                                          {"FileVersion", VELTRUM_VERSION_TEXT},
                                                          {"InternalName", "Veltrum"},
                                                          {"OriginalFilename", "Veltrum.EXE"},
                                                          {"ProductName", "Veltrum 应用程序"},
                                                          {"ProductVersion", VELTRUM_VERSION_TEXT}};
        QCOMPARE(version.texts, texts);
    }

    void f1OpensTheHelpTopicBesideTheWindow() {
        CMainDlg dialog;
        MessageBoxSeen seen;
        RunWith(dialog, [&] {
            ExpectMessageBox(seen);
            QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_F1);
            HelpWindow* help = HelpWindow::Current();
            QVERIFY(help != nullptr && help->isVisible());
            QCOMPARE(help->windowTitle(), QStringLiteral("Veltrum 使用说明"));
            QVERIFY(help->Browser()->toPlainText().contains(QStringLiteral("格栅间隙数 n = Q·√sinα /(e·h·V)")));
            // The table of inputs, made from the member table: each input's name and its usual values.
            for (DesignMember input : kInputsInOrder) {
                const DesignMemberInfo& info = InfoOf(input);
                const QString row = QString::fromUtf8(info.name.data(), static_cast<qsizetype>(info.name.size()));
                QVERIFY2(help->Browser()->toPlainText().contains(row), info.key.data());
                const QString usual =
                    QString::fromUtf8(info.guidance.data(), static_cast<qsizetype>(info.guidance.size()));
                QVERIFY2(help->Browser()->toPlainText().contains(usual.left(12)), info.key.data());
            }
            // Beside the main window, not blocked by its modal run, and resizable.
            QVERIFY(help->isEnabled() && help->parentWidget() == dialog.Window());
            QVERIFY(help->minimumSize() != help->maximumSize());
            // F1 again brings the same window to the front.
            QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_F1);
            QCOMPARE(HelpWindow::Current(), help);
            QTest::keyClick(help->Browser(), Qt::Key_Escape);
            QTRY_VERIFY(HelpWindow::Current() == nullptr);
            dialog.EndDialog(IDCANCEL);
        });
        QVERIFY(!seen.shown);
    }

    void everyRoadToTheHelpOpensItOnce_data() {
        QTest::addColumn<QString>("road");
        for (const char* road : {"F1 in a field", "F1 on Calculate", "帮助 > 使用说明"})
            QTest::newRow(road) << road;
    }
    void everyRoadToTheHelpOpensItOnce() {
        QFETCH(QString, road);
        CMainDlg dialog;
        int requests = 0;
        RunWith(dialog, [&] {
            const int before = g_application.HelpRequests();
            if (road == "F1 in a field") QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_F1);
            if (road == "F1 on Calculate") {
                QWidget* button = dialog.Window()->Control(IDC_CALCULATE);
                button->setFocus();
                QTest::keyClick(button, Qt::Key_F1);
            }
            if (road == "帮助 > 使用说明") {
                for (QAction* top : dialog.Window()->MenuBar()->actions()) {
                    for (QAction* item : top->menu()->actions()) {
                        if (item->text().startsWith(QStringLiteral("使用说明"))) item->trigger();
                    }
                }
            }
            // A second request, were one queued, is delivered before the count.
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
            requests = g_application.HelpRequests() - before;
            QVERIFY(HelpWindow::Current() != nullptr);
            HelpWindow::Current()->close();
            dialog.EndDialog(IDCANCEL);
        });
        QCOMPARE(requests, 1);
    }

    void helpLinksLeadWithinTheTopicAndCtrlFFindsText() {
        CMainDlg dialog;
        RunWith(dialog, [&] {
            QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_F1);
            HelpWindow* help = HelpWindow::Current();
            QVERIFY(QTest::qWaitForWindowExposed(help));
            QTextBrowser* browser = help->Browser();
            // A click on the contents' link to the design checks scrolls to them.
            QTextCursor link = browser->document()->find(QStringLiteral("设计校核"));
            QVERIFY(!link.isNull() && link.charFormat().isAnchor());
            QCOMPARE(link.charFormat().anchorHref(), QStringLiteral("#checks"));
            const int before = browser->verticalScrollBar()->value();
            QTextCursor inside = link;
            inside.setPosition(link.selectionStart() + 1);
            const QPoint where = browser->cursorRect(inside).center();
            QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, where);
            QTRY_VERIFY(browser->verticalScrollBar()->value() > before);

            QTest::keySequence(help, QKeySequence::Find);
            QVERIFY(help->FindField()->isVisible() && help->FindField()->hasFocus());
            help->FindField()->setText(QStringLiteral("机械清渣"));  // as typed with an input method
            QTest::keyClick(help->FindField(), Qt::Key_Return);
            QCOMPARE(browser->textCursor().selectedText(), QStringLiteral("机械清渣"));
            help->FindField()->setText(QStringLiteral("不在说明里的字"));
            QVERIFY(!help->FindNext());
            help->close();
            dialog.EndDialog(IDCANCEL);
        });
    }

    // The worked example of the help topic is what the window shows for it.
    void helpExampleIsWhatTheWindowShows() {
        CMainDlg dialog;
        QString help;
        FieldTexts shown;
        RunWith(dialog, [&] {
            Type(dialog, {{IDC_FLOW, "0.2"},
                          {IDC_SCREEN_VELOCITY, "1.0"},
                          {IDC_GRAVITY, "9.8"},
                          {IDC_CHANNEL_WIDTH, "0.45"},
                          {IDC_SCREENINGS_RATE, "0.05"}});
            PressCalculate(dialog);
            shown = AllTexts(dialog);
            QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_F1);
            help = HelpWindow::Current()->Browser()->toPlainText();
            HelpWindow::Current()->close();
            dialog.EndDialog(IDCANCEL);
        });
        const std::pair<const char*, int> rows[] = {
            {"格栅间隙数 n", IDC_GAP_COUNT},
            {"取 n", IDC_GAP_COUNT_TAKEN},
            {"格栅宽度 B", IDC_SCREEN_WIDTH},
            {"清洁格栅水头损失 h0", IDC_CLEAN_HEAD_LOSS},
            {"过栅水头损失 h1", IDC_HEAD_LOSS},
            {"栅后槽总高度 H", IDC_DEPTH_AFTER},
            {"进水渠道渐宽部分长度 L1", IDC_INLET_LENGTH},
            {"出水渠道渐窄部分长度 L2", IDC_OUTLET_LENGTH},
            {"栅前槽高 H1", IDC_DEPTH_BEFORE},
            {"栅槽总长度 L", IDC_CHAMBER_LENGTH},
            {"每日栅渣量 W", IDC_DAILY_SCREENINGS},
        };
        // A table row of the help reads as its cells, one per line.
        for (const auto& [name, id] : rows) {
            QVERIFY2(help.contains(QString::fromUtf8(name) + "\n" + shown.at(id) + "\n"),
                     qPrintable(QString::fromUtf8(name) + " " + shown.at(id)));
        }
        QCOMPARE(shown.at(IDC_GAP_COUNT_TAKEN), QStringLiteral("23"));
    }

    // The help explains each loose hint of the window by the rule that the checks apply, quoting the hint as the
    // window shows it, and names the clauses and the edition its values come from.
    void helpExplainsTheWindowsHintsByTheRules() {
        CMainDlg dialog;
        QString help;
        QString hints;
        RunWith(dialog, [&] {
            for (QLabel* label : dialog.Window()->findChildren<QLabel*>()) hints += label->text() + "\n";
            QTest::keyClick(Field(dialog, IDC_FLOW), Qt::Key_F1);
            help = HelpWindow::Current()->Browser()->toPlainText();
            HelpWindow::Current()->close();
            dialog.EndDialog(IDCANCEL);
        });
        const std::pair<const char*, const char*> explained[] = {
            {"正方形β=0.64",
             "正方形断面的栅条没有 β：其阻力系数 ξ = ((e + S)/(ε·e) − 1)²，收缩系数 ε 一般取 0.64"},
            {"B1=（2Q/V）的平方根", "其中的流速是栅前渠道流速 v1，不是过栅流速 V"},
            {"粗格栅取小值，细格栅取大值", "16—25 mm 时 0.10—0.05，30—50 mm 时 0.03—0.01"},
            {"粗格栅取50—100mm,中格栅取10—40mm,细格栅取3—10mm", "粗格栅机械清除时 16—25 mm，人工清除时 25—40 mm"},
        };
        for (const auto& [hint, rule] : explained) {
            QVERIFY2(hints.contains(QString::fromUtf8(hint)), hint);
            QVERIFY2(help.contains(QString::fromUtf8("“") + hint + "”"), hint);
            QVERIFY2(help.contains(QString::fromUtf8(rule)), rule);
        }
        for (const char* passage : {"GBJ 14—87《室外排水设计规范》总变化系数表", "转鼓式格栅除污机除外",
                                    "工作平台应高出栅前最高设计水位 0.5 m（GB 50014—2021 第7.3.5条）",
                                    "GB 50014—2021 第7.3.2条第3款", "栅渣含水率约 80 %、密度约 960 kg/m³"}) {
            QVERIFY2(help.contains(QString::fromUtf8(passage)), passage);
        }
        // The loose texts the help used to give as its own.
        QVERIFY(!help.contains(QStringLiteral("粗格栅取小值，细格栅取大值，默认")));
        QVERIFY(!help.contains(QStringLiteral("1.3—2.3，默认")));
    }

    void minimizedWindowShowsTheIconCentred() {
        CMainDlg dialog;
        RunWith(dialog, [&] {
            QWidget* window = dialog.Window();
            window->setWindowState(Qt::WindowMinimized);
            QImage painted(window->size(), QImage::Format_ARGB32);
            painted.fill(Qt::white);
            window->render(&painted);
            // The icon at ((1052 - 32 + 1) / 2, (549 - 32 + 1) / 2) = (510, 259) of the client area, below the
            // menu bar; its V starts in its first column.
            const int top = static_cast<DialogWindow*>(window)->Client()->y();
            bool black = false;
            for (int y = top + 259; y < top + 259 + 32; ++y)
                black = black || painted.pixelColor(510 + 1, y) == QColor(Qt::black);
            QVERIFY(black);
            QCOMPARE(painted.pixelColor(100, top + 100), window->palette().color(QPalette::Window));
            window->setWindowState(Qt::WindowNoState);
            dialog.EndDialog(IDCANCEL);
        });
    }
};

int main(int argc, char** argv) {
    g_application.CompleteHelpWith(WithInputsTable);
    MainWindowTest test;
    return RunWindowTests(argc, argv, g_application, test);
}

#include "MainWindowTest.moc"
