#include "FileOutputBuffer.h"

#include <cstring>
#include <utility>

FileOutputBuffer::FileOutputBuffer(Writer writer) : m_writer(std::move(writer)) {
    setp(m_block.data(), m_block.data() + m_block.size());
}

bool FileOutputBuffer::Drain() {
    const auto count = static_cast<std::size_t>(pptr() - pbase());
    setp(m_block.data(), m_block.data() + m_block.size());
    if (count > 0 && !m_failed) m_failed = !m_writer(m_block.data(), count);
    return !m_failed;
}

FileOutputBuffer::int_type FileOutputBuffer::overflow(int_type c) {
    if (!Drain()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

std::streamsize FileOutputBuffer::xsputn(const char* bytes, std::streamsize count) {
    if (m_failed) return 0;
    const auto size = static_cast<std::size_t>(count);
    if (size > static_cast<std::size_t>(epptr() - pptr())) {
        if (!Drain()) return 0;
        // As much as a block or more: written as it is, with no copy.
        if (size >= m_block.size()) {
            m_failed = !m_writer(bytes, size);
            return m_failed ? 0 : count;
        }
    }
    std::memcpy(pptr(), bytes, size);
    pbump(static_cast<int>(size));
    return count;
}

int FileOutputBuffer::sync() {
    return Drain() ? 0 : -1;
}
