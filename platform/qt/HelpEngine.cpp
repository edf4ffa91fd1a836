#include "HelpEngine.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>

bool ShowHelpTopic(const QString& helpFile, unsigned topic) {
    QFile file(helpFile);
    if (!file.open(QIODevice::ReadOnly)) return false;
    file.close();
    QUrl url = QUrl::fromLocalFile(helpFile);
    url.setFragment(QString::number(topic, 16));
    return QDesktopServices::openUrl(url);
}
