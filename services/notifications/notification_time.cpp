/*
 * Splits clock text at its colons and forces hour and minute into range, so malformed text still
 * gives a usable time.
 */
#include "services/notifications/notification_time.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace ThirdParty {

namespace {

constexpr int kLastHour = 23;
constexpr int kLastMinute = 59;

// Clears exact but never sets it, so a bad hour stays on record after a good minute.
int ParsePart(std::string_view part, int last, bool& exact) {
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    // from_chars accepts a minus sign but no plus, so "+7" needs this to read as 7.
    if (!part.empty() && part.front() == '+') part.remove_prefix(1);
    int64_t value = 0;
    auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    // The end check rejects trailing characters: "12x" parses as 12 but counts as 0.
    if (part.empty() || ec != std::errc{} || end != part.data() + part.size()) {
        exact = false;
        // Too many digits still is a number: clamp it like any other.
        if (ec == std::errc::result_out_of_range) return part.front() == '-' ? 0 : last;
        return 0;
    }
    if (value < 0 || value > last) exact = false;
    return static_cast<int>(std::clamp<int64_t>(value, 0, last));
}

}  // namespace

NotificationTime ParseNotificationTime(std::string_view text) {
    // Without a colon the whole text is the hour and the minute stays 0: "8" gives 08:00.
    size_t colon = text.find(':');
    NotificationTime time;
    time.hour = ParsePart(text.substr(0, colon), kLastHour, time.exact);
    if (colon != std::string_view::npos) {
        std::string_view rest = text.substr(colon + 1);
        const size_t second = rest.find(':');
        time.minute = ParsePart(rest.substr(0, second), kLastMinute, time.exact);
        // "8:30:15" keeps 8:30 and drops the rest.
        if (second != std::string_view::npos) time.exact = false;
    }
    return time;
}

}  // namespace ThirdParty
