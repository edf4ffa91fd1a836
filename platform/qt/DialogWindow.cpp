#include "DialogWindow.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QUrl>

#include "CanvasControl.h"
#include "Controls.h"
#include "Dialog.h"
#include "IconImages.h"
#include "PaintSurface.h"
#include "QtWindowMenu.h"
#include "ResourceModule.h"
#include "StandardIds.h"
#include "WindowPlacement.h"
#include "res/PlatformStrings.h"

namespace {

bool Has(std::uint32_t styles, std::uint32_t bit) {
    return (styles & bit) == bit;
}

// The window kind: a window with its own taskbar entry, or a dialog kept above its owner. A caption bar with a
// close box, a window menu, and minimize and maximize boxes only when the template asks for them.
Qt::WindowFlags WindowFlagsOf(const DialogTemplate& t, bool owned) {
    Qt::WindowFlags flags = (Has(t.exStyle, style::kExAppWindow) || !owned) ? Qt::Window : Qt::Dialog;
    flags |= Qt::CustomizeWindowHint;
    if (!Has(t.style, style::kThickFrame)) flags |= Qt::MSWindowsFixedSizeDialogHint;
    if (Has(t.style, style::kCaption)) flags |= Qt::WindowTitleHint;
    if (Has(t.style, style::kSystemMenu)) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (Has(t.style, style::kSystemMenu | style::kMinimizeBox)) flags |= Qt::WindowMinimizeButtonHint;
    if (Has(t.style, style::kSystemMenu | style::kMaximizeBox)) flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// A text with the platform's prefix marks resolved: "&&" is one ampersand, "&x" is x with x the mnemonic.
QString WithoutMnemonics(const QString& text) {
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('&') && i + 1 < text.size()) ++i;
        shown += text[i];
    }
    return shown;
}

// A control's name as a screen reader says it.
QString SpokenText(const QString& text) {
    return WithoutMnemonics(text).trimmed();
}

// What a label shows, once it is known whether it names a field. With a buddy, Qt reads '&' as the platform
// does; without one it shows every character, so the marks are resolved here. A text that shows its
// ampersands as typed escapes them for a buddy.
void SetLabelText(QLabel& label, const QString& text, bool showsAmpersands) {
    if (label.buddy() != nullptr) {
        label.setText(showsAmpersands ? QString(text).replace(QLatin1Char('&'), QStringLiteral("&&")) : text);
    } else {
        label.setText(showsAmpersands ? text : WithoutMnemonics(text));
    }
}

}  // namespace

DialogWindow::DialogWindow(CDialog& dialog, const DialogTemplate& dialogTemplate, QWidget* owner)
    : QDialog(owner, WindowFlagsOf(dialogTemplate, owner != nullptr)), m_dialog(dialog), m_owner(owner) {
    setFont(TemplateFont(dialogTemplate.font));
    m_units = MeasureBaseUnits(font());
    setWindowTitle(QString::fromStdString(dialogTemplate.caption));
    const QRect frame = ToPixels(dialogTemplate.rect, m_units);
    int menuHeight = 0;
    const ResourceScript& script = ResourceModule::Application().Script();
    if (const MenuTemplate* menu = script.Menu(dialogTemplate.menuId)) {
        BuildMenuBar(*menu);
        menuHeight = m_menuBar->sizeHint().height();
        m_menuBar->setGeometry(0, 0, frame.width(), menuHeight);
        m_accelerators = script.Accelerators(dialogTemplate.menuId);
    }
    m_client = new QWidget(this);
    m_client->setGeometry(0, menuHeight, frame.width(), frame.height());
    if (Has(dialogTemplate.style, style::kThickFrame)) {
        // A sizing border: the template's size is where it starts and the least it may be made.
        m_resizable = true;
        setMinimumSize(frame.width() / 2, frame.height() / 2 + menuHeight);
        resize(frame.width(), frame.height() + menuHeight);
    } else {
        setFixedSize(frame.width(), frame.height() + menuHeight);
    }
    BuildControls(dialogTemplate);
    // Accelerators and dropped files, before the control under the focus or the mouse has them.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>()) child->installEventFilter(this);
    setAcceptDrops(true);
    if (Has(dialogTemplate.style, style::kSystemMenu)) BuildWindowMenu();

    // Keys the dialog manager takes before any control sees them.
    const auto bind = [this](QKeySequence keys, auto action) {
        auto* shortcut = new QShortcut(keys, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, action);
    };
    bind(QKeySequence(Qt::Key_F1), [this] { m_dialog.RouteCommand(kHelpCommand); });
    if (m_windowMenu) {
        bind(QKeySequence(Qt::ALT | Qt::Key_Space), [this] { OpenWindowMenu(mapToGlobal(QPoint(0, 0))); });
        bind(QKeySequence(Qt::ALT | Qt::Key_F4), [this] { m_dialog.RouteWindowMenu(kWindowMenuClose); });
    }
}

