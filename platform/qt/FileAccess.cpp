#include "FileAccess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString ToQt(const std::string& text) {
    return QString::fromStdString(text);
}

// The system's own words, after ours, for the rare failure that we cannot name.
std::string WithDetail(const char* reason, const QFileDevice& file) {
    return std::string(reason) + "（" + file.errorString().toStdString() + "）";
}

}  // namespace

std::variant<std::string, FileFailure> ReadWholeFile(const std::string& path, std::size_t maxBytes) {
    const QFileInfo info(ToQt(path));
    if (!info.exists()) return FileFailure{"文件不存在"};
    if (info.isDir()) return FileFailure{"这是一个文件夹，不是文件"};
    QFile file(info.filePath());
    if (!file.open(QIODevice::ReadOnly)) {
        if (!info.isReadable()) return FileFailure{"没有读取该文件的权限"};
        return FileFailure{WithDetail("无法打开", file)};
    }
    const QByteArray bytes = file.read(static_cast<qint64>(maxBytes) + 1);
    if (file.error() != QFileDevice::NoError) return FileFailure{WithDetail("读取失败", file)};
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
