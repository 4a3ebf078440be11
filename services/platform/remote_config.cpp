/*
 * Gives the text names of the service's status codes, with a fallback for values outside the
 * enums.
 */
#include "services/platform/remote_config.h"

#include <array>

namespace ThirdParty {

std::string_view DependencyStatusName(DependencyStatus status) {
    // Indexed by the enum's value, so the order must match DependencyStatus.
    static constexpr std::array<std::string_view, 8> kNames = {
        "Available",           "UnavailableDisabled",   "UnavailableInvalid",
        "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdaterequired",
        "UnavailableUpdating", "UnavailableOther"};
    // A negative status turns into a huge index and so takes the fallback as well.
    auto i = static_cast<size_t>(status);
    return i < kNames.size() ? kNames[i] : std::string_view{"UnavailableOther"};
}

std::string_view LastFetchStatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    // Reached only by a value outside the enum, such as 3.
    return "Pending";
}

}  // namespace ThirdParty