DialogWindow::~DialogWindow() {
    // Going with its owner, a modeless window tells its dialog.
    if (m_dialog.Window() == this) m_dialog.WindowDestroyed();
}

void DialogWindow::BuildControls(const DialogTemplate& dialogTemplate) {
    std::vector<LabelText> labels;
    labels.reserve(dialogTemplate.controls.size());  // lastLabel points into it
    // The static text that names the next field, as a screen reader pairs them.
    const LabelText* lastLabel = nullptr;
    QWidget* previousTabStop = nullptr;
    for (const ControlTemplate& c : dialogTemplate.controls)
        PlaceControl(CreateControl(c, labels, lastLabel), c, previousTabStop);
    for (const LabelText& label : labels) SetLabelText(*label.label, label.text, label.showsAmpersands);
}

QWidget* DialogWindow::CreateControl(const ControlTemplate& c, std::vector<LabelText>& labels,
                                     const LabelText*& lastLabel) {
    const ResourceModule& resources = ResourceModule::Application();
    const QString text = QString::fromStdString(c.text);
    switch (c.kind) {
        case ControlKind::StaticText: {
            auto* label = new QLabel(m_client);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            labels.push_back(LabelText{label, text, Has(c.style, style::kStaticNoPrefix)});
            lastLabel = &labels.back();
            return label;
        }
        case ControlKind::Edit:
            return CreateEdit(c, lastLabel);
        case ControlKind::GroupBox:
            return new GroupBoxControl(SpokenText(text), m_units.x, m_client);
        case ControlKind::PushButton:
            return CreatePushButton(c);
        case ControlKind::Picture:
            return new PictureControl(
                resources.Bitmap(c.imageId),
                [&resources, id = c.imageId] { return resources.DoubleDensityBitmap(id); }, m_client);
        case ControlKind::Icon:
            return new IconControl(resources.LoadIcon(c.imageId, StandardIconSize()), m_client);
        case ControlKind::Canvas: {
            auto* canvas = new CanvasControl(m_client);
            canvas->setAccessibleName(SpokenText(text));
            return canvas;
        }
        case ControlKind::DropDownList:
            return CreateDropDownList(c, lastLabel);
    }
    return new QWidget(m_client);
}

QWidget* DialogWindow::CreateEdit(const ControlTemplate& c, const LabelText* lastLabel) {
    auto* edit = new EditControl(m_client);
    edit->setReadOnly(Has(c.style, style::kEditReadOnly));
    edit->setFrame(Has(c.style, style::kBorder));
    if (edit->isReadOnly()) {
        // A read-only field has the window's colour, as the platform draws it.
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Base, palette.color(QPalette::Window));
        edit->setPalette(palette);
    }
    const int id = c.id;
    connect(edit, &QLineEdit::textChanged, this, [this, id] { m_dialog.RouteEditChanged(id); });
    if (lastLabel != nullptr) {
        edit->setAccessibleName(lastLabel->showsAmpersands ? lastLabel->text.trimmed()
                                                           : SpokenText(lastLabel->text));
        lastLabel->label->setBuddy(edit);
    }
    return edit;
}

