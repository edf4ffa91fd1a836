#pragma once

// A stream's bytes gathered into blocks and handed to a file's own write, so that the file written is the one
// the system's handle names, which is then flushed to the disk and renamed. Once a write fails, the stream is
// bad and nothing more is written; the writer keeps why.

#include <array>
#include <cstddef>
#include <functional>
#include <streambuf>

class FileOutputBuffer : public std::streambuf {
  public:
    // Writes all of the bytes, or returns false.
    using Writer = std::function<bool(const char* bytes, std::size_t count)>;

    explicit FileOutputBuffer(Writer writer);
    FileOutputBuffer(const FileOutputBuffer&) = delete;
    FileOutputBuffer& operator=(const FileOutputBuffer&) = delete;

    // Hands on what is gathered; false once any write has failed.
    bool Drain();

  protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* bytes, std::streamsize count) override;
    int sync() override;

  private:
    Writer m_writer;
    bool m_failed = false;
    std::array<char, 64 * 1024> m_block{};
};
