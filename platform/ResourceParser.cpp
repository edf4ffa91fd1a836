#include "ResourceParser.h"

#include <algorithm>
#include <array>
#include <set>
#include <string_view>
#include <utility>

#include "ResourceNames.h"
#include "ResourceTokenizer.h"

namespace {

// Thrown inside the parser only, and turned into the error value at its entry.
struct ParseFailure {
    ResourceError error;
};

// A style expression: the bits it names, and the bits it takes away with NOT.
struct StyleBits {
    std::uint32_t set = 0;
    std::uint32_t cleared = 0;
    std::uint32_t Apply(std::uint32_t defaults) const { return (defaults & ~cleared) | set; }
};

class Parser {
  public:
    Parser(const ScriptFileReader& readFile, ResourceScript& script) : m_readFile(readFile), m_script(script) {}

    void ParseFile(const std::string& fileName, const std::string& text, bool idHeaderOnly) {
        TokenizeResult tokenized = Tokenize(text, fileName);
        if (tokenized.error) throw ParseFailure{*tokenized.error};
        m_includes.push_back(fileName);
        // Parsing an include replaces the token stream for its duration.
        const std::string savedFile = std::exchange(m_file, fileName);
        std::vector<Token> savedTokens = std::exchange(m_tokens, std::move(tokenized.tokens));
        const std::size_t savedPos = std::exchange(m_pos, 0);
        while (Peek().kind != TokenKind::EndOfFile) {
            if (Peek().kind == TokenKind::Directive) {
                ParseDirective();
            } else if (idHeaderOnly) {
                Fail("an id header holds only #define lines, got " + Describe(Peek()));
            } else {
                ParseResource();
            }
        }
        m_includes.pop_back();
        m_file = savedFile;
        m_tokens = std::move(savedTokens);
        m_pos = savedPos;
    }

    void Validate(const std::string& fileName) {
        m_file = fileName;
        for (const auto& [id, dialog] : m_script.dialogs) {
            std::set<int> ids;
            for (const ControlTemplate& control : dialog.controls) {
                if (control.id != -1 && !ids.insert(control.id).second) {
                    FailAt(control.line, "control id " + std::to_string(control.id) + " is used twice in dialog " +
                                             std::to_string(id));
                }
                if (control.kind == ControlKind::Picture && !m_script.bitmapFiles.contains(control.imageId)) {
                    FailAt(control.line, "bitmap " + std::to_string(control.imageId) + " is not in the script");
                }
                if (control.kind == ControlKind::Icon && !m_script.iconFiles.contains(control.imageId)) {
                    FailAt(control.line, "icon " + std::to_string(control.imageId) + " is not in the script");
                }
            }
            if (dialog.font.face.empty()) FailAt(dialog.line, "dialog " + std::to_string(id) + " has no FONT");
            if (dialog.menuId != 0 && !m_script.menus.contains(dialog.menuId)) {
                FailAt(dialog.line, "menu " + std::to_string(dialog.menuId) + " is not in the script");
            }
        }
    }

  private:
    // ------------------------------------------------------------------------------------------ tokens

    const Token& Peek() const { return m_tokens[m_pos]; }
    const Token& Next() {
        const Token& token = m_tokens[m_pos];
        if (token.kind != TokenKind::EndOfFile) ++m_pos;
        return token;
    }
    bool NextIs(TokenKind kind) const { return Peek().kind == kind; }
    bool NextIsName(std::string_view name) const { return NextIs(TokenKind::Name) && Peek().text == name; }

    [[noreturn]] void FailAt(int line, std::string message) const {
        throw ParseFailure{ResourceError{m_file, line, std::move(message)}};
    }
    [[noreturn]] void Fail(std::string message) const { FailAt(Peek().line, std::move(message)); }

    const Token& Expect(TokenKind kind, std::string_view context) {
        if (!NextIs(kind)) {
            Fail("expected " + std::string(DescribeKind(kind)) + " " + std::string(context) + ", got " +
                 Describe(Peek()));
        }
        return Next();
    }
    void ExpectComma(std::string_view context) { Expect(TokenKind::Comma, context); }
    std::string ExpectString(std::string_view context) { return Expect(TokenKind::String, context).text; }

