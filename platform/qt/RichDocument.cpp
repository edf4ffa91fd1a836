#include "RichDocument.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace {

QString ToQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

std::optional<std::string> CopyDocument(std::string_view html, std::string_view text) {
    auto* data = new QMimeData;
    data->setHtml(ToQt(html));
    data->setText(ToQt(text));
    QApplication::clipboard()->setMimeData(data);  // Qt's clipboard takes it, or reports nothing we could act on
    return std::nullopt;
}
