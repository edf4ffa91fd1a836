#include "BatchRowInputs.h"

#include <algorithm>

#include "NumericText.h"

BatchRowInputs::BatchRowInputs(const std::vector<DesignMember>& columns) {
    for (DesignMember member : kMembersInRecordOrder) {
        if (InfoOf(member).role != MemberRole::Input) continue;
        Reading& reading = m_readings.emplace_back();
        reading.member = member;
        if (const auto found = std::find(columns.begin(), columns.end(), member); found != columns.end())
            reading.column = static_cast<std::size_t>(found - columns.begin());
        reading.keptText.reserve(kLongestKeptText);
    }
}

std::optional<CsvError> BatchRowInputs::Read(const std::vector<CsvField>& fields, ScreenDesign& design) {
    for (Reading& reading : m_readings) {
        const CsvField* cell = reading.column ? &fields[*reading.column] : nullptr;
        const bool given = cell != nullptr && !cell->text.empty();
        const std::string& text = given ? cell->text : m_defaults.InputText(reading.member);
        if (!reading.kept || text != reading.keptText) {
            const std::optional<double> value = ParseNumber(text);
            if (!value) {
                return CsvError{cell->line, cell->column,
                                "列 " + std::string(InfoOf(reading.member).key) + " 的“" + text + "”不是数"};
            }
            reading.kept = text.size() <= kLongestKeptText;
            if (reading.kept) reading.keptText = text;
            reading.keptValue = *value;
        }
        SetValue(design, reading.member, reading.keptValue);
    }
    return std::nullopt;
}
