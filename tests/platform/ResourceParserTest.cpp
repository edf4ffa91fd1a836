// The resource script reader: a script of every supported statement read into the expected resources, and a
// table of broken scripts, each with its exact message and line.
#include <gtest/gtest.h>

#include <clocale>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <variant>

#include "ResourceParser.h"

namespace {

// The header that ReadIdHeader hands back for "ids.h". Its names stand for the ids in kScript.
// IDC_STATIC and IDOK are not defined here, yet the expected dump shows them as -1 and 1, so the
// parser knows those names itself.
const char* const kIdHeader = R"(// ids
#pragma once
#define IDD_SAMPLE 200
#define IDS_TITLE 300
#define IDI_APP 128
#define IDB_PICTURE 129
#define IDC_NAME 1001
#define IDC_RUN 1002
)";

const char* const kScript = R"(#include "ids.h"
/* A dialog of every kind of control */
IDD_SAMPLE DIALOGEX 0, 0, 200, 100
STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU
EXSTYLE WS_EX_APPWINDOW
CAPTION "样例 ""quoted"""
FONT 10, "新宋体", 0, 0, 0x86
BEGIN
    LTEXT "名称(&N):", IDC_STATIC, 5, 8, 40, 8
    EDITTEXT IDC_NAME, 50, 5, 60, 14, ES_AUTOHSCROLL
    EDITTEXT 1003, 50, 25, 60, 14, ES_AUTOHSCROLL | ES_READONLY | NOT WS_TABSTOP
    GROUPBOX "组", IDC_STATIC, 120, 5, 75, 40
    PUSHBUTTON "运行", IDC_RUN, 5, 80, 50, 14
    DEFPUSHBUTTON "确定", IDOK, 60, 80, 50, 14, WS_GROUP
    ICON IDI_APP, IDC_STATIC, 125, 15, 20, 20
    CONTROL IDB_PICTURE, IDC_STATIC, "Static", SS_BITMAP | SS_CENTERIMAGE, 150, 15, 40, 25
    LTEXT "a && b", IDC_STATIC, 5, 60, 40, 8, SS_NOPREFIX
END

STRINGTABLE
BEGIN
    IDS_TITLE "标题\t(&T)..."
    301, "second"
END

IDI_APP ICON "app.ico"
IDB_PICTURE BITMAP "picture.bmp"

VS_VERSION_INFO VERSIONINFO
 FILEVERSION 1,0,0,1
 PRODUCTVERSION 1,0,0,1
 FILEFLAGSMASK 0x3fL
 FILEFLAGS 0x0L
 FILEOS 0x4L
 FILETYPE 0x1L
 FILESUBTYPE 0x0L
BEGIN
    BLOCK "StringFileInfo"
    BEGIN
        BLOCK "080404b0"
        BEGIN
            VALUE "CompanyName", ""
            VALUE "FileVersion", "1, 0, 0, 1"
        END
    END
    BLOCK "VarFileInfo"
    BEGIN
        VALUE "Translation", 0x804, 1200
    END
END
)";

// The file reader the parser calls for each #include. It returns nullopt for any name but "ids.h",
// and the parser reports nullopt as a file it cannot read.
std::optional<std::string> ReadIdHeader(const std::string& name) {
    if (name == "ids.h") return std::string(kIdHeader);
    return std::nullopt;
}

// The word Dump prints for each control kind. A new ControlKind needs a case here too, or its
// controls dump as "?".
const char* KindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::StaticText:
            return "static";
        case ControlKind::Edit:
            return "edit";
        case ControlKind::GroupBox:
            return "groupbox";
        case ControlKind::PushButton:
            return "button";
        case ControlKind::Picture:
            return "picture";
        case ControlKind::Icon:
            return "icon";
        case ControlKind::Canvas:
            return "canvas";
        case ControlKind::DropDownList:
            return "dropdownlist";
    }
    // Reached only when kind holds a value that none of the cases name.
    return "?";
}

