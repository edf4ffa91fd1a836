#include "DesignFile.h"

#include <nlohmann/json.hpp>

#include "JsonSource.h"
#include "MessageLanguage.h"
#include "NumericText.h"
#include "Utf8.h"

namespace {

using M = DesignMember;
using Json = nlohmann::ordered_json;

constexpr std::string_view kFormat = "veltrum-design";

// The line and column (in characters) of a byte offset, both counted from 1, with a reason.
DesignFileError At(std::string_view bytes, std::size_t offset, std::string reason) {
    if (offset > bytes.size()) offset = bytes.size();
    int line = 1;
    int column = 1;
    for (std::size_t i = 0; i < offset; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if (StartsUtf8Character(byte)) {
            ++column;  // the first byte of a character
        }
    }
    return DesignFileError{line, column, std::move(reason)};
}

DesignFileError Failure(std::string reason) {
    return DesignFileError{0, 0, std::move(reason)};
}

std::string Quoted(std::string_view key) {
    if (MessageLanguage() == Language::English) return "\"" + std::string(key) + "\"";
    return "“" + std::string(key) + "”";
}

// A text as a JSON string, escaped as the file's parser reads it back.
std::string JsonString(std::string_view text) {
    return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::strict);
}

// The text of a key from its source in valid JSON, escapes resolved.
std::string KeyOf(std::string_view source) {
    return Json::parse(source).get<std::string>();
}

bool IsInputKey(std::string_view key) {
    for (M member : kInputsInOrder)
        if (InfoOf(member).key == key) return true;
    return false;
}

bool IsSheetKey(std::string_view key) {
    for (const TitleBlockField& entry : kTitleBlockFields)
        if (entry.key == key) return true;
    return false;
}

// The members of the object `value` (a part of `bytes`) whose keys `known` does not take.
template <typename Known>
KeptMembers Unknown(std::string_view bytes, std::string_view value, Known known) {
    KeptMembers kept;
    for (const JsonMemberSource& member :
         ObjectMembers(bytes, static_cast<std::size_t>(value.data() - bytes.data())))
        if (!known(KeyOf(member.key))) kept.push_back({std::string(member.key), std::string(member.value)});
    return kept;
}

void Append(KeptMembers& members, const KeptMembers& more) {
    members.insert(members.end(), more.begin(), more.end());
}

// An object's members, one a line, indented by two blanks a level as the file has always been written.
std::string ObjectText(const KeptMembers& members, int level) {
    const std::string outer(static_cast<std::size_t>(2 * level), ' ');
    const std::string inner = outer + "  ";
    std::string text = "{\n";
    for (std::size_t i = 0; i < members.size(); ++i) {
        text += inner + members[i].key + ": " + members[i].value;
        text += i + 1 < members.size() ? ",\n" : "\n";
    }
    return text + outer + "}";
}

}  // namespace

DesignFile::DesignFile() {
    const ScreenDesign defaults;
    for (M member : kInputsInOrder) {
        m_inputs[Index(member)] = ShownText(defaults, member);
    }
}

std::string DesignFileError::Describe() const {
    if (line == 0) return reason;
    if (MessageLanguage() == Language::English)
        return "Line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + reason;
    return "第 " + std::to_string(line) + " 行第 " + std::to_string(column) + " 列：" + reason;
}

