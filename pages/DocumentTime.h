#pragma once

// The time a written document says it was made, in seconds since 1970-01-01 00:00 UTC: SOURCE_DATE_EPOCH when
// it is set to such a number (reproducible output, as the reproducible-builds convention has it), otherwise
// the current time.

#include <cstdint>
#include <string>

std::int64_t DocumentTime();

// The UTC date and time of such a time, clamped to the years 1970 to 9999.
struct UtcTime {
    std::int64_t year;
    unsigned month;  // 1–12
    unsigned day;    // 1–31
    unsigned hour;
    unsigned minute;
    unsigned second;
};
UtcTime UtcTimeOf(std::int64_t secondsSince1970);

// As a PDF date: "D:20261217051100Z".
std::string PdfDateText(std::int64_t secondsSince1970);

// As the W3C date and time of office documents' properties: "2026-12-17T05:11:00Z".
std::string IsoDateTimeText(std::int64_t secondsSince1970);
