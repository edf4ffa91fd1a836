#include "ZipArchive.h"

#include <limits>
#include <stdexcept>

#include <zlib.h>

#include "DocumentTime.h"

namespace {

// The ZIP format's record signatures and the version it needs to read them (2.0: deflate).
constexpr std::uint32_t kLocalHeader = 0x04034B50;
constexpr std::uint32_t kCentralHeader = 0x02014B50;
constexpr std::uint32_t kEndOfCentralDirectory = 0x06054B50;
constexpr std::uint16_t kVersion = 20;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;

void Put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>((value >> 8) & 0xFF);
}

void Put32(std::string& out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

std::uint32_t Size32(std::size_t size) {
    if (size > std::numeric_limits<std::uint32_t>::max()) throw std::length_error("ZIP entry past 4 GB");
    return static_cast<std::uint32_t>(size);
}

std::string Deflated(std::string_view bytes) {
    z_stream stream{};
    // Raw deflate (no zlib header), as ZIP keeps it; the best compression, which is the same on every system
    // for the same zlib.
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib deflateInit2 failed");
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    // zlib's interface takes non-const input; it does not write to it.
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    const std::size_t written = stream.total_out;
    deflateEnd(&stream);
    if (result != Z_STREAM_END) throw std::runtime_error("zlib deflate failed");
    out.resize(written);
    return out;
}

}  // namespace

ZipArchive::ZipArchive(std::int64_t secondsSince1970) {
    UtcTime t = UtcTimeOf(secondsSince1970);
    if (t.year < 1980) t = {1980, 1, 1, 0, 0, 0};
    if (t.year > 2107) t = {2107, 12, 31, 23, 59, 58};  // the last a DOS date holds
    m_dosTime = static_cast<std::uint16_t>(t.hour << 11 | t.minute << 5 | t.second / 2);
    m_dosDate = static_cast<std::uint16_t>(static_cast<unsigned>(t.year - 1980) << 9 | t.month << 5 | t.day);
}

void ZipArchive::Add(std::string_view name, std::string_view bytes, ZipMethod method) {
    Entry entry;
    entry.name = name;
    entry.size = Size32(bytes.size());
    entry.crc = static_cast<std::uint32_t>(crc32(
        crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
    entry.method = method == ZipMethod::Deflated ? kDeflated : kStored;
    const std::string packed = method == ZipMethod::Deflated ? Deflated(bytes) : std::string(bytes);
    entry.compressedSize = Size32(packed.size());
    entry.offset = Size32(m_data.size());

    Put32(m_data, kLocalHeader);
    Put16(m_data, kVersion);
    Put16(m_data, 0);  // flags
    Put16(m_data, entry.method);
    Put16(m_data, m_dosTime);
    Put16(m_data, m_dosDate);
    Put32(m_data, entry.crc);
    Put32(m_data, entry.compressedSize);
    Put32(m_data, entry.size);
    Put16(m_data, Size32(entry.name.size()));
    Put16(m_data, 0);  // no extra field
    m_data += entry.name;
    m_data += packed;
    m_entries.push_back(std::move(entry));
}

std::string ZipArchive::Bytes() const {
    std::string out = m_data;
    const std::uint32_t directoryOffset = Size32(out.size());
    for (const Entry& entry : m_entries) {
        Put32(out, kCentralHeader);
        Put16(out, kVersion);  // made by: MS-DOS attributes, version 2.0
        Put16(out, kVersion);
        Put16(out, 0);
        Put16(out, entry.method);
        Put16(out, m_dosTime);
        Put16(out, m_dosDate);
        Put32(out, entry.crc);
        Put32(out, entry.compressedSize);
        Put32(out, entry.size);
        Put16(out, Size32(entry.name.size()));
        Put16(out, 0);  // extra field
        Put16(out, 0);  // comment
        Put16(out, 0);  // disk
        Put16(out, 0);  // internal attributes
        Put32(out, 0);  // external attributes
        Put32(out, entry.offset);
        out += entry.name;
    }
    const std::uint32_t directorySize = Size32(out.size()) - directoryOffset;
    Put32(out, kEndOfCentralDirectory);
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, Size32(m_entries.size()));
    Put16(out, Size32(m_entries.size()));
    Put32(out, directorySize);
    Put32(out, directoryOffset);
    Put16(out, 0);  // comment
    return out;
}
