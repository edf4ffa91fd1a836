#include "AtomicFile.h"

AtomicFile::AtomicFile(const std::string& path)
    : m_buffer([this](const char* bytes, std::size_t count) { return m_file.Write(bytes, count); }),
      m_stream(&m_buffer),
      m_openFailure(m_file.Open(path)) {
    if (m_openFailure) m_stream.setstate(std::ios::badbit);
}

std::optional<std::string> AtomicFile::Commit() {
    if (m_openFailure) return m_openFailure;
    m_stream.flush();
    if (!m_buffer.Drain() || !m_stream) return m_file.WriteFailure();
    return m_file.PutInPlace();
}

std::optional<std::string> WriteAtomically(const std::string& path, std::string_view bytes) {
    AtomicFile file(path);
    if (file.OpenFailure()) return file.OpenFailure();
    file.Stream().write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return file.Commit();
}
