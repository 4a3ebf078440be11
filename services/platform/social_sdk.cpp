/*
 * Stands in for the social SDK by appending a record of each call to a file and logging it at
 * debug level.
 */
#include "services/platform/social_sdk.h"

#include "engine/core/log.h"

namespace ThirdParty {

void DesktopSocialSdk::Init(std::function<void()> onInitComplete,
                            std::function<void(bool)> onHideUnity) {
    (void)onHideUnity;  // never called: nothing of this stand-in covers the game
    // Set before the callback runs, so a callback that asks IsInitialized already gets true.
    _initialized = true;
    _out.Append({{"sdk", "social"}, {"call", "init"}});
    engine::Log::Debug("social: initialised");
    if (onInitComplete) onInitComplete();
}

void DesktopSocialSdk::ActivateApp() {
    _out.Append({{"sdk", "social"}, {"call", "activate_app"}});
    engine::Log::Debug("social: app activated");
}

}  // namespace ThirdParty
