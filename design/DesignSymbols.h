#pragma once

// The 25 symbols of the command line, the design file and the CSV columns: each member's key, listed in the
// order of the member table, the fourteen inputs first.

#include <optional>
#include <string_view>

#include "DesignMember.h"

// The member with this symbol ("alpha", "n_taken"), or nothing.
std::optional<DesignMember> MemberOfSymbol(std::string_view symbol);