QWidget* DialogWindow::CreateDropDownList(const ControlTemplate& c, const LabelText* lastLabel) {
    auto* list = new QComboBox(m_client);
    list->setEditable(false);
    const int id = c.id;
    connect(list, &QComboBox::activated, this, [this, id] { m_dialog.RouteSelectionChanged(id); });
    if (lastLabel != nullptr) {
        list->setAccessibleName(SpokenText(lastLabel->text));
        lastLabel->label->setBuddy(list);
    }
    return list;
}

QWidget* DialogWindow::CreatePushButton(const ControlTemplate& c) {
    const QString text = QString::fromStdString(c.text);
    auto* button = new QPushButton(text, m_client);
    button->setAutoDefault(false);
    const bool isDefault = (c.style & style::kButtonTypeMask) == style::kButtonDefPush;
    button->setDefault(isDefault);
    if (isDefault) {
        m_defaultButton = button;
        m_defaultButtonId = c.id;
    }
    button->setAccessibleName(SpokenText(text));
    const int id = c.id;
    connect(button, &QPushButton::clicked, this, [this, id] { m_dialog.RouteButtonClicked(id); });
    return button;
}

void DialogWindow::PlaceControl(QWidget* widget, const ControlTemplate& c, QWidget*& previousTabStop) {
    const QRect area = ToPixels(c.rect, m_units);
    if (c.kind == ControlKind::Icon) {
        widget->setGeometry(QRect(area.topLeft(), QSize(StandardIconSize(), StandardIconSize())));
    } else if (c.kind == ControlKind::DropDownList) {
        // The template's height is that of the open list; closed, the list is one line of the template font high,
        // with the Win32 list's 2 pixels of item margin and 2 of border above and below.
        constexpr int kClosedListPadding = 8;  // pixels
        widget->setGeometry(QRect(area.topLeft(), QSize(area.width(), m_units.y + kClosedListPadding)));
    } else {
        widget->setGeometry(area);
    }
    if (c.kind == ControlKind::GroupBox) widget->lower();  // a frame behind the controls it groups
    widget->setEnabled(!Has(c.style, style::kDisabled));
    widget->setVisible(Has(c.style, style::kVisible));
    if (Has(c.style, style::kTabStop)) {
        widget->setFocusPolicy(Qt::StrongFocus);
        if (previousTabStop != nullptr) setTabOrder(previousTabStop, widget);
        previousTabStop = widget;
        m_tabStops.push_back(widget);
    } else {
        widget->setFocusPolicy(Qt::NoFocus);
    }
    if (c.id != -1) m_controls[c.id] = widget;
    m_ordered.push_back(widget);
}

void DialogWindow::BuildMenuBar(const MenuTemplate& menu) {
    m_menuBar = new QMenuBar(this);
    m_menuBar->setNativeMenuBar(false);  // in the window, above the client area, on every desktop
    const auto fill = [this](const auto& self, QMenu& into, const std::vector<MenuItemTemplate>& items) -> void {
        for (const MenuItemTemplate& item : items) {
            const QString text = QString::fromStdString(item.text);
            switch (item.kind) {
                case MenuItemTemplate::Kind::Separator:
                    into.addSeparator();
                    break;
                case MenuItemTemplate::Kind::Popup:
                    self(self, *into.addMenu(text), item.items);
                    break;
                case MenuItemTemplate::Kind::Command: {
                    // The text after the tab shows in the shortcut column; the accelerator table gives the key.
                    QAction* action = into.addAction(text);
                    action->setEnabled(!item.grayed);
                    const auto command = static_cast<unsigned>(item.id);
                    connect(action, &QAction::triggered, this,
                            [this, command] { m_dialog.RouteCommand(command); });
                    break;
                }
            }
        }
    };
    for (const MenuItemTemplate& popup : menu.items) {
        QMenu* top = m_menuBar->addMenu(QString::fromStdString(popup.text));
        fill(fill, *top, popup.items);
    }
}