// The resources as text, one line each, to compare with an expected dump.
std::string Dump(const ResourceScript& script) {
    // Dump writes a fixed order of sections: dialogs with their controls, then strings, icons,
    // bitmaps, menus, accelerators and versions. The expected text in each test depends on this
    // order.
    std::ostringstream out;
    // The base is set once here. Each later number switches base explicitly: ids and geometry
    // print in decimal, styles in hex. The sections after the dialogs print their ids in whatever
    // base the last write left. That base is decimal after any dialog, since a dialog's output
    // ends in decimal, and hex when the script has no dialogs.
    out << std::hex;
    for (const auto& [id, d] : script.dialogs) {
        out << "dialog " << std::dec << id << " " << d.rect.x << "," << d.rect.y << "," << d.rect.width << ","
            << d.rect.height << std::hex << " style " << d.style << " ex " << d.exStyle << " caption \""
            << d.caption << "\" font " << std::dec << d.font.pointSize << " \"" << d.font.face << "\" "
            << d.font.weight << " " << d.font.italic << " " << d.font.charset;
        // A menuId of 0 means the dialog had no MENU statement, so nothing is printed for it.
        if (d.menuId != 0) out << " menu " << d.menuId;
        out << "\n";
        // Controls keep the order they have in the script. The line each one was read from is
        // printed so the dump also checks line counting.
        for (const ControlTemplate& c : d.controls) {
            out << "  " << KindName(c.kind) << " " << c.id << " \"" << c.text << "\" image " << c.imageId << " at "
                << c.rect.x << "," << c.rect.y << "," << c.rect.width << "," << c.rect.height << std::hex
                << " style " << c.style << " ex " << c.exStyle << std::dec << " line " << c.line << "\n";
        }
    }
    for (const auto& [id, text] : script.strings) out << "string " << id << " \"" << text << "\"\n";
    // For icons and bitmaps the dump holds the file name as written and the line of its statement,
    // not the file's contents.
    for (const auto& [id, file] : script.iconFiles)
        out << "icon " << id << " " << file.file << " line " << file.line << "\n";
    for (const auto& [id, file] : script.bitmapFiles) {
        out << "bitmap " << id << " " << file.file << " line " << file.line << "\n";
    }
    for (const auto& [id, menu] : script.menus) {
        out << "menu " << id << " line " << menu.line << "\n";
        // A lambda cannot name itself, so it takes itself as the generic `self` parameter to
        // recurse. Each level of nesting indents two more spaces.
        const auto dumpItems = [&out](const auto& self, const std::vector<MenuItemTemplate>& items,
                                      const std::string& indent) -> void {
            for (const MenuItemTemplate& item : items) {
                out << indent;
                // A separator prints no text, a popup no id, and a command prints its id and
                // whether it is GRAYED.
                if (item.kind == MenuItemTemplate::Kind::Separator) out << "separator";
                if (item.kind == MenuItemTemplate::Kind::Popup) out << "popup \"" << item.text << "\"";
                if (item.kind == MenuItemTemplate::Kind::Command)
                    out << "item \"" << item.text << "\" " << item.id << (item.grayed ? " grayed" : "");
                out << " line " << item.line << "\n";
                // Recurses into the item's own items. Where that list is empty, the call prints
                // nothing.
                self(self, item.items, indent + "  ");
            }
        };
        dumpItems(dumpItems, menu.items, "  ");
    }
    for (const auto& [id, table] : script.accelerators) {
        out << "accelerators " << id << "\n";
        for (const AcceleratorTemplate& a : table.entries) {
            // The key is printed in hex, so a key written "N" in the script shows as its character
            // code 4e.
            out << "  key " << std::hex << a.key << std::dec << (a.control ? " control" : "")
                << (a.shift ? " shift" : "") << (a.alt ? " alt" : "") << " -> " << a.command << " line " << a.line
                << "\n";
        }
    }
    for (const VersionRecord& v : script.versions) {
        // The version numbers are printed in decimal. The mask, OS and type are printed in hex,
        // and the stream goes back to decimal before the block name.
        out << "version " << v.fileVersion[0] << "." << v.fileVersion[1] << "." << v.fileVersion[2] << "."
            << v.fileVersion[3] << " product " << v.productVersion[0] << "." << v.productVersion[1] << "."
            << v.productVersion[2] << "." << v.productVersion[3] << std::hex << " mask " << v.fileFlagsMask
            << " os " << v.fileOs << " type " << v.fileType << std::dec << " block " << v.block << "\n";
        for (const auto& [key, value] : v.texts) out << "  " << key << " = \"" << value << "\"\n";
        // Translation values print in decimal: 0x804 in the script shows as 2052.
        for (std::uint32_t t : v.translation) out << "  translation " << t << "\n";
    }
    return out.str();
}

