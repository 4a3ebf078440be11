/// The daily notification time: "hh:mm" text split at ':' into an hour (0..23) and a minute
/// (0..59). A part that is not a decimal number counts as 0; out-of-range values are clamped.
#pragma once

#include <string_view>

namespace ThirdParty {

struct NotificationTime {
    int hour = 0;
    int minute = 0;
    /// The text was "h:mm" with both parts in range: nothing was clamped or read as 0.
    bool exact = true;
};

NotificationTime ParseNotificationTime(std::string_view text);

}  // namespace ThirdParty
