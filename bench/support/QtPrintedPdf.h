#pragma once

// The baseline the sheet's PDF is measured against: HTML laid out by Qt's rich text engine and printed to a PDF
// in memory, at the resolution the program used to print at.

#include <QBuffer>
#include <QByteArray>
#include <QPageSize>
#include <QPdfWriter>
#include <QString>
#include <QTextDocument>

inline QByteArray QtPrintedPdf(const QString& html) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    QTextDocument document;
    document.setHtml(html);
    document.print(&writer);
    return bytes;
}