    // ------------------------------------------------------------------------------------------ values

    std::int64_t ValueOfName(const Token& name) const {
        if (const auto defined = m_script.names.find(name.text); defined != m_script.names.end())
            return defined->second;
        if (const auto known = KnownNameValue(name.text)) return *known;
        FailAt(name.line, "unknown name " + name.text);
    }

    // A number or a defined name.
    std::int64_t ExpectValue(std::string_view context) {
        if (NextIs(TokenKind::Number)) return Next().number;
        if (NextIs(TokenKind::Name)) return ValueOfName(Next());
        Fail("expected a number or a name " + std::string(context) + ", got " + Describe(Peek()));
    }

    int ExpectInt(std::string_view context) {
        const int line = Peek().line;
        const std::int64_t value = ExpectValue(context);
        if (value < -32768 || value > 65535)
            FailAt(line, "the value " + std::to_string(value) + " is out of range");
        return static_cast<int>(value);
    }

    StyleBits ExpectStyle(std::string_view context) {
        StyleBits bits;
        do {
            const bool negated = NextIsName("NOT");
            if (negated) Next();
            const auto value = static_cast<std::uint32_t>(ExpectValue(context));
            (negated ? bits.cleared : bits.set) |= value;
        } while (NextIs(TokenKind::Pipe) && (Next(), true));
        return bits;
    }

    DialogRect ExpectRect(std::string_view context) {
        DialogRect rect;
        rect.x = ExpectInt(context);
        ExpectComma("after x");
        rect.y = ExpectInt(context);
        ExpectComma("after y");
        rect.width = ExpectInt(context);
        ExpectComma("after the width");
        rect.height = ExpectInt(context);
        return rect;
    }

    // ------------------------------------------------------------------------------------------ statements

    void ParseDirective() {
        const Token& directive = Next();
        if (directive.text == "define") {
            const Token& name = Expect(TokenKind::Name, "after #define");
            const std::int64_t value = ExpectValue("as the value of " + name.text);
            if (m_script.names.contains(name.text)) FailAt(name.line, name.text + " is defined twice");
            m_script.names[name.text] = value;
        } else if (directive.text == "include") {
            const Token& file = Expect(TokenKind::String, "after #include");
            const std::optional<std::string> text = m_readFile(file.text);
            if (!text) FailAt(file.line, "cannot read the included file \"" + file.text + "\"");
            const std::string name = file.text;
            const int line = file.line;
            Expect(TokenKind::DirectiveEnd, "after the file name");
            if (m_onceOnly.contains(name)) return;  // read already, and it asks to be read once
            if (std::find(m_includes.begin(), m_includes.end(), name) != m_includes.end()) {
                std::string chain;
                for (const std::string& including : m_includes) chain += including + " -> ";
                FailAt(line, "include cycle: " + chain + name);
            }
            ParseFile(name, *text, true);
            return;
        } else if (directive.text != "pragma" || !NextIsName("once")) {
            FailAt(directive.line, "unsupported directive #" + directive.text);
        } else {
            Next();
            m_onceOnly.insert(m_file);
        }
        Expect(TokenKind::DirectiveEnd, "at the end of the directive");
    }

    void ParseResource() {
        if (NextIsName("STRINGTABLE")) {
            Next();
            return ParseStringTable();
        }
        const Token& idToken = Peek();
        const int id = ExpectInt("as a resource id");
        const Token& type = Expect(TokenKind::Name, "as the resource type after the id");
        if (type.text == "DIALOGEX") return ParseDialog(id, idToken.line);
        if (type.text == "ICON") return AddFile(m_script.iconFiles, id, "icon", idToken.line);
        if (type.text == "BITMAP") return AddFile(m_script.bitmapFiles, id, "bitmap", idToken.line);
        if (type.text == "HTML") return AddFile(m_script.htmlFiles, id, "HTML document", idToken.line);
        if (type.text == "VERSIONINFO") return ParseVersion();
        if (type.text == "MENU") return ParseMenu(id, idToken.line);
        if (type.text == "ACCELERATORS") return ParseAccelerators(id, idToken.line);
        FailAt(type.line, "unknown resource type " + type.text);
    }