TEST(ResourceParser, ReadsEveryStatement) {
    // ParseResourceScript takes the script's own file name, its text and the include reader. It
    // returns either the resources or a single ResourceError.
    const auto result = ParseResourceScript("sample.rc", kScript, ReadIdHeader);
    // On failure, the message shows the parser's error as file:line: message, not just that the
    // variant held the wrong type.
    ASSERT_TRUE(std::holds_alternative<ResourceScript>(result)) << std::get<ResourceError>(result).ToString();
    const ResourceScript& script = std::get<ResourceScript>(result);
    EXPECT_EQ(Dump(script),
              R"(dialog 200 0,0,200,100 style 90c800c0 ex 40000 caption "样例 "quoted"" font 10 "新宋体" 0 0 134
  static -1 "名称(&N):" image 0 at 5,8,40,8 style 50020000 ex 0 line 9
  edit 1001 "" image 0 at 50,5,60,14 style 50810080 ex 0 line 10
  edit 1003 "" image 0 at 50,25,60,14 style 50800880 ex 0 line 11
  groupbox -1 "组" image 0 at 120,5,75,40 style 50000007 ex 0 line 12
  button 1002 "运行" image 0 at 5,80,50,14 style 50010000 ex 0 line 13
  button 1 "确定" image 0 at 60,80,50,14 style 50030001 ex 0 line 14
  icon -1 "" image 128 at 125,15,20,20 style 50000003 ex 0 line 15
  picture -1 "" image 129 at 150,15,40,25 style 5000020e ex 0 line 16
  static -1 "a && b" image 0 at 5,60,40,8 style 50020080 ex 0 line 17
string 300 "标题	(&T)..."
string 301 "second"
icon 128 app.ico line 26
bitmap 129 picture.bmp line 27
version 1.0.0.1 product 1.0.0.1 mask 3f os 4 type 1 block 080404b0
  CompanyName = ""
  FileVersion = "1, 0, 0, 1"
  translation 2052
  translation 1200
)");
    // The names map also keeps the #define values read from included headers.
    EXPECT_EQ(script.names.at("IDC_RUN"), 1002);
}

TEST(ResourceParser, ReadsMenusAndAccelerators) {
    const char* const script = R"rc(#define IDR_MAIN 130
#define IDM_NEW 32771
1 DIALOGEX 0, 0, 50, 20
MENU IDR_MAIN
FONT 9, "宋体"
BEGIN
END
IDR_MAIN MENU
BEGIN
    POPUP "文件(&F)"
    BEGIN
        MENUITEM "新建(&N)\tCtrl+N", IDM_NEW
        MENUITEM SEPARATOR
        POPUP "最近(&R)"
        BEGIN
            MENUITEM "无", 32772, GRAYED
        END
    END
END
IDR_MAIN ACCELERATORS
BEGIN
    "N", IDM_NEW, VIRTKEY, CONTROL
    "S", 32773, VIRTKEY, CONTROL, SHIFT
    VK_F1, ID_HELP, VIRTKEY
    "4", 32774, VIRTKEY, ALT
END
)rc";
    // The script includes nothing, so the reader is never asked for a file.
    const auto result = ParseResourceScript("menu.rc", script, ReadIdHeader);
    ASSERT_TRUE(std::holds_alternative<ResourceScript>(result)) << std::get<ResourceError>(result).ToString();
    EXPECT_EQ(Dump(std::get<ResourceScript>(result)),
              R"dump(dialog 1 0,0,50,20 style 0 ex 0 caption "" font 9 "宋体" 0 0 0 menu 130
menu 130 line 8
  popup "文件(&F)" line 10
    item "新建(&N)	Ctrl+N" 32771 line 12
    separator line 13
    popup "最近(&R)" line 14
      item "无" 32772 grayed line 16
accelerators 130
  key 4e control -> 32771 line 22
  key 53 control shift -> 32773 line 23
  key 70 -> 57670 line 24
  key 34 alt -> 32774 line 25
)dump");
}

