#pragma once

// A text of the resources with its placeholders filled in: %1 by the first argument, %2 by the second.

#include <initializer_list>
#include <string>
#include <string_view>

std::string WithArguments(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// The resource string with this id, UTF-8.
std::string ResourceText(int stringId);
