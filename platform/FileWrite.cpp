// A document's save on both backends: the system's one atomic write (files/AtomicFile.h).
#include "AtomicFile.h"
#include "FileAccess.h"

std::optional<FileFailure> WriteFileAtomically(const std::string& path, std::string_view bytes) {
    if (auto reason = WriteAtomically(path, bytes)) return FileFailure{std::move(*reason)};
    return std::nullopt;
}
