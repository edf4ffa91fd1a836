#include "FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include "ReadReasons.h"
#include "SaveReasons.h"

namespace {

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

// The system's own words, after ours, for the rare failure that we cannot name.
std::string WithDetail(const Phrase& reason, const QFileDevice& file) {
    const Punctuation& mark = PunctuationOf(MessageLanguage());
    return Say(reason) + std::string(mark.open) + file.errorString().toStdString() + std::string(mark.close);
}

}  // namespace

std::variant<std::string, FileFailure> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    const QFileInfo info(ToQt(path));
    if (!info.exists()) return FileFailure{Say(kFileMissing)};
    if (info.isDir()) return FileFailure{Say(kIsAFolder)};
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        if (!info.isReadable()) return FileFailure{Say(kNoReadPermission)};
        return FileFailure{WithDetail(kCannotOpen, file)};
    }
    const QByteArray bytes = file.read(static_cast<qint64>(maxBytes) + 1);
    if (file.error() != QFileDevice::NoError) return FileFailure{WithDetail(kReadFailed, file)};
    return bytes.toStdString();
}

std::string DocumentsFolder() {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
    return folder.toStdString();
}

std::string FileNameOf(const std::string& path) {
    return QFileInfo(ToQt(path)).fileName().toStdString();
}

std::string FolderOf(const std::string& path) {
    return QFileInfo(ToQt(path)).absolutePath().toStdString();
}