    void AddFile(std::map<int, FileReference>& files, int id, const std::string& what, int line) {
        FileReference file{ExpectString("as the " + what + " file"), line};
        if (!files.emplace(id, std::move(file)).second) {
            FailAt(line, what + " " + std::to_string(id) + " is declared twice");
        }
    }

    void ParseStringTable() {
        Expect(TokenKind::Begin, "after STRINGTABLE");
        while (!NextIs(TokenKind::End)) {
            const int line = Peek().line;
            const int id = ExpectInt("as a string id");
            if (NextIs(TokenKind::Comma)) Next();
            std::string text = ExpectString("after the string id");
            if (!m_script.strings.emplace(id, std::move(text)).second) {
                FailAt(line, "string " + std::to_string(id) + " is declared twice");
            }
        }
        Next();
    }

    void ParseDialog(int id, int line) {
        DialogTemplate dialog;
        dialog.id = id;
        dialog.line = line;
        dialog.rect = ExpectRect("in the dialog's size");
        while (!NextIs(TokenKind::Begin)) {
            const Token& option = Expect(TokenKind::Name, "as a dialog option or BEGIN");
            if (option.text == "STYLE") {
                dialog.style = ExpectStyle("in STYLE").Apply(0);
            } else if (option.text == "EXSTYLE") {
                dialog.exStyle = ExpectStyle("in EXSTYLE").Apply(0);
            } else if (option.text == "CAPTION") {
                dialog.caption = ExpectString("after CAPTION");
            } else if (option.text == "MENU") {
                dialog.menuId = ExpectInt("as the dialog's menu");
            } else if (option.text == "FONT") {
                dialog.font.pointSize = ExpectInt("as the font size");
                ExpectComma("after the font size");
                dialog.font.face = ExpectString("as the font face");
                if (NextIs(TokenKind::Comma)) {
                    Next();
                    dialog.font.weight = ExpectInt("as the font weight");
                    ExpectComma("after the font weight");
                    dialog.font.italic = ExpectInt("as the italic flag") != 0;
                    ExpectComma("after the italic flag");
                    dialog.font.charset = ExpectInt("as the character set");
                }
            } else {
                FailAt(option.line, "unsupported dialog option " + option.text);
            }
        }
        Next();
        while (!NextIs(TokenKind::End)) dialog.controls.push_back(ParseControl());
        Next();
        if (!m_script.dialogs.emplace(id, std::move(dialog)).second) {
            FailAt(line, "dialog " + std::to_string(id) + " is declared twice");
        }
    }

    ControlTemplate ParseControl() {
        const Token& keyword = Expect(TokenKind::Name, "as a control statement or END");
        ControlTemplate control;
        control.line = keyword.line;
        if (keyword.text == "CONTROL") return ParseGenericControl(control);
        const ControlStatement* statement = ControlStatementOf(keyword.text);
        if (statement == nullptr) FailAt(keyword.line, "unknown control statement " + keyword.text);
        control.kind = statement->kind;
        if (statement->kind == ControlKind::Icon) {
            control.imageId = ExpectInt("as the control's icon");
            ExpectComma("after the icon");
        } else if (statement->textFirst) {
            control.text = ExpectString("as the control's text");
            ExpectComma("after the control's text");
        }
        control.id = ExpectInt("as the control id");
        ExpectComma("after the control id");
        control.rect.x = ExpectInt("as x");
        ExpectComma("after x");
        control.rect.y = ExpectInt("as y");
        if (statement->sizeOptional && !NextIs(TokenKind::Comma)) {
            control.style = statement->defaultStyle | kEveryControl;
            return control;
        }
        ExpectComma("after y");
        control.rect.width = ExpectInt("as the width");
        ExpectComma("after the width");
        control.rect.height = ExpectInt("as the height");
        StyleBits bits;
        if (NextIs(TokenKind::Comma)) {
            Next();
            bits = ExpectStyle("in the control's style");
            if (NextIs(TokenKind::Comma)) {
                Next();
                control.exStyle = ExpectStyle("in the control's extended style").Apply(0);
            }
        }
        control.style = bits.Apply(statement->defaultStyle | kEveryControl);
        if (control.kind == ControlKind::DropDownList &&
            (control.style & style::kComboTypeMask) != style::kComboDropDownList) {
            FailAt(keyword.line, "a COMBOBOX is supported as a drop-down list only: give it CBS_DROPDOWNLIST");
        }
        return control;
    }

