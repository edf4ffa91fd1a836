#pragma once

// Reads CSV as RFC 4180 writes it, one record at a time from a stream, so that a file of any length is read in
// constant memory: fields separated by commas, records by CRLF or LF; a field in double quotes may hold
// commas, line breaks and doubled quotes. A UTF-8 byte-order mark before the first record is skipped. Every
// field knows the line and column (in characters, from 1) where it starts. A field holds at most 1 MB and a
// record at most 1,000 fields and 4 MB in all, so no input, however long its lines, takes more memory than
// that; a read error of the stream is an error, never the end of the input.

#include <istream>
#include <optional>
#include <string>
#include <vector>

struct CsvField {
    std::string text;
    int line = 0;
    int column = 0;
};

struct CsvError {
    int line = 0;
    int column = 0;
    std::string message;
};

class CsvReader {
  public:
    static constexpr std::size_t kMaxFieldBytes = 1024 * 1024;
    static constexpr std::size_t kMaxRecordBytes = 4 * 1024 * 1024;
    static constexpr std::size_t kMaxFields = 1000;

    explicit CsvReader(std::istream& in) : m_in(in) {}

    // The next record into `fields`: true when there was one, false at the end of the input or on an error. The
    // fields' storage serves the next record, so that a reader given the same vector each time allocates nothing.
    bool Next(std::vector<CsvField>& fields);
    // The line the last record started on.
    int RecordLine() const { return m_recordLine; }
    const std::optional<CsvError>& Error() const { return m_error; }

  private:
    // The input is read in blocks; a byte is taken from the block, or kEnd past the input's end.
    static constexpr int kEnd = -1;
    int Peek() {
        if (m_next == m_buffer.size() && !Refill()) return kEnd;
        return static_cast<unsigned char>(m_buffer[m_next]);
    }
    int Get();
    bool Refill();
    bool Fail(int line, int column, std::string message);
    // Takes one byte into the field, or fails when the field or the record would grow past its limit.
    bool Take(CsvField& field, int c);
    // Takes the bytes from here to the next quote or line break (or comma, outside quotes) at once, as far as the
    // block and the limits go; the byte it stops at is Get's and Take's. Most fields are one such run.
    void TakeRun(CsvField& field, bool quoted);
    // The record into the first `count` elements of `fields`, which keep their storage from record to record.
    bool ReadRecord(std::vector<CsvField>& fields, std::size_t& count);

    std::istream& m_in;
    std::string m_buffer;
    std::size_t m_next = 0;
    // Where the next byte stands. The two are apart, so that a field's place is copied from them as two reads:
    // one read of both would have to wait for the write of the column that has just moved.
    int m_line = 1;
    int m_recordLine = 0;
    int m_column = 1;
    std::size_t m_recordBytes = 0;
    bool m_started = false;
    std::optional<CsvError> m_error;
};
