#include "Controls.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QPainter>
#include <QStyleOptionFrame>
#include <utility>

#include "IconImages.h"
#include "ResourceModule.h"
#include "ToolTipText.h"
#include "res/PlatformStrings.h"

void DrawIconImage(QPainter& painter, QPoint topLeft, const Icon& icon) {
    if (icon.IsNull()) return;
    const IconImages& images = *icon.Images();
    const bool dense = !images.doubleDensity.isNull() && painter.device()->devicePixelRatioF() > 1.0;
    painter.drawImage(topLeft, dense ? images.doubleDensity : images.normal);
}

PictureControl::PictureControl(QImage image, std::function<QImage()> doubleDensity, QWidget* parent)
    : QWidget(parent), m_image(std::move(image)), m_readDoubleDensity(std::move(doubleDensity)) {}

QRect PictureControl::ImageRect() const {
    const QSize size = m_image.size();
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void PictureControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (m_image.isNull()) return;
    painter.fillRect(rect(), m_image.pixelColor(0, 0));
    if (devicePixelRatioF() > 1.0 && !m_doubleDensity) m_doubleDensity = m_readDoubleDensity();
    const bool dense = devicePixelRatioF() > 1.0 && !m_doubleDensity->isNull();
    painter.drawImage(ImageRect().topLeft(), dense ? *m_doubleDensity : m_image);
}

IconControl::IconControl(Icon icon, QWidget* parent) : QWidget(parent), m_icon(std::move(icon)) {}

void IconControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    DrawIconImage(painter, QPoint(0, 0), m_icon);
}

GroupBoxControl::GroupBoxControl(QString title, int titleIndent, QWidget* parent)
    : QWidget(parent), m_title(std::move(title)), m_titleIndent(titleIndent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void GroupBoxControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QFontMetrics metrics(font());
    const int lineY = metrics.height() / 2;
    painter.setPen(palette().color(QPalette::Mid));
    painter.drawRect(QRect(0, lineY, width() - 1, height() - 1 - lineY));
    if (m_title.isEmpty()) return;
    // The title's background breaks the top line; a blank's width of margin either side.
    const int margin = metrics.horizontalAdvance(QLatin1Char(' ')) / 2;
    const QRect titleArea(m_titleIndent, 0, metrics.horizontalAdvance(m_title) + 2 * margin, metrics.height());
    painter.fillRect(titleArea, palette().color(QPalette::Window));
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(titleArea, Qt::AlignCenter | Qt::TextSingleLine, m_title);
}

QColor WarningTint(const QPalette& palette) {
    const QColor text = palette.color(QPalette::Text);
    const CueColour tint =
        ::WarningTint(CueColour{static_cast<std::uint8_t>(text.red()), static_cast<std::uint8_t>(text.green()),
                                static_cast<std::uint8_t>(text.blue())});
    return QColor(tint.red, tint.green, tint.blue);
}

void EditControl::SetCue(FieldCueLevel level, const QString& text) {
    if (level != m_cueLevel) {
        m_cueLevel = level;
        update();
    }
    if (text != accessibleDescription()) {
        // A screen reader reads the findings as they are; the tooltip shows them broken into lines.
        setToolTip(QString::fromStdString(BreakToolTipLines(text.toStdString(), kToolTipColumns)));
        setAccessibleDescription(text);
    }
}

void EditControl::initStyleOption(QStyleOptionFrame* option) const {
    QLineEdit::initStyleOption(option);
    // The tint is the panel's background only: setting it in the widget's palette would send a palette change
    // through the window on every calculation.
    if (m_cueLevel == FieldCueLevel::Warning) {
        option->palette.setColor(QPalette::Base, WarningTint(option->palette));
    }
}

void EditControl::contextMenuEvent(QContextMenuEvent* event) {
    // The platform's own edit menu, in its language: undo, then cut, copy, paste and delete, then select all.
    const bool editable = !isReadOnly();
    const bool selected = hasSelectedText();
    const bool clipboardHasText = !QGuiApplication::clipboard()->text().isEmpty();
    QMenu menu(this);
    const auto add = [&](int text, bool enabled, auto command) {
        QAction* action = menu.addAction(PlatformText(text), this, command);
        action->setEnabled(enabled);
    };
    add(IDS_EDIT_UNDO, editable && isUndoAvailable(), [this] { undo(); });
    menu.addSeparator();
    add(IDS_EDIT_CUT, editable && selected, [this] { cut(); });
    add(IDS_EDIT_COPY, selected, [this] { copy(); });
    add(IDS_EDIT_PASTE, editable && clipboardHasText, [this] { paste(); });
    add(IDS_EDIT_DELETE, editable && selected, [this] { del(); });
    menu.addSeparator();
    add(IDS_EDIT_SELECT_ALL, !text().isEmpty() && selectedText() != text(), [this] { selectAll(); });
    menu.exec(event->globalPos());
}
