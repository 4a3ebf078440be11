/// Starts the social SDK and reports app activation.
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "services/platform/social_sdk.h"

namespace ThirdParty {

class SocialSdkController : public engine::Component {
    INKFRONT_COMPONENT(SocialSdkController)
  public:
    void Initialize();

    /// Replaces the SDK (tests).
    void UseSdk(std::unique_ptr<ISocialSdk> sdk) { _sdk = std::move(sdk); }
    ISocialSdk& sdk();

  private:
    std::unique_ptr<ISocialSdk> _sdk;
};

}  // namespace ThirdParty
