#include "PdfFile.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <stdexcept>

namespace {

std::string Compressed(std::string_view bytes) {
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                  static_cast<uLong>(bytes.size()), Z_DEFAULT_COMPRESSION) != Z_OK) {
        throw std::runtime_error("zlib could not compress a stream");
    }
    out.resize(size);
    return out;
}

std::string Padded(std::size_t value, std::size_t width) {
    std::string text = std::to_string(value);
    return std::string(text.size() < width ? width - text.size() : 0, '0') + text;
}

// The file identifier: two 64-bit FNV-1a hashes of the file's bytes, so that the same document gives the same
// identifier.
std::string Identifier(std::string_view bytes) {
    std::array<std::uint64_t, 2> hashes{0xCBF29CE484222325u, 0x84222325CBF29CE4u};
    for (const char byte : bytes) {
        for (std::uint64_t& hash : hashes) hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001B3u;
    }
    std::string hex;
    for (const std::uint64_t hash : hashes) {
        for (int shift = 60; shift >= 0; shift -= 4) hex += "0123456789ABCDEF"[hash >> shift & 0xF];
    }
    return "<" + hex + ">";
}

}  // namespace

std::string Reference(int object) {
    return std::to_string(object) + " 0 R";
}

int PdfFile::Reserve() {
    m_bodies.emplace_back();
    return static_cast<int>(m_bodies.size());
}

void PdfFile::Set(int object, std::string body) {
    m_bodies.at(static_cast<std::size_t>(object - 1)) = std::move(body);
}

void PdfFile::SetStream(int object, std::string_view entries, std::string_view bytes,
                        std::string_view rawLengthKey) {
    const std::string packed = Compressed(bytes);
    std::string body = "<<" + std::string(entries) + "/Filter/FlateDecode/Length " + std::to_string(packed.size());
    if (!rawLengthKey.empty()) body += std::string(rawLengthKey) + " " + std::to_string(bytes.size());
    body += ">>\nstream\n";
    body += packed;
    body += "\nendstream";
    Set(object, std::move(body));
}

std::string PdfFile::Finish(int catalog, int info) const {
    // The header's second line marks the file as binary for programs that guess.
    std::string out = "%PDF-1.7\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < m_bodies.size(); ++i) {
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n";
        out += m_bodies[i];
        out += "\nendobj\n";
    }
    const std::string identifier = Identifier(out);
    const std::size_t table = out.size();
    out += "xref\n0 " + std::to_string(m_bodies.size() + 1) + "\n0000000000 65535 f \n";
    for (const std::size_t offset : offsets) out += Padded(offset, 10) + " 00000 n \n";
    out += "trailer\n<</Size " + std::to_string(m_bodies.size() + 1) + "/Root " + Reference(catalog) + "/Info " +
           Reference(info) + "/ID[" + identifier + identifier + "]>>\nstartxref\n" + std::to_string(table) +
           "\n%%EOF\n";
    return out;
}
