#include "DocumentTime.h"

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

std::string PdfDateText(std::int64_t secondsSince1970) {
    if (secondsSince1970 < 0) secondsSince1970 = 0;
    if (secondsSince1970 > kLatestTime) secondsSince1970 = kLatestTime;
    const std::int64_t days = secondsSince1970 / 86400, second = secondsSince1970 % 86400;
    const CivilDate date = CivilFromDays(days);
    return "D:" + Digits(date.year, 4) + Digits(date.month, 2) + Digits(date.day, 2) + Digits(second / 3600, 2) +
           Digits(second / 60 % 60, 2) + Digits(second % 60, 2) + "Z";
}
