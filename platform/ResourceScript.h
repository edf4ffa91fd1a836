#pragma once

// The resources of a program as its resource script declares them: dialog templates, a string table, icon and
// bitmap files and a version record. Plain data, read by the dialog builder and the resource module; the
// script's syntax is the parser's business.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

// Window and control styles, in the bits a resource script gives them. Only the styles this layer acts on.
namespace style {
inline constexpr std::uint32_t kChild = 0x40000000;
inline constexpr std::uint32_t kPopup = 0x80000000;
inline constexpr std::uint32_t kVisible = 0x10000000;
inline constexpr std::uint32_t kDisabled = 0x08000000;
inline constexpr std::uint32_t kCaption = 0x00C00000;
inline constexpr std::uint32_t kBorder = 0x00800000;
inline constexpr std::uint32_t kSystemMenu = 0x00080000;
inline constexpr std::uint32_t kThickFrame = 0x00040000;
inline constexpr std::uint32_t kVerticalScroll = 0x00200000;
inline constexpr std::uint32_t kGroup = 0x00020000;
inline constexpr std::uint32_t kTabStop = 0x00010000;
inline constexpr std::uint32_t kMinimizeBox = 0x00020000;  // the same bit as kGroup, on a top-level window
inline constexpr std::uint32_t kMaximizeBox = 0x00010000;  // the same bit as kTabStop, on a top-level window

inline constexpr std::uint32_t kDialogSetFont = 0x00000040;
inline constexpr std::uint32_t kDialogModalFrame = 0x00000080;
inline constexpr std::uint32_t kDialogCenter = 0x00000800;

inline constexpr std::uint32_t kExAppWindow = 0x00040000;  // its own taskbar entry

inline constexpr std::uint32_t kStaticLeft = 0x00000000;
inline constexpr std::uint32_t kStaticIcon = 0x00000003;
inline constexpr std::uint32_t kStaticBitmap = 0x0000000E;
inline constexpr std::uint32_t kStaticTypeMask = 0x0000001F;
inline constexpr std::uint32_t kStaticNoPrefix = 0x00000080;
inline constexpr std::uint32_t kStaticCenterImage = 0x00000200;
inline constexpr std::uint32_t kStaticRealSizeImage = 0x00000800;

inline constexpr std::uint32_t kEditLeft = 0x00000000;
inline constexpr std::uint32_t kEditAutoHScroll = 0x00000080;
inline constexpr std::uint32_t kEditReadOnly = 0x00000800;

inline constexpr std::uint32_t kButtonPush = 0x00000000;
inline constexpr std::uint32_t kButtonDefPush = 0x00000001;
inline constexpr std::uint32_t kButtonGroupBox = 0x00000007;
inline constexpr std::uint32_t kButtonTypeMask = 0x0000000F;

inline constexpr std::uint32_t kComboSimple = 0x00000001;
inline constexpr std::uint32_t kComboDropDownList = 0x00000003;
inline constexpr std::uint32_t kComboTypeMask = 0x00000003;
}  // namespace style

// A position and size in dialog units.
struct DialogRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const DialogRect&, const DialogRect&) = default;
};

// Canvas: the platform's own drawing control, class "DrawingCanvas", which its dialog paints. DropDownList: a
// COMBOBOX of the style CBS_DROPDOWNLIST, a list of texts of which one shows, chosen and not typed; its height
// is that of the list when it is open.
enum class ControlKind { StaticText, Edit, GroupBox, PushButton, Picture, Icon, Canvas, DropDownList };

struct ControlTemplate {
    ControlKind kind = ControlKind::StaticText;
    std::string text;  // UTF-8; empty for edits and images
    int imageId = 0;   // the bitmap of a picture, the icon of an icon control
    int id = -1;       // -1: a control that is never addressed
    DialogRect rect;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    int line = 0;  // where the script declares it
};

struct FontTemplate {
    int pointSize = 0;
    std::string face;
    int weight = 0;  // 0: normal
    bool italic = false;
    int charset = 0;
};

struct DialogTemplate {
    int id = 0;
    int menuId = 0;  // the menu bar's MENU resource; 0 for none
    DialogRect rect;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    std::string caption;
    FontTemplate font;
    std::vector<ControlTemplate> controls;  // in template order, which is the tab order
    int line = 0;
};

struct VersionRecord {
    std::uint16_t fileVersion[4] = {};
    std::uint16_t productVersion[4] = {};
    std::uint32_t fileFlagsMask = 0, fileFlags = 0, fileOs = 0, fileType = 0, fileSubtype = 0;
    std::string block;                         // language and code page of the texts, e.g. "080404b0"
    std::map<std::string, std::string> texts;  // CompanyName, ProductName, ...
    std::vector<std::uint32_t> translation;    // pairs of language and code page
};

// An item of a menu: a command, a separator, or a popup with items of its own. A text marks its mnemonic with
// '&' and gives the shortcut after a tab: "保存(&S)\tCtrl+S".
struct MenuItemTemplate {
    enum class Kind { Command, Separator, Popup };
    Kind kind = Kind::Command;
    std::string text;
    int id = 0;  // the command of a Command item
    bool grayed = false;
    std::vector<MenuItemTemplate> items;  // of a Popup
    int line = 0;
};

struct MenuTemplate {
    int id = 0;
    std::vector<MenuItemTemplate> items;  // the menu bar's popups
    int line = 0;
};

// One accelerator: a key with its modifiers, and the command it gives. A key is a virtual-key code (VIRTKEY),
// which for letters and digits is the upper-case ASCII code.
struct AcceleratorTemplate {
    int key = 0;
    bool control = false;
    bool shift = false;
    bool alt = false;
    int command = 0;
    int line = 0;
};

struct AcceleratorTable {
    int id = 0;
    std::vector<AcceleratorTemplate> entries;
    int line = 0;
};

// Virtual-key codes of the keys that are not letters or digits, as accelerator tables name them.
namespace vk {
inline constexpr int kReturn = 0x0D;
inline constexpr int kEscape = 0x1B;
inline constexpr int kDelete = 0x2E;
inline constexpr int kInsert = 0x2D;
inline constexpr int kF1 = 0x70;  // F2 to F12 follow
inline constexpr int kF12 = 0x7B;
}  // namespace vk

// A file that the script names, as an ICON or a BITMAP, and where it does.
struct FileReference {
    std::string file;
    int line = 0;
};

struct ResourceScript {
    std::map<std::string, std::int64_t> names;  // #define'd ids
    std::map<int, DialogTemplate> dialogs;
    std::map<int, std::string> strings;
    std::map<int, FileReference> iconFiles;
    std::map<int, FileReference> bitmapFiles;
    std::map<int, FileReference> htmlFiles;  // HTML documents: a program's help topic
    std::vector<VersionRecord> versions;
    std::map<int, MenuTemplate> menus;
    std::map<int, AcceleratorTable> accelerators;

    const DialogTemplate* Dialog(int id) const;
    const MenuTemplate* Menu(int id) const;
    const AcceleratorTable* Accelerators(int id) const;
    const std::string* String(int id) const;
};