// The platform's own control class, and a window with a sizing border.
TEST(ResourceParser, ReadsTheDrawingControlOfAResizableWindow) {
    // The class name "DrawingCanvas" is read as ControlKind::Canvas, and the control keeps its
    // text. The dialog's style comes from STYLE alone.
    const auto result = ParseResourceScript("canvas.rc", R"rc(1 DIALOGEX 0, 0, 300, 200
STYLE WS_POPUP | WS_CAPTION | WS_THICKFRAME
FONT 9, "宋体"
BEGIN
    CONTROL "图", 7, "DrawingCanvas", WS_CHILD | WS_VISIBLE, 0, 0, 300, 200
END
)rc",
                                            ReadIdHeader);
    ASSERT_TRUE(std::holds_alternative<ResourceScript>(result)) << std::get<ResourceError>(result).ToString();
    EXPECT_EQ(Dump(std::get<ResourceScript>(result)),
              R"dump(dialog 1 0,0,300,200 style 80c40000 ex 0 caption "" font 9 "宋体" 0 0 0
  canvas 7 "图" image 0 at 0,0,300,200 style 50000000 ex 0 line 5
)dump");
}

// A drop-down list: its height is the open list's, its style the list's with a tab stop and a scroll bar.
TEST(ResourceParser, ReadsADropDownList) {
    // The height 150 stays in the rect as written, and the kind becomes dropdownlist only because
    // CBS_DROPDOWNLIST is given (compare ComboBoxThatIsNoDropDownList below).
    const auto result = ParseResourceScript("list.rc", R"rc(1 DIALOGEX 0, 0, 300, 200
FONT 9, "宋体"
BEGIN
    COMBOBOX 8, 60, 7, 120, 150, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
END
)rc",
                                            ReadIdHeader);
    ASSERT_TRUE(std::holds_alternative<ResourceScript>(result)) << std::get<ResourceError>(result).ToString();
    EXPECT_EQ(Dump(std::get<ResourceScript>(result)),
              R"dump(dialog 1 0,0,300,200 style 0 ex 0 caption "" font 9 "宋体" 0 0 0
  dropdownlist 8 "" image 0 at 60,7,120,150 style 50210003 ex 0 line 4
)dump");
}

TEST(ResourceParser, ReadsAHeaderThatIsIncludedTwiceOnce) {
    const auto readFile = [](const std::string& name) -> std::optional<std::string> {
        if (name == "ids.h") return std::string("#pragma once\n#define IDS_ONE 1\n#include \"ids.h\"\n");
        if (name == "more.h") return std::string("#pragma once\n#include \"ids.h\"\n#define IDS_TWO 2\n");
        return std::nullopt;
    };
    const auto result =
        ParseResourceScript("twice.rc", "#include \"ids.h\"\n#include \"more.h\"\n#include \"ids.h\"\n", readFile);
    ASSERT_TRUE(std::holds_alternative<ResourceScript>(result)) << std::get<ResourceError>(result).ToString();
    // IDS_TWO is defined after more.h's nested #include, so finding it shows that reading went on
    // past the skipped header.
    EXPECT_EQ(std::get<ResourceScript>(result).names.at("IDS_TWO"), 2);
}

// In a single-byte locale the C library counts the bytes of a UTF-8 character as letters; names do not.
TEST(ResourceParser, ReadsNamesTheSameInEveryLocale) {
    // The name is copied into a std::string, because the text that setlocale returns may be
    // overwritten by the next setlocale call.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "de_DE.ISO-8859-1") == nullptr) GTEST_SKIP() << "no de_DE.ISO-8859-1 locale";
    // In that locale the C library classes the byte as a letter, yet the name must still stop at
    // it, as it does in any other locale.
    const auto result = ParseResourceScript("t.rc", "#define IDC_\xe4 5\n", ReadIdHeader);
    // The locale is restored before any assertion, so a failing check cannot leave the rest of the
    // test run in the single-byte locale.
    std::setlocale(LC_ALL, saved.c_str());
    ASSERT_TRUE(std::holds_alternative<ResourceError>(result));
    EXPECT_EQ(std::get<ResourceError>(result).ToString(), "t.rc:1: unexpected character '\xe4'");
}

// One row of the error table: a name that also becomes the test's name, a script read as "t.rc",
// and the exact text of the error.
struct BrokenScript {
    const char* name;
    const char* script;
    const char* error;  // file:line: message
};

