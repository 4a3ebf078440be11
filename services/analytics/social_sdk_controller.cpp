/*
 * Creates the social SDK on first use and initializes it, or just activates the app when the SDK
 * is already initialized.
 */
#include "services/analytics/social_sdk_controller.h"

#include "engine/core/log.h"
#include "engine/core/registry.h"

namespace ThirdParty {

INKFRONT_REGISTER_COMPONENT(SocialSdkController);

ISocialSdk& SocialSdkController::sdk() {
    // An SDK set through UseSdk before the first call is kept, and the desktop one is then not
    // built.
    if (!_sdk) _sdk = std::make_unique<DesktopSocialSdk>();
    return *_sdk;
}

void SocialSdkController::Initialize() {
    ISocialSdk& social = sdk();
    if (social.IsInitialized()) {
        social.ActivateApp();
        return;
    }
    social.Init(
        [&social] {
            // Completion alone does not mean success, so the state is asked again before
            // activating.
            if (social.IsInitialized())
                social.ActivateApp();
            else
                engine::Log::Error("Failed to Initialize the Sorrel SDK");
        },
        [](bool isGameShown) { engine::Log::Info(isGameShown ? "True" : "False"); });
}

}  // namespace ThirdParty
