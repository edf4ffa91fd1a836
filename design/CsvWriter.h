#pragma once

// Writes CSV as RFC 4180 writes it, the form CsvReader reads: fields separated by commas, each record ended by
// a CRLF; a field is quoted when it holds a comma, a quote or a line break, or starts or ends with a blank, and
// a quote in it is doubled.

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// The longest a field of `size` bytes is as written: every byte a quote, doubled, and the two quotes around.
constexpr std::size_t LongestCsvField(std::size_t size) {
    return 2 * size + 2;
}
// The field written at `out`, which has room for LongestCsvField(field.size()) bytes, quoted when it must be;
// returns its end.
char* WriteCsvField(char* out, std::string_view field);

// One record with its CRLF.
std::string CsvRecord(const std::vector<std::string>& fields);

// Records written to a stream through a buffer of the writer's own, handed to the stream in blocks of some
// 64 KiB: any number of records take the same memory, and the stream sees a few large writes instead of one
// for every record. What is left is handed over by Flush and when the writer is destroyed. A write that fails
// leaves the stream's error state for its owner to find, as every write to a stream does.
class CsvWriter {
  public:
    explicit CsvWriter(std::ostream& out);
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;
    ~CsvWriter() { Flush(); }

    // The next field of the current record.
    void Field(std::string_view text) {
        char* const begin = FieldRoom(LongestCsvField(text.size()));
        m_used += static_cast<std::size_t>(WriteCsvField(begin, text) - begin);
    }
    // The next field, written straight into the buffer by `write`, which puts at most `longest` bytes at the
    // pointer it is given and returns their end: for a text that never needs quotes, such as a number as
    // NumericText writes it (digits, a sign, a point, "e", and the capitals and "#" of 1.#INF and the like).
    template <typename Write>
    void UnquotedField(std::size_t longest, Write write) {
        char* const begin = FieldRoom(longest);
        m_used += static_cast<std::size_t>(write(begin) - begin);
    }
    // Ends the current record.
    void EndRecord();
    // Hands the records written so far to the stream.
    void Flush();

  private:
    // Writes the comma before every field but a record's first and makes room for `bytes` after it.
    char* FieldRoom(std::size_t bytes) {
        if (m_buffer.size() - m_used < bytes + 1) Grow(bytes + 1);
        if (m_fieldWritten) m_buffer[m_used++] = ',';
        m_fieldWritten = true;
        return m_buffer.data() + m_used;
    }
    void Grow(std::size_t bytes);

    std::ostream& m_out;
    std::vector<char> m_buffer;  // all of it room; the first m_used bytes are written
    std::size_t m_used = 0;
    bool m_fieldWritten = false;  // in the current record, so that the next field follows a comma
};
