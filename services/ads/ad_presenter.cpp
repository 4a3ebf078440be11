/*
 * Forwards model events to controller calls. Configure has to run before Init, because Init looks
 * up just the references that are still null.
 */
#include "services/ads/ad_presenter.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "services/ads/ad_controller.h"
#include "services/ads/ad_model.h"

namespace ThirdParty {

INKFRONT_REGISTER_COMPONENT(AdPresenter);

void AdPresenter::Configure(engine::Settings& settings) {
    _model = settings.Ref<AdModel>("model");
    _controller = settings.Ref<AdController>("controller");
}

// The listeners capture the controller pointer itself, so the controller must outlive their use. A
// second call would add a second set, and one failed load would then ask for two retries.
void AdPresenter::Init() {
    // Unset references mean the components beside this one.
    if (!_model) _model = GetComponent<AdModel>();
    if (!_controller) _controller = GetComponent<AdController>();
    AdController* c = _controller;
    _model->OnIsShowBanner.AddListener([c](bool show) { c->ToggleBanner(show); });
    _model->OnInterstisialRetryAttempt.AddListener([c](int32_t n) {
        // A count of 0 asks for no retry; 1 asks for the first, after 2 seconds.
        if (n > 0) c->OnRetryInterstialLoad(n);
    });
    _model->OnInterstitialState.AddListener([c](InterstitialState state) {
        // `LoadFailed` is left out because failed loads go through the retry count; loading here
        // would bypass the back-off.
        if (state == InterstitialState::FailedToDisplay || state == InterstitialState::Hidden)
            c->LoadInterstitial();
    });
    _model->OnRewardedRetryAttempt.AddListener([c](int32_t n) {
        if (n > 0) c->OnRetryRewardedLoad(n);
    });
    _model->OnRewardedState.AddListener([c](RewardedState state) {
        if (state == RewardedState::AdDismissed || state == RewardedState::FailedToDisplay)
            c->LoadRewardedAd();
    });
}

}  // namespace ThirdParty
