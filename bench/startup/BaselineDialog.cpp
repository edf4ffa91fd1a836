// The baselines of the start-up measurement: a minimal Qt dialog of the main window's size (1052 x 549
// pixels), shown modally; and the same with one line of Chinese text in the Song font, which shows what the
// font system's start costs any program that shows text.
#include <QApplication>
#include <QDialog>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Baseline"));
    dialog.setFixedSize(1052, 549);
#ifdef BASELINE_WITH_TEXT
    QLabel label(QStringLiteral("格栅计算草图"), &dialog);
    QFont font(QStringLiteral("AR PL UMing CN"));
    font.setPixelSize(13);
    label.setFont(font);
    label.move(10, 10);
#endif
    return dialog.exec();
}
