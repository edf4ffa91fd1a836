#include "DesignOutput.h"

#include <nlohmann/json.hpp>

#include "CsvWriter.h"
#include "DesignSymbols.h"
#include "NumericText.h"

namespace {

template <typename Visit>
void ForEachSymbol(Visit visit) {
    for (DesignMember m : kInputsInOrder) visit(m);
    for (DesignMember m : kResultsInOrder) visit(m);
}

const char* LevelKey(FindingLevel level) {
    return level == FindingLevel::Warning ? "warning" : "note";
}

}  // namespace

std::vector<std::string> ShownValues(const ScreenDesign& design) {
    std::vector<std::string> values;
    values.reserve(kDesignMemberCount);
    ForEachSymbol([&](DesignMember m) { values.push_back(ShownText(design, m)); });
    return values;
}

void WriteShownValues(CsvWriter& csv, const ScreenDesign& design) {
    ForEachSymbol([&](DesignMember m) {
        csv.UnquotedField(kLongestNumberText, [&](char* out) { return WriteShownText(out, design, m); });
    });
}

std::vector<std::string> SymbolHeader() {
    std::vector<std::string> symbols;
    ForEachSymbol([&](DesignMember m) { symbols.emplace_back(InfoOf(m).key); });
    return symbols;
}

std::string DesignAsText(const ScreenDesign& design, const std::vector<Finding>& findings) {
    std::string text;
    ForEachSymbol([&](DesignMember m) {
        const DesignMemberInfo& info = InfoOf(m);
        text.append(info.name).append(" ").append(info.symbol).append(" = ").append(ShownText(design, m));
        if (!info.unit.empty()) text.append(info.unit == "°" ? "" : " ").append(info.unit);
        text += '\n';
    });
    for (const Finding& f : findings) {
        text.append(f.level == FindingLevel::Warning ? "警告：" : "提示：").append(f.text).append("\n");
    }
    return text;
}

std::string DesignAsCsv(const ScreenDesign& design) {
    return CsvRecord(SymbolHeader()) + CsvRecord(ShownValues(design));
}

std::string DesignAsJson(const ScreenDesign& design, const std::vector<Finding>& findings) {
    nlohmann::ordered_json root;
    nlohmann::ordered_json inputs = nlohmann::ordered_json::object();
    nlohmann::ordered_json results = nlohmann::ordered_json::object();
    for (DesignMember m : kInputsInOrder) inputs[std::string(InfoOf(m).key)] = ShownText(design, m);
    for (DesignMember m : kResultsInOrder) results[std::string(InfoOf(m).key)] = ShownText(design, m);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Finding& f : findings) {
        nlohmann::ordered_json symbols = nlohmann::ordered_json::array();
        for (DesignMember m : f.members) symbols.push_back(std::string(InfoOf(m).key));
        list.push_back({{"level", LevelKey(f.level)}, {"symbols", symbols}, {"text", f.text}});
    }
    root["inputs"] = std::move(inputs);
    root["results"] = std::move(results);
    root["findings"] = std::move(list);
    return root.dump(2, ' ', false) + "\n";
}
