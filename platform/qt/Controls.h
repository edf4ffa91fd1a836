#pragma once

// The control kinds of a dialog template that Qt has no exact widget for.

#include <QImage>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <optional>

#include "FieldCue.h"
#include "Icon.h"

// Draws an icon with its top-left corner at `topLeft`, choosing the rendering for the painter's pixel density.
void DrawIconImage(QPainter& painter, QPoint topLeft, const Icon& icon);

// A bitmap shown unscaled and centred in the control's area; the rest of the area is filled with the colour
// of the image's top-left pixel, so the picture appears to fill the control. Its rendering at twice the size,
// for high-density screens, is asked for when such a screen first shows it.
class PictureControl final : public QWidget {
    Q_OBJECT

  public:
    PictureControl(QImage image, std::function<QImage()> doubleDensity, QWidget* parent);

    // Where the image lies in the control, in its own pixels.
    QRect ImageRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage m_image;
    std::function<QImage()> m_readDoubleDensity;
    std::optional<QImage> m_doubleDensity;  // once a dense screen has shown it; a null image when there is none
};

// An icon at the standard icon size.
class IconControl final : public QWidget {
    Q_OBJECT

  public:
    IconControl(Icon icon, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    Icon m_icon;
};

// A group box as the platform draws it: a frame whose top line runs through the middle of the title, which
// stands one character in from the left edge on the window's colour. It only frames; it takes no input.
class GroupBoxControl final : public QWidget {
    Q_OBJECT

  public:
    GroupBoxControl(QString title, int titleIndent, QWidget* parent);
    const QString& Title() const { return m_title; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QString m_title;
    int m_titleIndent;
};

// The background of a field with a warning under the palette's text (FieldCue.h has the rule).
QColor WarningTint(const QPalette& palette);

// A single-line edit field whose context menu speaks the platform's language, and which can carry a cue.
class EditControl final : public QLineEdit {
    Q_OBJECT

  public:
    explicit EditControl(QWidget* parent) : QLineEdit(parent) {}

    // Sets or, with FieldCueLevel::None, clears the field's cue; an unchanged cue is not set again.
    void SetCue(FieldCueLevel level, const QString& text);
    FieldCueLevel CueLevel() const { return m_cueLevel; }

  protected:
    void contextMenuEvent(QContextMenuEvent* event) override;
    void initStyleOption(QStyleOptionFrame* option) const override;

  private:
    FieldCueLevel m_cueLevel = FieldCueLevel::None;
};
