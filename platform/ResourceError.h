#pragma once

// An error in a resource script, where it is and what is wrong: "Veltrum.rc:12: expected a number after
// CAPTION, got a string". Errors are values; nothing is built from a script that has one.

#include <optional>
#include <string>

struct ResourceError {
    std::string file;
    int line = 0;
    std::string message;

    std::string ToString() const { return file + ":" + std::to_string(line) + ": " + message; }
};
