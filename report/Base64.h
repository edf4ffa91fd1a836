#pragma once

// Bytes as base64 (RFC 4648, with padding), for data URIs.

#include <string>
#include <string_view>

std::string Base64(std::string_view bytes);