    // CONTROL text, id, "class", style, x, y, width, height [, extended style]
    ControlTemplate ParseGenericControl(ControlTemplate& control) {
        const bool textIsImage = !NextIs(TokenKind::String);
        if (textIsImage) {
            control.imageId = ExpectInt("as the control's image");
        } else {
            control.text = Next().text;
        }
        ExpectComma("after the control's text");
        control.id = ExpectInt("as the control id");
        ExpectComma("after the control id");
        const Token& classToken = Expect(TokenKind::String, "as the control's class");
        ExpectComma("after the class");
        control.style = ExpectStyle("in the control's style").Apply(kEveryControl);
        ExpectComma("after the style");
        control.rect = ExpectRect("in the control's position");
        if (NextIs(TokenKind::Comma)) {
            Next();
            control.exStyle = ExpectStyle("in the control's extended style").Apply(0);
        }
        const std::uint32_t staticType = control.style & style::kStaticTypeMask;
        const std::uint32_t buttonType = control.style & style::kButtonTypeMask;
        if (classToken.text == "Static" && staticType == style::kStaticBitmap && textIsImage) {
            control.kind = ControlKind::Picture;
        } else if (classToken.text == "Static" && staticType == style::kStaticIcon && textIsImage) {
            control.kind = ControlKind::Icon;
        } else if (classToken.text == "Static" && staticType == style::kStaticLeft && !textIsImage) {
            control.kind = ControlKind::StaticText;
        } else if (classToken.text == "Edit" && !textIsImage) {
            control.kind = ControlKind::Edit;
        } else if (classToken.text == "Button" && !textIsImage &&
                   (buttonType == style::kButtonPush || buttonType == style::kButtonDefPush)) {
            control.kind = ControlKind::PushButton;
        } else if (classToken.text == "Button" && !textIsImage && buttonType == style::kButtonGroupBox) {
            control.kind = ControlKind::GroupBox;
        } else if (classToken.text == "DrawingCanvas" && !textIsImage) {
            control.kind = ControlKind::Canvas;
        } else {
            FailAt(classToken.line,
                   "unsupported control: class \"" + classToken.text + "\" with this style and text");
        }
        return control;
    }

    void ParseMenu(int id, int line) {
        MenuTemplate menu;
        menu.id = id;
        menu.line = line;
        Expect(TokenKind::Begin, "after MENU");
        menu.items = ParseMenuItems(1);
        for (const MenuItemTemplate& item : menu.items) {
            if (item.kind != MenuItemTemplate::Kind::Popup) FailAt(item.line, "a menu bar holds only POPUP menus");
        }
        if (!m_script.menus.emplace(id, std::move(menu)).second) {
            FailAt(line, "menu " + std::to_string(id) + " is declared twice");
        }
    }

