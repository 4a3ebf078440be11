/*
 * Writes a time point as local US-style text and reads that text back. Both directions go through
 * a local std::tm, so the result depends on the process's time zone, and fractions of a second are
 * dropped.
 */
#include "services/platform/us_date_time.h"

#include <fmt/format.h>

#include <cstdio>
#include <ctime>

namespace ThirdParty {

std::string FormatUsDateTime(std::chrono::system_clock::time_point time) {
    std::time_t t = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&t, &local);
    // Hours 0 and 12 both show as 12, and 13 shows as 1.
    int hour12 = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
    return fmt::format("{}/{}/{} {}:{:02}:{:02} {}", local.tm_mon + 1, local.tm_mday,
                       local.tm_year + 1900, hour12, local.tm_min, local.tm_sec,
                       local.tm_hour < 12 ? "AM" : "PM");
}

std::optional<std::chrono::system_clock::time_point> ParseUsDateTime(std::string_view text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0, used = 0;
    char meridiem[3] = {};
    std::string s(text);
    // %n is not counted in the result, hence 7 for eight arguments. It stores the characters
    // consumed, so trailing text makes `used` differ from the size.
    if (std::sscanf(s.c_str(), "%d/%d/%d %d:%d:%d %2s%n", &month, &day, &year, &hour, &minute,
                    &second, meridiem, &used) != 7 ||
        static_cast<size_t>(used) != s.size())
        return std::nullopt;
    std::string m(meridiem);
    if ((m != "AM" && m != "PM") || month < 1 || month > 12 || day < 1 || day > 31 || hour < 1 ||
        hour > 12 || minute < 0 || minute > 59 || second < 0 || second > 60)
        return std::nullopt;
    std::tm local{};
    local.tm_year = year - 1900;
    local.tm_mon = month - 1;
    local.tm_mday = day;
    // 12 AM becomes 0, 12 PM becomes 12 and 5 PM becomes 17.
    local.tm_hour = hour % 12 + (m == "PM" ? 12 : 0);
    local.tm_min = minute;
    local.tm_sec = second;
    local.tm_isdst = -1;  // let the C library decide summer time
    std::time_t t = std::mktime(&local);
    if (t == static_cast<std::time_t>(-1)) return std::nullopt;
    return std::chrono::system_clock::from_time_t(t);
}

}  // namespace ThirdParty
