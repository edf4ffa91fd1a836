#include "DesignFile.h"

#include "NumericText.h"

namespace {

using M = DesignMember;
using Json = nlohmann::ordered_json;

constexpr std::array<M, 14> kInputOrder = {
    M::Flow,        M::PeakFactor,     M::ScreenVelocity, M::BarGap,         M::BarWidth,
    M::ScreenAngle, M::WaterDepth,     M::Freeboard,      M::ChannelWidth,   M::ExpansionAngle,
    M::Gravity,     M::CloggingFactor, M::ShapeFactor,    M::ScreeningsRate,
};

// The title block's members and their keys in the file.
struct SheetKey {
    std::string_view key;
    std::string SheetTitleBlock::*field;
};
const std::array<SheetKey, 6> kSheetKeys = {{
    {"project", &SheetTitleBlock::project},
    {"structure", &SheetTitleBlock::structure},
    {"calculated_by", &SheetTitleBlock::calculatedBy},
    {"checked_by", &SheetTitleBlock::checkedBy},
    {"working_screens", &SheetTitleBlock::workingScreens},
    {"standby_screens", &SheetTitleBlock::standbyScreens},
}};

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
        } else if ((byte & 0xC0) != 0x80) {
            ++column;  // the first byte of a character
        }
    }
    return DesignFileError{line, column, std::move(reason)};
}

DesignFileError Failure(std::string reason) {
    return DesignFileError{0, 0, std::move(reason)};
}

std::string Quoted(std::string_view key) {
    return "“" + std::string(key) + "”";
}

}  // namespace

const std::array<DesignMember, 14>& DesignFileInputOrder() {
    return kInputOrder;
}

DesignFile::DesignFile() {
    const ScreenDesign defaults;
    for (M member : kInputOrder) {
        m_inputs[Index(member)] = FormatNumber(ValueOf(defaults, member), IsSinglePrecision(member) ? 6 : 15);
    }
}

std::string DesignFileError::Describe() const {
    if (line == 0) return reason;
    return "第 " + std::to_string(line) + " 行第 " + std::to_string(column) + " 列：" + reason;
}

std::variant<DesignFile, DesignFileError> DesignFile::Parse(std::string_view bytes) {
    if (bytes.size() > kMaxBytes) return Failure("文件大于 1 MB，不是设计文件");
    DesignFile design;
    try {
        design.m_read = Json::parse(bytes.begin(), bytes.end());
    } catch (const Json::parse_error& error) {
        // The parser stops at the last character of what it could not take (the closing quote of a string where
        // a comma belongs): the offset of that byte, counted from 1.
        return At(bytes, error.byte > 0 ? error.byte - 1 : 0, "JSON 语法错误");
    }
    const Json& root = design.m_read;
    if (!root.is_object()) return Failure("内容不是 JSON 对象，不是设计文件");
    const auto format = root.find("format");
    if (format == root.end() || !format->is_string() || format->get<std::string>() != kFormat) {
        return Failure("不是 Veltrum 设计文件（缺少 \"format\": \"veltrum-design\"）");
    }
    const auto version = root.find("version");
    if (version == root.end() || !version->is_number_integer()) return Failure("“version”应为整数");
    if (version->get<std::int64_t>() > kVersion) {
        return Failure("文件版本为 " + std::to_string(version->get<std::int64_t>()) + "，本程序只能打开版本 " +
                       std::to_string(kVersion) + " 的设计文件，请使用较新的 Veltrum");
    }
    if (version->get<std::int64_t>() < 1) return Failure("“version”应不小于 1");
    if (const auto inputs = root.find("inputs"); inputs != root.end()) {
        if (!inputs->is_object()) return Failure("“inputs”应为 JSON 对象");
        for (M member : kInputOrder) {
            const std::string_view key = InfoOf(member).key;
            const auto text = inputs->find(key);
            if (text == inputs->end()) continue;  // the default stands
            if (!text->is_string()) return Failure("输入" + Quoted(key) + "应为字符串");
            design.m_inputs[Index(member)] = text->get<std::string>();
        }
    }
    if (const auto sheet = root.find("sheet"); sheet != root.end()) {
        if (!sheet->is_object()) return Failure("“sheet”应为 JSON 对象");
        for (const SheetKey& entry : kSheetKeys) {
            const auto text = sheet->find(entry.key);
            if (text == sheet->end()) continue;
            if (!text->is_string()) return Failure("计算书信息" + Quoted(entry.key) + "应为字符串");
            design.m_sheet.*entry.field = text->get<std::string>();
        }
    }
    return design;
}

std::string DesignFile::Serialize() const {
    Json root = Json::object();
    root["format"] = kFormat;
    root["version"] = kVersion;
    Json inputs = Json::object();
    for (M member : kInputOrder) inputs[std::string(InfoOf(member).key)] = m_inputs[Index(member)];
    Json sheet = Json::object();
    for (const SheetKey& entry : kSheetKeys) sheet[std::string(entry.key)] = m_sheet.*entry.field;
    // What this version does not know goes back where it was.
    if (m_read.is_object()) {
        for (const auto& [key, value] : m_read.items()) {
            if (key == "inputs" && value.is_object()) {
                for (const auto& [inputKey, inputValue] : value.items()) {
                    if (!inputs.contains(inputKey)) inputs[inputKey] = inputValue;
                }
            } else if (key == "sheet" && value.is_object()) {
                for (const auto& [sheetKey, sheetValue] : value.items()) {
                    if (!sheet.contains(sheetKey)) sheet[sheetKey] = sheetValue;
                }
            } else if (!root.contains(key) && key != "inputs" && key != "sheet") {
                root[key] = value;
            }
        }
    }
    root["inputs"] = std::move(inputs);
    root["sheet"] = std::move(sheet);
    return root.dump(2, ' ', false, Json::error_handler_t::strict) + "\n";
}