// A menu bar with `popups` popups, each inside the one before, one a line from line 3.
std::string NestedMenu(int popups) {
    std::string script = "1 MENU\nBEGIN\n";
    for (int i = 0; i < popups; ++i) script += "POPUP \"x\" BEGIN\n";
    script += "MENUITEM \"y\", 5\n";
    // One END is written for each popup, plus one for the menu bar: popups + 1 in all, hence `<=`.
    for (int i = 0; i <= popups; ++i) script += "END\n";
    return script;
}
// Kept as a std::string at namespace scope so that the pointer its c_str() gives the table below
// stays valid for the whole run. It is defined before the table, so it is built first.
const std::string kMenuTooDeep = NestedMenu(16);

// An error found inside a header carries the header's name and line, and a cycle names the whole
// chain of includes. MissingMenu is reported at the dialog's line, after the whole script is read.
// TruncatedSize and MenuItemWithoutCommand report the line of the token found instead, which is
// the end of the file or END. A multi-byte character is reported by its first byte only.
const BrokenScript kBrokenScripts[] = {
    {"TruncatedSize", "1 DIALOGEX 0, 0, 10\n", "t.rc:2: expected ',' after the width, got the end of the file"},
    {"UnterminatedString", "STRINGTABLE\nBEGIN\n 1 \"open\nEND\n", "t.rc:3: unterminated string"},
    {"UnterminatedComment", "/* one\n two\n", "t.rc:1: unterminated comment"},
    {"UnknownEscape", "STRINGTABLE BEGIN 1 \"a\\qb\" END", "t.rc:1: unknown escape '\\q' in a string"},
    {"StrayCharacter", "1 ICON @", "t.rc:1: unexpected character '@'"},
    {"MalformedHex", "#define A 0xZZ\n", "t.rc:1: malformed number '0xZZ'"},
    {"MalformedDecimal", "#define A 12ab\n", "t.rc:1: malformed number '12ab'"},
    {"UnknownName", "1 DIALOGEX 0, 0, 10, 10\nSTYLE WS_POPUP | WS_FANCY\nBEGIN\nEND\n",
     "t.rc:2: unknown name WS_FANCY"},
    {"UnknownResourceType", "1 TOOLBAR \"x\"\n", "t.rc:1: unknown resource type TOOLBAR"},
    {"UnknownDialogOption", "1 DIALOGEX 0, 0, 10, 10\nCLASS \"x\"\nBEGIN\nEND\n",
     "t.rc:2: unsupported dialog option CLASS"},
    {"MissingMenu", "1 DIALOGEX 0, 0, 10, 10\nMENU 5\nFONT 9, \"宋体\"\nBEGIN\nEND\n",
     "t.rc:1: menu 5 is not in the script"},
    {"MenuItemOnTheBar", "1 MENU\nBEGIN\n  MENUITEM \"x\", 5\nEND\n", "t.rc:3: a menu bar holds only POPUP menus"},
    {"EmptyPopup", "1 MENU\nBEGIN\n  POPUP \"空\"\n  BEGIN\n  END\nEND\n",
     "t.rc:3: the popup \"空\" has no items"},
    {"UnknownMenuStatement", "1 MENU\nBEGIN\n  POPUP \"x\"\n  BEGIN\n    MENUBARBREAK\n  END\nEND\n",
     "t.rc:5: unknown menu statement MENUBARBREAK"},
    {"MenuItemWithoutCommand", "1 MENU\nBEGIN\n  POPUP \"x\"\n  BEGIN\n    MENUITEM \"y\"\n  END\nEND\n",
     "t.rc:6: expected ',' after the menu item's text, got END"},
    {"UnsupportedMenuOption",
     "1 MENU\nBEGIN\n  POPUP \"x\"\n  BEGIN\n    MENUITEM \"y\", 3, CHECKED\n  END\nEND\n",
     "t.rc:5: unsupported menu item option CHECKED"},
    {"UnterminatedMenu", "1 MENU\nBEGIN\n  POPUP \"x\"\n  BEGIN\n    MENUITEM \"y\", 3\n",
     "t.rc:6: expected a name as a menu item or END, got the end of the file"},
    {"DuplicateMenu", "1 MENU\nBEGIN\nEND\n1 MENU\nBEGIN\nEND\n", "t.rc:4: menu 1 is declared twice"},
    {"LowerCaseAcceleratorKey", "1 ACCELERATORS\nBEGIN\n  \"s\", 5, VIRTKEY, CONTROL\nEND\n",
     "t.rc:3: an accelerator's key is an upper-case letter or a digit, got \"s\""},
    {"AcceleratorWithoutVirtkey", "1 ACCELERATORS\nBEGIN\n  \"S\", 5, CONTROL\nEND\n",
     "t.rc:3: an accelerator needs VIRTKEY"},
    {"UnknownAcceleratorOption", "1 ACCELERATORS\nBEGIN\n  \"S\", 5, VIRTKEY, NOINVERT\nEND\n",
     "t.rc:3: unsupported accelerator option NOINVERT"},
    {"AcceleratorWithoutCommand", "1 ACCELERATORS\nBEGIN\n  VK_F1\nEND\n",
     "t.rc:4: expected ',' after the accelerator's key, got END"},
    {"TwiceTheSameKey", "1 ACCELERATORS\nBEGIN\n  \"S\", 5, VIRTKEY, CONTROL\n  \"S\", 6, VIRTKEY, CONTROL\nEND\n",
     "t.rc:4: this key is already the accelerator of line 3"},
    {"UnknownControl", "1 DIALOGEX 0, 0, 10, 10\nFONT 9, \"宋体\"\nBEGIN\n  CHECKBOX \"x\", 3, 0, 0, 5, 5\nEND\n",
     "t.rc:4: unknown control statement CHECKBOX"},
    {"ComboBoxThatIsNoDropDownList",
     "1 DIALOGEX 0, 0, 10, 10\nFONT 9, \"宋体\"\nBEGIN\n  COMBOBOX 3, 0, 0, 5, 50, WS_TABSTOP\nEND\n",
     "t.rc:4: a COMBOBOX is supported as a drop-down list only: give it CBS_DROPDOWNLIST"},
    {"MissingControlComma", "1 DIALOGEX 0, 0, 10, 10\nFONT 9, \"宋体\"\nBEGIN\n  EDITTEXT 3 0, 0, 5, 5\nEND\n",
     "t.rc:4: expected ',' after the control id, got the number 0"},
    {"TextWhereIdBelongs", "1 DIALOGEX 0, 0, 10, 10\nFONT 9, \"宋体\"\nBEGIN\n  EDITTEXT \"x\", 0, 0, 5, 5\nEND\n",
     "t.rc:4: expected a number or a name as the control id, got the string \"x\""},
    {"UnsupportedClass",
     "1 DIALOGEX 0, 0, 10, 10\nFONT 9, \"宋体\"\nBEGIN\n  CONTROL \"x\", 3, \"SysListView32\", 0, 0, 0, 5, "
     "5\nEND\n",
     "t.rc:4: unsupported control: class \"SysListView32\" with this style and text"},
    {"DuplicateControlId",
     "1 DIALOGEX 0, 0, 10, 10\nFONT 9, \"宋体\"\nBEGIN\n  EDITTEXT 3, 0, 0, 5, 5\n  EDITTEXT 3, 0, 6, 5, 5\nEND\n",
     "t.rc:5: control id 3 is used twice in dialog 1"},
    {"MissingBitmap",
     "1 DIALOGEX 0, 0, 10, 10\nFONT 9, \"宋体\"\nBEGIN\n  CONTROL 7, -1, \"Static\", SS_BITMAP, 0, 0, 5, 5\nEND\n",
     "t.rc:4: bitmap 7 is not in the script"},
    {"MissingIcon", "1 DIALOGEX 0, 0, 10, 10\nFONT 9, \"宋体\"\nBEGIN\n  ICON 5, -1, 0, 0\nEND\n",
     "t.rc:4: icon 5 is not in the script"},
    {"MissingFont", "\n1 DIALOGEX 0, 0, 10, 10\nBEGIN\nEND\n", "t.rc:2: dialog 1 has no FONT"},
    {"DuplicateDialog",
     "1 DIALOGEX 0, 0, 10, 10\nFONT 9, \"宋体\"\nBEGIN\nEND\n1 DIALOGEX 0, 0, 10, 10\nFONT 9, "
     "\"宋体\"\nBEGIN\nEND\n",
     "t.rc:5: dialog 1 is declared twice"},
    {"DuplicateString", "STRINGTABLE\nBEGIN\n  1 \"a\"\n  1 \"b\"\nEND\n", "t.rc:4: string 1 is declared twice"},
    {"DuplicateDefine", "#define A 1\n#define A 2\n", "t.rc:2: A is defined twice"},
    {"ValueOutOfRange", "1 DIALOGEX 0, 0, 70000, 10\n", "t.rc:1: the value 70000 is out of range"},
    {"UnsupportedDirective", "#ifdef A\n", "t.rc:1: unsupported directive #ifdef"},
    {"MissingInclude", "#include \"nothere.h\"\n", "t.rc:1: cannot read the included file \"nothere.h\""},
    {"ErrorInsideInclude", "#include \"bad.h\"\n", "bad.h:2: unknown name UNDEFINED"},
    {"IncludeCycle", "#include \"loop1.h\"\n", "loop2.h:2: include cycle: t.rc -> loop1.h -> loop2.h -> loop1.h"},
    {"HeaderThatIncludesItself", "\n#include \"self.h\"\n", "self.h:1: include cycle: t.rc -> self.h -> self.h"},
    {"NonAsciiLetterInAName", "#define IDC_\xc3\xa4 5\n", "t.rc:1: unexpected character '\xc3'"},
    {"ResourceInIdHeader", "#include \"resources.h\"\n",
     "resources.h:1: an id header holds only #define lines, got the name STRINGTABLE"},
    {"UnknownVersionField", "1 VERSIONINFO\n FILEDATE 1\nBEGIN\nEND\n", "t.rc:2: unknown version field FILEDATE"},
    {"UnknownVersionBlock", "1 VERSIONINFO\nBEGIN\n BLOCK \"Other\"\n BEGIN\n END\nEND\n",
     "t.rc:3: unknown version block \"Other\""},
    {"StringTableWithoutText", "STRINGTABLE\nBEGIN\n  1\nEND\n",
     "t.rc:4: expected a string after the string id, got END"},
    {"MenusNestedTooDeep", kMenuTooDeep.c_str(), "t.rc:18: menus nest deeper than 16 levels"},
};

