#pragma once

// What every window test object does around each test function: a watchdog while it runs, a fresh folder for the
// files it writes, and afterwards no modal window, no waiting check and no file left over for the next one. A
// window test's class derives from it; Qt Test finds init and cleanup here.

#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "support/ModalDriver.h"

class WindowTestCase : public QObject {
    Q_OBJECT

  protected:
    // The running test function's folder.
    const QTemporaryDir& Folder() const { return *m_folder; }

  private slots:
    void init() {
        m_guard.Start();
        m_folder.emplace();
        QVERIFY(m_folder->isValid());
    }
    void cleanup() {
        m_guard.Stop();
        m_folder.reset();
    }

  private:
    modal::TestGuard m_guard;
    std::optional<QTemporaryDir> m_folder;
};
