#include "FontBytes.h"

#include <utility>

void FontBytes::Need(std::size_t offset, std::size_t length) const {
    if (offset > m_bytes.size() || length > m_bytes.size() - offset) {
        throw FontFault(m_what + "只有 " + std::to_string(m_bytes.size()) + " 字节，却要在第 " +
                        std::to_string(offset) + " 字节处读取 " + std::to_string(length) + " 字节");
    }
}

std::uint8_t FontBytes::U8(std::size_t offset) const {
    Need(offset, 1);
    return static_cast<std::uint8_t>(m_bytes[offset]);
}

std::uint16_t FontBytes::U16(std::size_t offset) const {
    Need(offset, 2);
    return static_cast<std::uint16_t>(static_cast<unsigned>(static_cast<std::uint8_t>(m_bytes[offset])) << 8 |
                                      static_cast<std::uint8_t>(m_bytes[offset + 1]));
}

std::int16_t FontBytes::I16(std::size_t offset) const {
    return static_cast<std::int16_t>(U16(offset));
}

std::uint32_t FontBytes::U32(std::size_t offset) const {
    Need(offset, 4);
    return static_cast<std::uint32_t>(U16(offset)) << 16 | U16(offset + 2);
}

FontBytes FontBytes::Slice(std::size_t offset, std::size_t length, std::string what) const {
    Need(offset, length);
    return FontBytes(m_bytes.substr(offset, length), std::move(what));
}