int DialogWindow::AcceleratorCommand(const QKeyEvent& key) const {
    if (m_accelerators == nullptr) return 0;
    int code = 0;
    const int qtKey = key.key();
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        code = qtKey;  // the upper-case letter or the digit, as a virtual-key code
    } else if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        code = vk::kF1 + (qtKey - Qt::Key_F1);
    } else if (qtKey == Qt::Key_Return || qtKey == Qt::Key_Enter) {
        code = vk::kReturn;
    } else if (qtKey == Qt::Key_Escape) {
        code = vk::kEscape;
    } else if (qtKey == Qt::Key_Delete) {
        code = vk::kDelete;
    } else if (qtKey == Qt::Key_Insert) {
        code = vk::kInsert;
    } else {
        return 0;
    }
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    // The fields keep their own editing keys.
    if (control && !shift && !alt && qobject_cast<QLineEdit*>(focusWidget()) != nullptr &&
        (code == 'C' || code == 'V' || code == 'X' || code == 'A' || code == 'Z')) {
        return 0;
    }
    for (const AcceleratorTemplate& entry : m_accelerators->entries) {
        if (entry.key == code && entry.control == control && entry.shift == shift && entry.alt == alt) {
            return entry.command;
        }
    }
    return 0;
}

bool DialogWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type == QEvent::ShortcutOverride || type == QEvent::KeyPress) {
        // Only keys for this window: not those of a menu or a dialog that this window owns.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr || widget->window() != this) return false;
        const int command = AcceleratorCommand(*static_cast<QKeyEvent*>(event));
        if (command == 0) return false;
        event->accept();
        if (type == QEvent::KeyPress) m_dialog.RouteCommand(static_cast<unsigned>(command));
        return true;
    }
    if ((type == QEvent::DragEnter || type == QEvent::Drop) && watched != this) {
        // Files dropped on a field are the window's, not text for the field.
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData()->hasUrls()) {
            type == QEvent::DragEnter ? dragEnterEvent(static_cast<QDragEnterEvent*>(event)) : dropEvent(drop);
            return true;
        }
    }
    return false;
}

void DialogWindow::dragEnterEvent(QDragEnterEvent* event) {
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) return event->acceptProposedAction();
    }
    event->ignore();
}

void DialogWindow::dropEvent(QDropEvent* event) {
    std::vector<std::string> files;
    for (const QUrl& url : event->mimeData()->urls()) {
        if (url.isLocalFile()) files.push_back(url.toLocalFile().toStdString());
    }
    if (files.empty()) return event->ignore();
    event->acceptProposedAction();
    m_dialog.RouteDropFiles(files);
}

void DialogWindow::BuildWindowMenu() {
    auto* close =
        m_menu.addAction(PlatformText(IDS_MENU_CLOSE) + QLatin1Char('\t') + PlatformText(IDS_MENU_CLOSE_KEY));
    connect(close, &QAction::triggered, this, [this] { m_dialog.RouteWindowMenu(kWindowMenuClose); });
    m_windowMenu.reset(
        new QtWindowMenu(m_menu, [this](unsigned commandId) { m_dialog.RouteWindowMenu(commandId); }));
}

QWidget* DialogWindow::Control(int controlId) const {
    const auto found = m_controls.find(controlId);
    return found == m_controls.end() ? nullptr : found->second;
}

void DialogWindow::SetIcon(const Icon& icon, bool large) {
    (large ? m_largeIcon : m_smallIcon) = icon;
    QIcon windowIcon;
    for (const Icon* i : {&m_largeIcon, &m_smallIcon}) {
        if (i->IsNull()) continue;
        windowIcon.addPixmap(QPixmap::fromImage(i->Images()->normal));
        if (!i->Images()->doubleDensity.isNull())
            windowIcon.addPixmap(QPixmap::fromImage(i->Images()->doubleDensity));
    }
    setWindowIcon(windowIcon);
}

