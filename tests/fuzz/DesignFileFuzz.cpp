// Any bytes as a design file: a design or an error with its place, never a crash; a design that was read
// writes back, reads again to the same texts and writes the same bytes.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>

#include "DesignFile.h"

namespace {

// The lines of the bytes, counted as the reader counts them.
int LineCount(std::string_view bytes) {
    int lines = 1;
    for (char c : bytes) lines += c == '\n';
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto read = DesignFile::Parse(bytes);
    if (const auto* error = std::get_if<DesignFileError>(&read)) {
        if (error->reason.empty()) std::abort();
        // A place, where there is one, lies within the bytes.
        if (error->line < 0 || error->line > LineCount(bytes)) std::abort();
        if ((error->line == 0) != (error->column == 0) || error->column < 0) std::abort();
        return 0;
    }
    const DesignFile& design = std::get<DesignFile>(read);
    const std::string written = design.Serialize();
    const auto again = DesignFile::Parse(written);
    const auto* reread = std::get_if<DesignFile>(&again);
    if (reread == nullptr || !reread->SameDesign(design)) std::abort();
    if (reread->Serialize() != written) std::abort();
    return 0;
}
