#include "BatchCalculation.h"

#include <charconv>
#include <limits>
#include <string>
#include <vector>

#include "BatchRowInputs.h"
#include "CsvWriter.h"
#include "DesignCalculation.h"
#include "DesignChecks.h"
#include "DesignOutput.h"
#include "DesignSymbols.h"

namespace {

constexpr std::size_t kMostCountDigits = std::numeric_limits<int>::digits10 + 1;

CsvError At(const CsvField& field, std::string message) {
    return CsvError{field.line, field.column, std::move(message)};
}

}  // namespace

std::optional<CsvError> CalculateBatch(std::istream& in, std::ostream& out) {
    CsvReader reader(in);
    std::vector<CsvField> fields;
    if (!reader.Next(fields)) {
        if (reader.Error()) return reader.Error();
        return CsvError{1, 1, "文件为空，缺少输入符号的表头"};
    }
    std::vector<DesignMember> columns;
    for (const CsvField& field : fields) {
        const std::optional<DesignMember> member = MemberOfSymbol(field.text);
        if (!member) return At(field, "未知的列“" + field.text + "”，表头应为输入符号");
        if (InfoOf(*member).role != MemberRole::Input)
            return At(field, "“" + field.text + "”是计算结果，不能作为输入");
        for (DesignMember seen : columns) {
            if (seen == *member) return At(field, "列“" + field.text + "”出现两次");
        }
        columns.push_back(*member);
    }
    // Its destruction hands the rows written so far to the stream, on an error as at the end.
    CsvWriter csv(out);
    for (const std::string& symbol : SymbolHeader()) csv.Field(symbol);
    csv.Field("findings");
    csv.EndRecord();

    BatchRowInputs inputs(columns);
    const ScreenDesign fresh;
    while (reader.Next(fields)) {
        if (fields.size() == 1 && fields.front().text.empty() && columns.size() != 1) continue;  // a blank line
        if (fields.size() != columns.size()) {
            const CsvField& where = fields.size() > columns.size() ? fields[columns.size()] : fields.back();
            return At(where, "该行有 " + std::to_string(fields.size()) + " 个字段，表头有 " +
                                 std::to_string(columns.size()) + " 个");
        }
        ScreenDesign design = fresh;
        if (auto error = inputs.Read(fields, design)) return error;
        CalculateDesign(design);
        WriteShownValues(csv, design);
        const int warnings = CountDesignWarnings(design);
        csv.UnquotedField(kMostCountDigits,
                          [&](char* at) { return std::to_chars(at, at + kMostCountDigits, warnings).ptr; });
        csv.EndRecord();
    }
    return reader.Error();
}
