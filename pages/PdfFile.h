#pragma once

// The objects of a PDF file, numbered as they are reserved, and the file they make: the header, each object at
// its offset, the cross-reference table and the trailer.

#include <string>
#include <string_view>
#include <vector>

class PdfFile {
  public:
    // A new object's number, for references before its body is known.
    int Reserve();
    void Set(int object, std::string body);
    // A stream object: its dictionary's entries (without << >> and /Length) and its bytes, compressed with
    // zlib; `rawLengthKey` adds the uncompressed length under that key (a FontFile2's /Length1).
    void SetStream(int object, std::string_view entries, std::string_view bytes,
                   std::string_view rawLengthKey = {});

    // The whole file, with the trailer's catalog, information and file identifier.
    std::string Finish(int catalog, int info) const;

  private:
    std::vector<std::string> m_bodies;
};

// "12 0 R"
std::string Reference(int object);
