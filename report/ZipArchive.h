#pragma once

// A ZIP archive built in memory, as the office formats package their parts: the entries in the order they are
// added, each stored or deflated (zlib, raw deflate), every one with the same modification time, so that the
// same parts and time give the same bytes on every system.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

enum class ZipMethod : std::uint8_t { Stored, Deflated };

class ZipArchive {
  public:
    // `secondsSince1970`: the entries' time (UTC), written as the archive's DOS date and time; times before
    // 1980, which a DOS date cannot hold, as 1980-01-01 00:00.
    explicit ZipArchive(std::int64_t secondsSince1970);

    // `name`: the entry's path inside the archive, '/'-separated, ASCII.
    void Add(std::string_view name, std::string_view bytes, ZipMethod method = ZipMethod::Deflated);

    // The archive: the entries, their central directory and its end record.
    std::string Bytes() const;

  private:
    struct Entry {
        std::string name;
        std::uint32_t crc;
        std::uint32_t size;
        std::uint32_t compressedSize;
        std::uint16_t method;
        std::uint32_t offset;  // of its local header
    };
    std::uint16_t m_dosTime;
    std::uint16_t m_dosDate;
    std::string m_data;  // the local headers and the entries' data
    std::vector<Entry> m_entries;
};
