#pragma once

// The words a resource script knows without defining them: the names of the styles, the standard ids and the
// virtual keys, and the control statements with a fixed class (LTEXT, EDITTEXT ...).

#include <cstdint>
#include <optional>
#include <string_view>

#include "ResourceScript.h"

// The value of a name every script knows ("WS_TABSTOP", "IDOK", "VK_F1"), or nothing.
std::optional<std::int64_t> KnownNameValue(std::string_view name);

// The control statements with a fixed class: what each makes, and the styles it has unless told otherwise.
struct ControlStatement {
    std::string_view keyword;
    ControlKind kind;
    bool textFirst;     // the text (or the icon) comes before the id
    bool sizeOptional;  // ICON may leave out its size
    std::uint32_t defaultStyle;
};

// The statement with this keyword, or nothing (CONTROL, whose class is given, is none of them).
const ControlStatement* ControlStatementOf(std::string_view keyword);

// The styles of every control, whatever its statement.
inline constexpr std::uint32_t kEveryControl = style::kChild | style::kVisible;
