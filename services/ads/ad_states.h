/// The states an interstitial and a rewarded ad report to their listeners.
#pragma once

#include <cstdint>
#include <string_view>

namespace ThirdParty {

enum class InterstitialState : int32_t {
    NotReady = 0,
    Loaded = 1,
    LoadFailed = 2,
    FailedToDisplay = 3,
    Hidden = 4,
};

enum class RewardedState : int32_t {
    NotReady = 0,
    Loaded = 1,
    LoadFailed = 2,
    FailedToDisplay = 3,
    AdDisplayed = 4,
    AdClicked = 5,
    AdDismissed = 6,
    AdRecived = 7,
};

std::string_view InterstitialStateName(InterstitialState state);
std::string_view RewardedStateName(RewardedState state);

}  // namespace ThirdParty
