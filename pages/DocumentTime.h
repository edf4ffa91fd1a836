#pragma once

// The time a written document says it was made, in seconds since 1970-01-01 00:00 UTC: SOURCE_DATE_EPOCH when
// it is set to such a number (reproducible output, as the reproducible-builds convention has it), otherwise
// the current time.

#include <cstdint>
#include <string>

std::int64_t DocumentTime();

// The UTC date and time of such a time as a PDF date: "D:20261217051100Z".
std::string PdfDateText(std::int64_t secondsSince1970);
