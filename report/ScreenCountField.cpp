#include "ScreenCountField.h"

#include <array>
#include <charconv>

namespace {

// A works with more screens of one design than this is mistyped.
constexpr int kMostScreens = 99;

const std::array<ScreenCountField, 2> kFields = {{
    {&SheetTitleBlock::workingScreens, "工作台数", 1, kMostScreens, &ScreenCount::working},
    {&SheetTitleBlock::standbyScreens, "备用台数", 0, kMostScreens, &ScreenCount::standby},
}};

std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace

const ScreenCountField& WorkingScreensField() {
    return kFields[0];
}

const ScreenCountField& StandbyScreensField() {
    return kFields[1];
}

std::optional<int> ReadCount(const ScreenCountField& field, std::string_view text) {
    text = Trimmed(text);
    if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    if (value < field.least || value > field.most) return std::nullopt;
    return value;
}

std::string CountProblem(const ScreenCountField& field) {
    return std::string(field.name) + "应为 " + std::to_string(field.least) + "—" + std::to_string(field.most) +
           " 的整数。";
}

ScreenCountReading ReadScreenCount(const SheetTitleBlock& titleBlock) {
    ScreenCountReading reading;
    for (const ScreenCountField& field : kFields) {
        const std::string& text = titleBlock.*field.text;
        if (const std::optional<int> count = ReadCount(field, text)) {
            reading.count.*field.count = *count;
            continue;
        }
        if (!reading.problem.empty()) reading.problem += "；";
        reading.problem += std::string(field.name) + "“" + text + "”不是 " + std::to_string(field.least) + "—" +
                           std::to_string(field.most) + " 的整数，按 " +
                           std::to_string(ScreenCount{}.*field.count) + " 台计";
    }
    return reading;
}
