#pragma once

// The 25 symbols of the command line, the design file and the CSV columns: the fourteen inputs in the order a
// design file lists them, then the eleven results in the order the calculation sheet explains them.

#include <array>
#include <optional>
#include <string_view>

#include "DesignMember.h"

const std::array<DesignMember, 14>& InputSymbols();
const std::array<DesignMember, 11>& ResultSymbols();
// The member with this symbol ("alpha", "n_taken"), or nothing.
std::optional<DesignMember> MemberOfSymbol(std::string_view symbol);