void DialogWindow::FocusFirstTabStop() {
    for (QWidget* widget : m_tabStops) {
        if (widget->isEnabled() && !widget->isHidden()) {
            widget->setFocus(Qt::TabFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(widget)) edit->selectAll();
            return;
        }
    }
}

void DialogWindow::PlaceWindow() {
    const QScreen* screen = m_owner != nullptr ? m_owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = m_owner != nullptr ? m_owner->frameGeometry() : screen->availableGeometry();
    // The frame around the client area is known once the window manager has framed the window; before that,
    // the client area is placed.
    const QSize frameSize = frameGeometry().size().expandedTo(size());
    if (m_dialog.m_modeless && m_owner != nullptr) {
        // Beside the owner, or offset by about a caption's height where there is no room.
        const QRect work = screen->availableGeometry();
        const ScreenPoint at =
            PlaceBeside({area.x(), area.y(), area.width(), area.height()}, frameSize.width(), frameSize.height(),
                        {work.x(), work.y(), work.width(), work.height()}, fontMetrics().height() * 2);
        move(at.x, at.y);
        return;
    }
    move(area.x() + (area.width() - frameSize.width()) / 2, area.y() + (area.height() - frameSize.height()) / 2);
}

int DialogWindow::RunModal() {
    setWindowModality(m_owner != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
    PlaceWindow();
    return exec();
}

void DialogWindow::ShowModeless() {
    PlaceWindow();
    show();
}

void DialogWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centred once, as the modal run opens the window: a later show, such as the restore after something
    // outside minimized it, leaves it where the user put it.
    if (m_opened) return;
    m_opened = true;
    PlaceWindow();
}

void DialogWindow::moveEvent(QMoveEvent* event) {
    QDialog::moveEvent(event);
    // A window manager frames the window after it is shown, and the frame moves it; centre the frame once.
    if (!m_centredInFrame && isVisible() && frameGeometry().size() != size()) {
        m_centredInFrame = true;
        PlaceWindow();
    }
}

int DialogWindow::DefaultCommand() const {
    return m_defaultButton != nullptr ? m_defaultButtonId : IDOK;
}

void DialogWindow::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (!plain) break;
            if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
                button->click();
            } else {
                m_dialog.RouteCommand(static_cast<unsigned>(DefaultCommand()));
            }
            return;
        case Qt::Key_Escape:
            if (!plain) break;
            m_dialog.RouteCommand(IDCANCEL);
            return;
        default:
            break;
    }
    QWidget::keyPressEvent(event);  // not QDialog's: its Enter and Escape are the dialog manager's above
}

void DialogWindow::closeEvent(QCloseEvent* event) {
    // The close box (or the window manager) closes through the window menu's close item, as Alt+F4 does.
    event->ignore();
    m_dialog.RouteWindowMenu(kWindowMenuClose);
}

void DialogWindow::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() == QContextMenuEvent::Mouse && m_windowMenu) {
        OpenWindowMenu(event->globalPos());
    } else {
        QDialog::contextMenuEvent(event);
    }
}

void DialogWindow::OpenWindowMenu(QPoint globalPosition) {
    if (m_windowMenu) m_menu.exec(globalPosition);
}

void DialogWindow::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    if (!m_resizable) return;
    const int menuHeight = m_menuBar != nullptr ? m_menuBar->height() : 0;
    if (m_menuBar != nullptr) m_menuBar->setGeometry(0, 0, width(), menuHeight);
    m_client->setGeometry(0, menuHeight, width(), height() - menuHeight);
    m_dialog.RouteSize(m_client->width(), m_client->height());
}

void DialogWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.translate(m_client->pos());  // the dialog paints its client area
    PaintSurface surface(painter);
    m_dialog.RoutePaint(surface);
}
