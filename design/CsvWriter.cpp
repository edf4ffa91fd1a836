#include "CsvWriter.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::size_t kBlock = 64 * 1024;

// The bytes that a field cannot hold unquoted wherever they stand: separators, line breaks and the quote.
constexpr std::array<bool, 256> kQuotedBytes = [] {
    std::array<bool, 256> bytes{};
    for (char c : {',', '"', '\r', '\n'}) bytes[static_cast<unsigned char>(c)] = true;
    return bytes;
}();

bool MustBeQuoted(std::string_view field) {
    if (field.empty()) return false;
    if (field.front() == ' ' || field.back() == ' ') return true;  // a reader might trim the blank
    bool quoted = false;
    for (char c : field) quoted |= kQuotedBytes[static_cast<unsigned char>(c)];
    return quoted;
}

}  // namespace

char* WriteCsvField(char* out, std::string_view field) {
    if (!MustBeQuoted(field)) return std::copy(field.begin(), field.end(), out);
    *out++ = '"';
    for (char c : field) {
        if (c == '"') *out++ = '"';
        *out++ = c;
    }
    *out++ = '"';
    return out;
}

std::string CsvRecord(const std::vector<std::string>& fields) {
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) record += ',';
        const std::size_t start = record.size();
        record.resize(start + LongestCsvField(fields[i].size()));
        record.resize(static_cast<std::size_t>(WriteCsvField(record.data() + start, fields[i]) - record.data()));
    }
    record += "\r\n";
    return record;
}

CsvWriter::CsvWriter(std::ostream& out) : m_out(out), m_buffer(kBlock + 4096) {}

void CsvWriter::EndRecord() {
    if (m_buffer.size() - m_used < 2) Grow(2);
    m_buffer[m_used++] = '\r';
    m_buffer[m_used++] = '\n';
    m_fieldWritten = false;
    if (m_used >= kBlock) Flush();
}

void CsvWriter::Flush() {
    if (m_used == 0) return;
    m_out.write(m_buffer.data(), static_cast<std::streamsize>(m_used));
    m_used = 0;
}

void CsvWriter::Grow(std::size_t bytes) {
    // Only a record longer than the room past a block comes here; the buffer keeps the size of the longest.
    m_buffer.resize(std::max(2 * m_buffer.size(), m_used + bytes));
}
