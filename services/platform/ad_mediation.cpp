/*
 * Turns an ad error code into its printable name by using the enum's number as an index into a
 * fixed table.
 */
#include "services/platform/ad_mediation.h"

#include <array>

namespace ThirdParty {

std::string_view AdErrorCodeName(AdErrorCode code) {
    // The entries stand in the order of AdErrorCode: NoFill is 1, so its name must stay second.
    static constexpr std::array<std::string_view, 8> kNames = {"Unspecified",
                                                               "NoFill",
                                                               "AdLoadFailed",
                                                               "NetworkError",
                                                               "NetworkTimeout",
                                                               "NoNetwork",
                                                               "FullscreenAdAlreadyShowing",
                                                               "FullscreenAdNotReady"};
    auto i = static_cast<size_t>(code);
    // A negative code becomes a huge size_t, so it fails this check too and reads as Unspecified.
    return i < kNames.size() ? kNames[i] : std::string_view{"Unspecified"};
}

}  // namespace ThirdParty