std::variant<DesignFile, DesignFileError> DesignFile::Parse(std::string_view bytes) {
    if (bytes.size() > kMaxBytes)
        return Failure(Say({"文件大于 1 MB，不是设计文件", "the file is larger than 1 MB: no design file"}));
    // Before the parser builds values that are copied, compared and destroyed recursively.
    if (const auto deep = FirstTooDeep(bytes, kMaxDepth))
        return At(
            bytes, *deep,
            Say({"嵌套层数超过 ", "nested more than "}) + std::to_string(kMaxDepth) + Say({"", " levels deep"}));
    DesignFile design;
    Json root;
    try {
        root = Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::parse_error& error) {
        // The parser stops at the last character of what it could not take (the closing quote of a string where
        // a comma belongs): the offset of that byte, counted from 1.
        return At(bytes, error.byte > 0 ? error.byte - 1 : 0, Say({"JSON 语法错误", "JSON syntax error"}));
    } catch (const Json::out_of_range&) {
        // A number past the range of a double (1E400), which the parser refuses rather than reads as infinite.
        return Failure(Say({"文件中有超出范围的数值（如 1E400），无法读取",
                            "the file holds a number out of range (such as 1E400) and cannot be read"}));
    }
    if (!root.is_object())
        return Failure(Say({"内容不是 JSON 对象，不是设计文件", "the content is no JSON object: no design file"}));
    const auto format = root.find("format");
    if (format == root.end() || !format->is_string() || format->get<std::string>() != kFormat) {
        return Failure(Say({"不是 Veltrum 设计文件（缺少 \"format\": \"veltrum-design\"）",
                            "no Veltrum design file (\"format\": \"veltrum-design\" is missing)"}));
    }
    const auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer())
        return Failure(Say({"“version”应为整数", "\"version\" must be a whole number"}));
    if (version->get<std::int64_t>() > kVersion) {
        const std::string found = std::to_string(version->get<std::int64_t>());
        if (MessageLanguage() == Language::English)
            return Failure("the file is of version " + found + ", this program opens design files of version " +
                           std::to_string(kVersion) + ": use a later Veltrum");
        return Failure("文件版本为 " + found + "，本程序只能打开版本 " + std::to_string(kVersion) +
                       " 的设计文件，请使用较新的 Veltrum");
    }
    if (version->get<std::int64_t>() < 1)
        return Failure(Say({"“version”应不小于 1", "\"version\" must be at least 1"}));
    if (const auto inputs = root.find("inputs"); inputs != root.end()) {
        if (!inputs->is_object())
            return Failure(Say({"“inputs”应为 JSON 对象", "\"inputs\" must be a JSON object"}));
        for (M member : kInputsInOrder) {
            const std::string_view key = InfoOf(member).key;
            const auto text = inputs->find(key);
            if (text == inputs->end()) continue;  // the default stands
            if (!text->is_string())
                return Failure(Say({"输入", "the input "}) + Quoted(key) +
                               Say({"应为字符串", " must be a string"}));
            design.m_inputs[Index(member)] = text->get<std::string>();
        }
    }
    if (const auto sheet = root.find("sheet"); sheet != root.end()) {
        if (!sheet->is_object()) return Failure(Say({"“sheet”应为 JSON 对象", "\"sheet\" must be a JSON object"}));
        for (const TitleBlockField& entry : kTitleBlockFields) {
            const auto text = sheet->find(entry.key);
            if (text == sheet->end()) continue;
            if (!text->is_string())
                return Failure(Say({"计算书信息", "the sheet's "}) + Quoted(entry.key) +
                               Say({"应为字符串", " must be a string"}));
            design.m_sheet.*entry.text = text->get<std::string>();
        }
    }
    design.KeepUnknownMembers(bytes);
    return design;
}

void DesignFile::KeepUnknownMembers(std::string_view bytes) {
    // The text is valid JSON whose value is an object, so its first brace opens that object. A key that is
    // given twice counts as the parser counts it: the last one.
    for (const JsonMemberSource& member : ObjectMembers(bytes, bytes.find('{'))) {
        const std::string key = KeyOf(member.key);
        if (key == "format" || key == "version") continue;
        if (key == "inputs") {
            m_keptInputs = Unknown(bytes, member.value, [](std::string_view k) { return IsInputKey(k); });
        } else if (key == "sheet") {
            m_keptSheet = Unknown(bytes, member.value, [](std::string_view k) { return IsSheetKey(k); });
        } else {
            m_keptTop.push_back({std::string(member.key), std::string(member.value)});
        }
    }
}

std::string DesignFile::Serialize() const {
    KeptMembers inputs;
    for (M member : kInputsInOrder)
        inputs.push_back({JsonString(InfoOf(member).key), JsonString(m_inputs[Index(member)])});
    KeptMembers sheet;
    for (const TitleBlockField& entry : kTitleBlockFields)
        sheet.push_back({JsonString(entry.key), JsonString(m_sheet.*entry.text)});
    KeptMembers top = {{JsonString("format"), JsonString(kFormat)},
                       {JsonString("version"), std::to_string(kVersion)}};
    // What this version does not know goes back where it was, as it was.
    Append(top, m_keptTop);
    Append(inputs, m_keptInputs);
    Append(sheet, m_keptSheet);
    top.push_back({JsonString("inputs"), ObjectText(inputs, 1)});
    top.push_back({JsonString("sheet"), ObjectText(sheet, 1)});
    return ObjectText(top, 0) + "\n";
}
