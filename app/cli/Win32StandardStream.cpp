#include "Win32StandardStream.h"

#include <algorithm>
#include <vector>

#include "Utf8.h"

Win32StandardStream::Win32StandardStream(HANDLE handle) : m_handle(handle) {
    DWORD mode = 0;
    m_console = handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) != 0;
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

Win32StandardStream::~Win32StandardStream() {
    Flush();
}

Win32StandardStream::int_type Win32StandardStream::overflow(int_type c) {
    if (!Flush()) return traits_type::eof();
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
    return c;
}

int Win32StandardStream::sync() {
    return Flush() ? 0 : -1;
}

bool Win32StandardStream::Flush() {
    const auto count = static_cast<std::size_t>(pptr() - pbase());
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    if (count > 0 && !m_failed)
        m_failed = !(m_console ? WriteToConsole(m_buffer.data(), count) : WriteBytes(m_buffer.data(), count));
    return !m_failed;
}

bool Win32StandardStream::WriteBytes(const char* bytes, std::size_t count) {
    while (count > 0) {
        DWORD wrote = 0;
        const auto want = static_cast<DWORD>(std::min<std::size_t>(count, 1 << 20));
        if (WriteFile(m_handle, bytes, want, &wrote, nullptr) == 0 || wrote == 0) return false;
        bytes += wrote;
        count -= wrote;
    }
    return true;
}

bool Win32StandardStream::WriteToConsole(const char* bytes, std::size_t count) {
    m_partial.append(bytes, count);
    const std::size_t whole = m_partial.size() - IncompleteUtf8Tail(m_partial);
    if (whole == 0) return true;
    const int size = static_cast<int>(whole);
    const int length = MultiByteToWideChar(CP_UTF8, 0, m_partial.data(), size, nullptr, 0);
    std::vector<wchar_t> text(static_cast<std::size_t>(length));
    MultiByteToWideChar(CP_UTF8, 0, m_partial.data(), size, text.data(), length);
    m_partial.erase(0, whole);
    const wchar_t* next = text.data();
    auto left = static_cast<DWORD>(length);
    while (left > 0) {
        DWORD wrote = 0;
        if (WriteConsoleW(m_handle, next, left, &wrote, nullptr) == 0 || wrote == 0) return false;
        next += wrote;
        left -= wrote;
    }
    return true;
}
