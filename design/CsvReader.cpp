#include "CsvReader.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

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

void CsvReader::TakeRun(CsvField& field, bool quoted) {
    const char* const begin = m_buffer.data() + m_next;
    // Within the block, and within both limits: the byte past them is taken alone, by Take, which fails.
    const std::size_t room = std::min(kMaxFieldBytes - field.text.size(), kMaxRecordBytes - m_recordBytes);
    const char* const end = begin + std::min(m_buffer.size() - m_next, room);
    const char* p = begin;
    std::uint64_t bits = 0;  // of every byte taken and a few after them, to tell plain ASCII
    // Every byte that ends a run lies below '-'; digits, the point and letters lie above. Eight bytes at a time,
    // while eight remain, up to the first byte below '-' ((word - 0x2D...) & ~word sets the top bit of the
    // lowest such byte, and of none below it), which is looked at alone.
    constexpr std::uint64_t ones = 0x0101010101010101;
    static_assert(std::endian::native == std::endian::little, "the word's lowest byte is the first in memory");
    while (end - p >= 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, p, sizeof word);
        bits |= word;
        if (const std::uint64_t low = (word - '-' * ones) & ~word & (0x80 * ones); low != 0) {
            p += std::countr_zero(low) / 8;
            break;
        }
        p += 8;
    }
    for (; p != end; ++p) {
        const auto c = static_cast<unsigned char>(*p);
        if (c < '-' && (c == '"' || c == '\r' || c == '\n' || (c == ',' && !quoted))) break;
        bits |= c;
    }
    const auto taken = static_cast<std::size_t>(p - begin);
    auto characters = static_cast<int>(taken);
    if ((bits & (0x80 * ones)) != 0)
        characters = static_cast<int>(
            std::count_if(begin, p, [](char c) { return StartsUtf8Character(static_cast<unsigned char>(c)); }));
    field.text.append(begin, taken);
    m_next += taken;
    m_recordBytes += taken;
    m_column += characters;
}

bool CsvReader::Next(std::vector<CsvField>& fields) {
    std::size_t count = 0;
    const bool read = ReadRecord(fields, count);
    fields.resize(count);
    return read;
}

bool CsvReader::ReadRecord(std::vector<CsvField>& fields, std::size_t& count) {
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
        if (count == kMaxFields) return Fail(m_line, m_column, "该行超过 1000 个字段");
        // The field of the same place in the record before, so that its text's storage serves again.
        if (count == fields.size()) fields.emplace_back();
        CsvField& field = fields[count];
        field.text.clear();
        field.line = m_line;
        field.column = m_column;
        if (Peek() == '"') {
            Get();
            while (true) {
                TakeRun(field, true);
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
            while (true) {
                TakeRun(field, false);
                const int next = Peek();
                if (next == ',' || next == '\r' || next == '\n' || next == kEnd) break;
                const int c = Get();
                if (c == '"') return Fail(m_line, m_column - 1, "未加引号的字段中有引号");
                if (!Take(field, c)) return false;
            }
        }
        if (m_error) return false;  // the input ended in a read error
        ++count;
        const int separator = Get();
        if (separator == ',') continue;
        if (separator == '\r' && Peek() == '\n') Get();
        return true;  // a line break or the end of the input ends the record
    }
}