    // The items up to the END of their block, which it takes; `depth` counts the menu bar as 1. Popups nest
    // no deeper than a window system shows them, and no script can exhaust the stack of this recursion.
    std::vector<MenuItemTemplate> ParseMenuItems(int depth) {
        constexpr int kMaxMenuDepth = 16;
        std::vector<MenuItemTemplate> items;
        while (!NextIs(TokenKind::End)) {
            const Token& keyword = Expect(TokenKind::Name, "as a menu item or END");
            MenuItemTemplate item;
            item.line = keyword.line;
            if (keyword.text == "POPUP") {
                item.kind = MenuItemTemplate::Kind::Popup;
                item.text = ExpectString("as the popup's text");
                Expect(TokenKind::Begin, "after the popup's text");
                if (depth == kMaxMenuDepth)
                    FailAt(item.line, "menus nest deeper than " + std::to_string(kMaxMenuDepth) + " levels");
                item.items = ParseMenuItems(depth + 1);
                if (item.items.empty()) FailAt(item.line, "the popup \"" + item.text + "\" has no items");
            } else if (keyword.text != "MENUITEM") {
                FailAt(keyword.line, "unknown menu statement " + keyword.text);
            } else if (NextIsName("SEPARATOR")) {
                Next();
                item.kind = MenuItemTemplate::Kind::Separator;
            } else {
                item.text = ExpectString("as the menu item's text");
                ExpectComma("after the menu item's text");
                item.id = ExpectInt("as the menu item's command");
                while (NextIs(TokenKind::Comma)) {
                    Next();
                    const Token& option = Expect(TokenKind::Name, "as a menu item option");
                    if (option.text != "GRAYED")
                        FailAt(option.line, "unsupported menu item option " + option.text);
                    item.grayed = true;
                }
            }
            items.push_back(std::move(item));
        }
        Next();
        return items;
    }

    void ParseAccelerators(int id, int line) {
        AcceleratorTable table;
        table.id = id;
        table.line = line;
        Expect(TokenKind::Begin, "after ACCELERATORS");
        while (!NextIs(TokenKind::End)) {
            AcceleratorTemplate entry;
            entry.line = Peek().line;
            if (NextIs(TokenKind::String)) {
                const Token& key = Next();
                const bool letterOrDigit = key.text.size() == 1 && ((key.text[0] >= 'A' && key.text[0] <= 'Z') ||
                                                                    (key.text[0] >= '0' && key.text[0] <= '9'));
                if (!letterOrDigit) {
                    FailAt(key.line,
                           "an accelerator's key is an upper-case letter or a digit, got \"" + key.text + "\"");
                }
                entry.key = key.text[0];
            } else {
                entry.key = ExpectInt("as the accelerator's key");
            }
            ExpectComma("after the accelerator's key");
            entry.command = ExpectInt("as the accelerator's command");
            bool virtualKey = false;
            while (NextIs(TokenKind::Comma)) {
                Next();
                const Token& option = Expect(TokenKind::Name, "as an accelerator option");
                if (option.text == "VIRTKEY") {
                    virtualKey = true;
                } else if (option.text == "CONTROL") {
                    entry.control = true;
                } else if (option.text == "SHIFT") {
                    entry.shift = true;
                } else if (option.text == "ALT") {
                    entry.alt = true;
                } else {
                    FailAt(option.line, "unsupported accelerator option " + option.text);
                }
            }
            if (!virtualKey) FailAt(entry.line, "an accelerator needs VIRTKEY");
            for (const AcceleratorTemplate& other : table.entries) {
                if (other.key == entry.key && other.control == entry.control && other.shift == entry.shift &&
                    other.alt == entry.alt) {
                    FailAt(entry.line,
                           "this key is already the accelerator of line " + std::to_string(other.line));
                }
            }
            table.entries.push_back(entry);
        }
        Next();
        if (!m_script.accelerators.emplace(id, std::move(table)).second) {
            FailAt(line, "accelerator table " + std::to_string(id) + " is declared twice");
        }
    }

