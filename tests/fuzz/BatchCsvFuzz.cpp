// Any bytes as a batch CSV: records of fields within the limits, each field placed on its line and column,
// or an error with its place; never a crash and never more than the limits in memory. A record read writes
// back through CsvRecord and reads again to the same fields; the batch's CsvWriter writes it as CsvRecord does.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "CsvReader.h"
#include "CsvWriter.h"

namespace {

std::vector<std::string> Texts(const std::vector<CsvField>& fields) {
    std::vector<std::string> texts;
    for (const CsvField& field : fields) texts.push_back(field.text);
    return texts;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    CsvReader reader(in);
    std::vector<CsvField> fields;
    int lastLine = 0;
    while (reader.Next(fields)) {
        if (fields.empty() || fields.size() > CsvReader::kMaxFields) std::abort();
        if (reader.RecordLine() <= lastLine) std::abort();  // records start on later lines
        lastLine = reader.RecordLine();
        for (const CsvField& field : fields) {
            if (field.text.size() > CsvReader::kMaxFieldBytes || field.line < lastLine || field.column < 1)
                std::abort();
        }
        // A record written as RFC 4180 writes it is read back field for field. A single empty field is a
        // blank line, which writes as nothing but its line break.
        if (fields.size() == 1 && fields.front().text.empty()) continue;
        const std::string record = CsvRecord(Texts(fields));
        std::ostringstream written;
        {
            CsvWriter writer(written);
            for (const CsvField& field : fields) writer.Field(field.text);
            writer.EndRecord();
        }
        if (written.str() != record) std::abort();
        // After a byte-order mark of its own, so that a field that starts with one is not taken for it.
        std::istringstream back("\xEF\xBB\xBF" + record);
        CsvReader again(back);
        std::vector<CsvField> reread;
        if (!again.Next(reread) || Texts(reread) != Texts(fields)) std::abort();
    }
    if (const auto& error = reader.Error()) {
        if (error->line < 1 || error->column < 1 || error->message.empty()) std::abort();
    }
    return 0;
}
