#pragma once

// The bytes of a font file, read big-endian as TrueType stores them. Every read checks its offset and length
// against the bytes that exist and throws FontFault when they do not; the reader catches it once at its entry
// and turns it into a FontError, so no later step can read past the end.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

class FontFault : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class FontBytes {
  public:
    FontBytes() = default;
    // `what` names the bytes in a fault's reason: "hmtx 表".
    FontBytes(std::string_view bytes, std::string what) : m_bytes(bytes), m_what(std::move(what)) {}

    std::size_t Size() const { return m_bytes.size(); }
    std::string_view View() const { return m_bytes; }
    const std::string& What() const { return m_what; }

    std::uint8_t U8(std::size_t offset) const;
    std::uint16_t U16(std::size_t offset) const;
    std::int16_t I16(std::size_t offset) const;
    std::uint32_t U32(std::size_t offset) const;
    // `length` bytes from `offset`, a fault when they run past the end.
    FontBytes Slice(std::size_t offset, std::size_t length, std::string what) const;

  private:
    void Need(std::size_t offset, std::size_t length) const;

    std::string_view m_bytes;
    std::string m_what;
};