// Fifteen nested popups are the deepest accepted, one fewer than kMenuTooDeep. The script includes
// nothing, so the reader returns nullopt for every name.
TEST(ResourceParser, ReadsMenusAsDeepAsTheyMayNest) {
    const auto result =
        ParseResourceScript("t.rc", NestedMenu(15), [](const std::string&) { return std::nullopt; });
    ASSERT_TRUE(std::holds_alternative<ResourceScript>(result)) << std::get<ResourceError>(result).ToString();
}

// GoogleTest finds this through argument-dependent lookup and prints just the row's name for a
// failing parameter, not the struct's bytes.
void PrintTo(const BrokenScript& broken, std::ostream* out) {
    *out << broken.name;
}

class BrokenScripts : public ::testing::TestWithParam<BrokenScript> {};

TEST_P(BrokenScripts, GiveTheirErrorAndNoResources) {
    const BrokenScript& broken = GetParam();
    const auto readFile = [](const std::string& name) -> std::optional<std::string> {
        if (name == "bad.h") return std::string("#define GOOD 1\n#define BAD UNDEFINED\n");
        if (name == "resources.h") return std::string("STRINGTABLE BEGIN 1 \"x\" END\n");
        if (name == "loop1.h") return std::string("#define A 1\n#include \"loop2.h\"\n");
        if (name == "loop2.h") return std::string("#define B 2\n#include \"loop1.h\"\n");
        if (name == "self.h") return std::string("#include \"self.h\"\n");
        return std::nullopt;
    };
    const auto result = ParseResourceScript("t.rc", broken.script, readFile);
    // A script that parses with no error fails here. The row's name is shown, since the resources
    // are not checked.
    ASSERT_TRUE(std::holds_alternative<ResourceError>(result)) << "no error for " << broken.name;
    EXPECT_EQ(std::get<ResourceError>(result).ToString(), broken.error);
}

// Each row's name becomes its test name. GoogleTest requires these names to be unique and made
// only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, BrokenScripts, ::testing::ValuesIn(kBrokenScripts),
                         [](const ::testing::TestParamInfo<BrokenScript>& row) {
                             return std::string(row.param.name);
                         });

}  // namespace
