#include "ResourceNames.h"

#include <array>

namespace {

// Names every script knows without defining them: the styles and the standard ids.
struct KnownName {
    std::string_view name;
    std::int64_t value;
};

constexpr std::array kKnownNames = {
    KnownName{"WS_POPUP", style::kPopup},
    KnownName{"WS_CHILD", style::kChild},
    KnownName{"WS_VISIBLE", style::kVisible},
    KnownName{"WS_DISABLED", style::kDisabled},
    KnownName{"WS_CAPTION", style::kCaption},
    KnownName{"WS_BORDER", style::kBorder},
    KnownName{"WS_SYSMENU", style::kSystemMenu},
    KnownName{"WS_THICKFRAME", style::kThickFrame},
    KnownName{"WS_GROUP", style::kGroup},
    KnownName{"WS_TABSTOP", style::kTabStop},
    KnownName{"WS_MINIMIZEBOX", style::kMinimizeBox},
    KnownName{"WS_MAXIMIZEBOX", style::kMaximizeBox},
    KnownName{"WS_EX_APPWINDOW", style::kExAppWindow},
    KnownName{"DS_SETFONT", style::kDialogSetFont},
    KnownName{"DS_MODALFRAME", style::kDialogModalFrame},
    KnownName{"DS_CENTER", style::kDialogCenter},
    KnownName{"SS_LEFT", style::kStaticLeft},
    KnownName{"SS_ICON", style::kStaticIcon},
    KnownName{"SS_BITMAP", style::kStaticBitmap},
    KnownName{"SS_NOPREFIX", style::kStaticNoPrefix},
    KnownName{"SS_CENTERIMAGE", style::kStaticCenterImage},
    KnownName{"SS_REALSIZEIMAGE", style::kStaticRealSizeImage},
    KnownName{"ES_LEFT", style::kEditLeft},
    KnownName{"ES_AUTOHSCROLL", style::kEditAutoHScroll},
    KnownName{"ES_READONLY", style::kEditReadOnly},
    KnownName{"BS_PUSHBUTTON", style::kButtonPush},
    KnownName{"BS_DEFPUSHBUTTON", style::kButtonDefPush},
    KnownName{"BS_GROUPBOX", style::kButtonGroupBox},
    KnownName{"CBS_DROPDOWNLIST", style::kComboDropDownList},
    KnownName{"WS_VSCROLL", style::kVerticalScroll},
    KnownName{"IDOK", 1},
    KnownName{"IDCANCEL", 2},
    KnownName{"IDC_STATIC", -1},
    KnownName{"VS_VERSION_INFO", 1},
    KnownName{"VS_FFI_FILEFLAGSMASK", 0x3F},
    KnownName{"VOS_NT_WINDOWS32", 0x40004},
    KnownName{"VFT_APP", 1},
    KnownName{"VFT2_UNKNOWN", 0},
    KnownName{"ID_HELP", 57670},
    KnownName{"VK_RETURN", vk::kReturn},
    KnownName{"VK_ESCAPE", vk::kEscape},
    KnownName{"VK_INSERT", vk::kInsert},
    KnownName{"VK_DELETE", vk::kDelete},
    KnownName{"VK_F1", vk::kF1},
    KnownName{"VK_F2", vk::kF1 + 1},
    KnownName{"VK_F3", vk::kF1 + 2},
    KnownName{"VK_F4", vk::kF1 + 3},
    KnownName{"VK_F5", vk::kF1 + 4},
    KnownName{"VK_F6", vk::kF1 + 5},
    KnownName{"VK_F7", vk::kF1 + 6},
    KnownName{"VK_F8", vk::kF1 + 7},
    KnownName{"VK_F9", vk::kF1 + 8},
    KnownName{"VK_F10", vk::kF1 + 9},
    KnownName{"VK_F11", vk::kF1 + 10},
    KnownName{"VK_F12", vk::kF12},
};

constexpr std::array kControlStatements = {
    ControlStatement{"LTEXT", ControlKind::StaticText, true, false, style::kStaticLeft | style::kGroup},
    ControlStatement{"EDITTEXT", ControlKind::Edit, false, false,
                     style::kEditLeft | style::kBorder | style::kTabStop},
    ControlStatement{"GROUPBOX", ControlKind::GroupBox, true, false, style::kButtonGroupBox},
    ControlStatement{"PUSHBUTTON", ControlKind::PushButton, true, false, style::kButtonPush | style::kTabStop},
    ControlStatement{"DEFPUSHBUTTON", ControlKind::PushButton, true, false,
                     style::kButtonDefPush | style::kTabStop},
    ControlStatement{"ICON", ControlKind::Icon, true, true, style::kStaticIcon},
    ControlStatement{"COMBOBOX", ControlKind::DropDownList, false, false, style::kComboSimple | style::kTabStop},
};

}  // namespace

std::optional<std::int64_t> KnownNameValue(std::string_view name) {
    for (const KnownName& known : kKnownNames)
        if (known.name == name) return known.value;
    return std::nullopt;
}

const ControlStatement* ControlStatementOf(std::string_view keyword) {
    for (const ControlStatement& statement : kControlStatements)
        if (statement.keyword == keyword) return &statement;
    return nullptr;
}
