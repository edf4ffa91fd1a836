#pragma once

// A length as a dimension shows it: whole millimetres.

#include <string>

std::string MillimetreText(double metres);
