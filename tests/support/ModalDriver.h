#pragma once

// Drives modal runs in window tests without waiting on the clock: an action is queued to run once a new modal
// window is up (its own event loop runs the check), and a watchdog fails the test and closes every modal window
// if a step never comes, so that a broken test ends instead of hanging.

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace modal {

// The owner of the checks still waiting for a modal window.
inline QObject& PendingChecks() {
    static QObject owner;
    return owner;
}

// Drops the checks still waiting, so that a test's expectations end with it.
inline void CancelPending() {
    for (QObject* check : PendingChecks().children()) delete check;
}

// Runs `action` with the next modal widget that is shown, is not `current` (the one that is up now) and is a
// `Kind`. Naming the kind keeps a step from taking the window below while one modal window gives way to the
// next.
template <typename Kind = QWidget>
inline void WhenShown(std::function<void(QWidget*)> action, QWidget* current = QApplication::activeModalWidget()) {
    auto* poll = new QTimer(&PendingChecks());
    poll->setInterval(2);
    QPointer<QWidget> previous = current;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, previous, action = std::move(action)] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || modal == previous || !modal->isVisible()) return;
        if (qobject_cast<Kind*>(modal) == nullptr) return;
        poll->stop();
        poll->deleteLater();
        action(modal);
    });
    poll->start();
}

// Ends every modal run still under way, innermost first.
inline void CloseAll() {
    for (int guard = 0; guard < 16 && QApplication::activeModalWidget() != nullptr; ++guard) {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->done(-99);
        } else {
            QApplication::activeModalWidget()->close();
        }
        QApplication::processEvents();
    }
}

// Fails the running test if it is not over within `milliseconds`, and unblocks it. The limit only ends a test
// that hangs: a test function takes a second or two, and many times that on a loaded machine under the sanitizers.
class Watchdog {
  public:
    explicit Watchdog(int milliseconds = 180000) {
        m_timer.setSingleShot(true);
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            QTest::qFail("a modal step never came: the watchdog closed the windows", __FILE__, __LINE__);
            CloseAll();
        });
        m_timer.start(milliseconds);
    }

  private:
    QTimer m_timer;
};

// What every window test does around each test function: a watchdog while it runs, and afterwards no modal
// window and no waiting check left over for the next one.
class TestGuard {
  public:
    void Start() { m_watchdog = std::make_unique<Watchdog>(); }
    void Stop() {
        m_watchdog.reset();
        CloseAll();
        CancelPending();
    }

  private:
    std::unique_ptr<Watchdog> m_watchdog;
};

}  // namespace modal
