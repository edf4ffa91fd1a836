#include "DocumentTime.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdlib>
#include <string_view>

namespace {

// Up to the last second of the year 9999, the last a PDF date can write.
constexpr std::int64_t kLatestTime = 253402300799;

// Days since 1970-01-01 as a proleptic Gregorian date (H. Hinnant's civil_from_days).
struct CivilDate {
    std::int64_t year;
    unsigned month;
    unsigned day;
};

CivilDate CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned shiftedMonth = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * shiftedMonth + 2) / 5 + 1;
    const unsigned month = shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9;
    return {static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

std::string Digits(std::int64_t value, std::size_t width) {
    std::string text = std::to_string(value);
    return std::string(text.size() < width ? width - text.size() : 0, '0') + text;
}

}  // namespace

std::int64_t DocumentTime() {
    if (const char* fixed = std::getenv("SOURCE_DATE_EPOCH")) {
        const std::string_view text(fixed);
        std::int64_t seconds = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
        if (error == std::errc() && end == text.data() + text.size() && seconds >= 0 && seconds <= kLatestTime) {
            return seconds;
        }
    }
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

UtcTime UtcTimeOf(std::int64_t secondsSince1970) {
    const std::int64_t seconds = std::clamp<std::int64_t>(secondsSince1970, 0, kLatestTime);
    const CivilDate date = CivilFromDays(seconds / 86400);
    const auto ofDay = static_cast<unsigned>(seconds % 86400);
    return {date.year, date.month, date.day, ofDay / 3600, ofDay / 60 % 60, ofDay % 60};
}

std::string PdfDateText(std::int64_t secondsSince1970) {
    const UtcTime t = UtcTimeOf(secondsSince1970);
    return "D:" + Digits(t.year, 4) + Digits(t.month, 2) + Digits(t.day, 2) + Digits(t.hour, 2) +
           Digits(t.minute, 2) + Digits(t.second, 2) + "Z";
}

std::string IsoDateTimeText(std::int64_t secondsSince1970) {
    const UtcTime t = UtcTimeOf(secondsSince1970);
    return Digits(t.year, 4) + "-" + Digits(t.month, 2) + "-" + Digits(t.day, 2) + "T" + Digits(t.hour, 2) + ":" +
           Digits(t.minute, 2) + ":" + Digits(t.second, 2) + "Z";
}
