#pragma once

// The calculator itself, under each system's entry point, which hands it the arguments in UTF-8 and its standard
// output and error ready for UTF-8 bytes.

#include <string>
#include <vector>

// The arguments after the program's name; the exit status: 0 success, 1 a write failed, 2 bad usage or input.
int RunCalculator(const std::vector<std::string>& arguments);