    void ParseVersion() {
        VersionRecord version;
        while (!NextIs(TokenKind::Begin)) {
            const Token& field = Expect(TokenKind::Name, "as a version field or BEGIN");
            if (field.text == "FILEVERSION" || field.text == "PRODUCTVERSION") {
                std::uint16_t* parts = field.text == "FILEVERSION" ? version.fileVersion : version.productVersion;
                for (int i = 0; i < 4; ++i) {
                    if (i > 0) ExpectComma("between the parts of the version");
                    parts[i] = static_cast<std::uint16_t>(ExpectInt("as a part of the version"));
                }
            } else if (field.text == "FILEFLAGSMASK") {
                version.fileFlagsMask = ExpectStyle("in FILEFLAGSMASK").Apply(0);
            } else if (field.text == "FILEFLAGS") {
                version.fileFlags = ExpectStyle("in FILEFLAGS").Apply(0);
            } else if (field.text == "FILEOS") {
                version.fileOs = ExpectStyle("in FILEOS").Apply(0);
            } else if (field.text == "FILETYPE") {
                version.fileType = ExpectStyle("in FILETYPE").Apply(0);
            } else if (field.text == "FILESUBTYPE") {
                version.fileSubtype = ExpectStyle("in FILESUBTYPE").Apply(0);
            } else {
                FailAt(field.line, "unknown version field " + field.text);
            }
        }
        Next();
        while (!NextIs(TokenKind::End)) {
            ExpectBlock();
            const int blockLine = Peek().line;
            const std::string kind = ExpectString("as the block's name");
            Expect(TokenKind::Begin, "after the block's name");
            if (kind == "StringFileInfo") {
                ExpectBlock();
                version.block = ExpectString("as the language and code page");
                Expect(TokenKind::Begin, "after the language and code page");
                while (!NextIs(TokenKind::End)) {
                    ExpectValueKeyword();
                    std::string key = ExpectString("as the key");
                    ExpectComma("after the key");
                    version.texts[std::move(key)] = ExpectString("as the value");
                }
                Next();
            } else if (kind == "VarFileInfo") {
                ExpectValueKeyword();
                if (ExpectString("as the key") != "Translation") Fail("expected the Translation value");
                while (NextIs(TokenKind::Comma)) {
                    Next();
                    version.translation.push_back(static_cast<std::uint32_t>(ExpectValue("in Translation")));
                }
            } else {
                FailAt(blockLine, "unknown version block \"" + kind + "\"");
            }
            Expect(TokenKind::End, "at the end of the block");
        }
        Next();
        m_script.versions.push_back(std::move(version));
    }

    void ExpectBlock() {
        if (!NextIsName("BLOCK")) Fail("expected BLOCK, got " + Describe(Peek()));
        Next();
    }
    void ExpectValueKeyword() {
        if (!NextIsName("VALUE")) Fail("expected VALUE, got " + Describe(Peek()));
        Next();
    }

    const ScriptFileReader& m_readFile;
    ResourceScript& m_script;
    std::vector<std::string> m_includes;  // the file being read, and those that include it, outermost first
    std::set<std::string> m_onceOnly;     // files that said #pragma once
    std::string m_file;
    std::vector<Token> m_tokens;
    std::size_t m_pos = 0;
};

}  // namespace

const DialogTemplate* ResourceScript::Dialog(int id) const {
    const auto found = dialogs.find(id);
    return found == dialogs.end() ? nullptr : &found->second;
}

const MenuTemplate* ResourceScript::Menu(int id) const {
    const auto found = menus.find(id);
    return found == menus.end() ? nullptr : &found->second;
}

const AcceleratorTable* ResourceScript::Accelerators(int id) const {
    const auto found = accelerators.find(id);
    return found == accelerators.end() ? nullptr : &found->second;
}

const std::string* ResourceScript::String(int id) const {
    const auto found = strings.find(id);
    return found == strings.end() ? nullptr : &found->second;
}

std::variant<ResourceScript, ResourceError> ParseResourceScript(const std::string& fileName,
                                                                const std::string& text,
                                                                const ScriptFileReader& readFile) {
    ResourceScript script;
    try {
        Parser parser(readFile, script);
        parser.ParseFile(fileName, text, false);
        parser.Validate(fileName);
    } catch (const ParseFailure& failure) {
        return failure.error;
    }
    return script;
}
