#pragma once

// What the window tests share: the application object of a test program, a modal run driven from inside its
// loop, the message box a step expects, and the main function of a Qt Test program on the platform.

#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>
#include <QTest>
#include <functional>

#include "Dialog.h"
#include "WinApp.h"
#include "support/ModalDriver.h"

// A test program's application object: the Help command goes to the help handler, as in a program, and is
// counted; the help topic is completed as the program given completes it.
class TestApplication final : public CWinApp {
  public:
    int HelpRequests() const { return m_helpRequests; }
    void CompleteHelpWith(std::function<std::string(std::string)> complete) {
        m_completeHelp = std::move(complete);
    }
    std::string CompleteHelpTopic(std::string html) const override {
        return m_completeHelp ? m_completeHelp(std::move(html)) : html;
    }

  private:
    void OnCountedHelp() {
        ++m_helpRequests;
        OnHelp();
    }
    const MessageMapBase* GetMessageMap() const override {
        static const auto map =
            MessageMap<TestApplication>().OnCommand(kHelpCommand, &TestApplication::OnCountedHelp);
        return &map;
    }
    int m_helpRequests = 0;
    std::function<std::string(std::string)> m_completeHelp;
};

// Runs the dialog modally; `steps` runs inside the modal loop once the window is up.
inline int RunWith(CDialog& dialog, std::function<void()> steps) {
    modal::WhenShown([steps = std::move(steps)](QWidget* window) {
        QVERIFY(QTest::qWaitForWindowExposed(window));
        steps();
    });
    return dialog.DoModal();
}

// The next message box as the user saw it; ExpectMessageBox closes it with its OK button.
struct MessageBoxSeen {
    bool shown = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

inline void ExpectMessageBox(MessageBoxSeen& seen) {
    modal::WhenShown<QMessageBox>([&seen](QWidget* widget) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        QVERIFY(box != nullptr);
        seen.shown = true;
        seen.text = box->text();
        seen.title = box->windowTitle();
        seen.icon = box->icon();
        for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
        box->buttons().front()->click();
    });
}

// The main function of a window test program: the offscreen platform unless told otherwise, the platform's
// style, the application object's resources, then the test object's functions.
inline int RunWindowTests(int argc, char** argv, CWinApp& application, QObject& test) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApplication(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    if (!application.PreparePlatform()) return 1;
    return QTest::qExec(&test, argc, argv);
}
