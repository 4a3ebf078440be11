/// Date-and-time text in the form the services log and store ("3/14/2024 5:07:09 PM": month/
/// day/year, 12-hour clock with AM or PM), in local time.
#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace ThirdParty {

std::string FormatUsDateTime(std::chrono::system_clock::time_point time);
/// Parses FormatUsDateTime's form back (to the second); nothing for any other text.
std::optional<std::chrono::system_clock::time_point> ParseUsDateTime(std::string_view text);

}  // namespace ThirdParty
