#pragma once

// Why a font file cannot be used, in words for the message that names the file: "loca 表在第 12 号字形处倒退". The
// reader never reads a byte outside the file; every fault it finds ends in one of these.

#include <string>

struct FontError {
    std::string reason;
};
