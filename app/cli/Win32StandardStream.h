#pragma once

// A standard stream of the calculator on Windows: UTF-8 bytes in; to a console, its text through WriteConsoleW
// in UTF-16, so that Chinese shows whatever the console's code page; to a file or a pipe, the UTF-8 bytes
// exactly as on Linux (no CR added before a line feed).

#include <windows.h>

#include <array>
#include <streambuf>
#include <string>

class Win32StandardStream : public std::streambuf {
  public:
    explicit Win32StandardStream(HANDLE handle);
    ~Win32StandardStream() override;
    Win32StandardStream(const Win32StandardStream&) = delete;
    Win32StandardStream& operator=(const Win32StandardStream&) = delete;

    // False once a write did not arrive whole.
    bool Written() const { return !m_failed; }

  protected:
    int_type overflow(int_type c) override;
    int sync() override;

  private:
    bool Flush();
    bool WriteBytes(const char* bytes, std::size_t count);
    bool WriteToConsole(const char* bytes, std::size_t count);

    HANDLE m_handle;
    bool m_console = false;
    bool m_failed = false;
    // The start of a UTF-8 sequence that the next flush completes, for the console.
    std::string m_partial;
    std::array<char, 64 * 1024> m_buffer{};
};
