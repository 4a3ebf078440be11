/*
 * Turns ad states into text by using the enum value as a table index, so each table must keep the
 * order of its enumerators.
 */
#include "services/ads/ad_states.h"

#include <array>

namespace ThirdParty {

std::string_view InterstitialStateName(InterstitialState state) {
    static constexpr std::array<std::string_view, 5> kNames = {"NotReady", "Loaded", "LoadFailed",
                                                               "FailedToDisplay", "Hidden"};
    // A negative value becomes a huge size_t, so one comparison covers both ends: 4 gives
    // "Hidden", 5 an empty view.
    auto i = static_cast<size_t>(state);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

std::string_view RewardedStateName(RewardedState state) {
    static constexpr std::array<std::string_view, 8> kNames = {
        "NotReady",    "Loaded",    "LoadFailed",  "FailedToDisplay",
        "AdDisplayed", "AdClicked", "AdDismissed", "AdRecived"};
    auto i = static_cast<size_t>(state);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

}  // namespace ThirdParty
