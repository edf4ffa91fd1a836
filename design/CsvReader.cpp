#include "CsvReader.h"

#include "Utf8.h"

namespace {

constexpr std::size_t kBlock = 64 * 1024;

}  // namespace

bool CsvReader::Refill() {
    m_buffer.resize(kBlock);
    m_in.read(m_buffer.data(), static_cast<std::streamsize>(kBlock));
    m_buffer.resize(static_cast<std::size_t>(m_in.gcount()));
    m_next = 0;
    // A failed read (a disk error, a file removed from under us) would otherwise look like the end, and a batch
    // cut short like a whole one.
    if (m_buffer.empty() && m_in.bad() && !m_error) Fail(m_line, m_column, "读取失败，文件未能读完");
    return !m_buffer.empty();
}

int CsvReader::Get() {
    const int c = Peek();
    if (c == kEnd) return c;
    ++m_next;
    // A CR alone ends a line as it ends a record, so that positions after it name the line it began.
    if (c == '\n' || (c == '\r' && Peek() != '\n')) {
        ++m_line;
        m_column = 1;
    } else if (StartsUtf8Character(static_cast<unsigned char>(c))) {
        ++m_column;
    }
    return c;
}

bool CsvReader::Fail(int line, int column, std::string message) {
    m_error = CsvError{line, column, std::move(message)};
    return false;
}

bool CsvReader::Take(CsvField& field, int c) {
    if (field.text.size() == kMaxFieldBytes) return Fail(field.line, field.column, "字段超过 1 MB");
    if (++m_recordBytes > kMaxRecordBytes) return Fail(m_line, m_column, "该行超过 4 MB");
    field.text += static_cast<char>(c);
    return true;
}

bool CsvReader::Next(std::vector<CsvField>& fields) {
    fields.clear();
    if (m_error) return false;
    if (!m_started) {
        m_started = true;
        // A byte-order mark is not part of the first field.
        if (Peek() != kEnd && m_buffer.compare(m_next, 3, "\xEF\xBB\xBF") == 0) m_next += 3;
    }
    if (Peek() == kEnd) return false;
    m_recordLine = m_line;
    m_recordBytes = 0;
    while (true) {
        CsvField field{{}, m_line, m_column};
        if (fields.size() == kMaxFields) return Fail(field.line, field.column, "该行超过 1000 个字段");
        if (Peek() == '"') {
            Get();
            while (true) {
                const int c = Get();
                if (c == kEnd) return m_error ? false : Fail(field.line, field.column, "引号未闭合");
                if (c == '"') {
                    if (Peek() != '"') break;
                    Get();
                }
                if (!Take(field, c)) return false;
            }
            const int after = Peek();
            if (after != ',' && after != '\r' && after != '\n' && after != kEnd) {
                return Fail(m_line, m_column, "引号后应为逗号或换行");
            }
        } else {
            while (Peek() != ',' && Peek() != '\r' && Peek() != '\n' && Peek() != kEnd) {
                const int c = Get();
                if (c == '"') return Fail(m_line, m_column - 1, "未加引号的字段中有引号");
                if (!Take(field, c)) return false;
            }
        }
        if (m_error) return false;  // the input ended in a read error
        fields.push_back(std::move(field));
        const int separator = Get();
        if (separator == ',') continue;
        if (separator == '\r' && Peek() == '\n') Get();
        return true;  // a line break or the end of the input ends the record
    }
}

std::string CsvRecord(const std::vector<std::string>& fields) {
    std::string record;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) record += ',';
        const std::string& f = fields[i];
        const bool quoted = f.find_first_of(",\"\r\n") != std::string::npos ||
                            (!f.empty() && (f.front() == ' ' || f.back() == ' '));
        if (!quoted) {
            record += f;
            continue;
        }
        record += '"';
        for (char c : f) {
            if (c == '"') record += '"';
            record += c;
        }
        record += '"';
    }
    record += "\r\n";
    return record;
}
