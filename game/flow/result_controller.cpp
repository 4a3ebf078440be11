#include "game/flow/result_controller.h"

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "game/flow/game_status.h"
#include "game/flow/result_ui_root.h"
#include "game/flow/stage_root.h"
#include "game/scene/actor_root.h"
#include "game/scene/effect_root.h"
#include "game/scene/play_ui_root.h"
#include "services/analytics/send_event.h"
#include "services/manager/third_party_manager.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(ResultController);

void ResultController::OnStateEnter() {
    BaseController::OnStateEnter();
    root->playUIRoot()->gameObject()->SetActive(false);
    root->resultUIRoot()->gameObject()->SetActive(true);
    root->resultUIRoot()->Bind(this);
    root->resultUIRoot()->SetResult(model->gameStatus()->isClear());
    rootViewsAsUpdateTarget = {root->stageRoot()};
}

void ResultController::OnNextStage() {
    if (_requested) return;
    RequestInterstitial();
}

void ResultController::OnRetryStage() {
    if (_requested) return;
    ThirdParty::SendEvent::SendDadPlayInterstitial("retry_play");
    RequestInterstitial();
}

void ResultController::RequestInterstitial() {
    // One press leads on: a second one (either button) would ask for another ad and report
    // another ad play while the first request is still answered or the reload runs.
    _requested = true;
    ThirdParty::ThirdPartyManager* services = ThirdParty::ThirdPartyManager::Instance();
    if (!services) {
        // Without the service object nothing would ever report: go on as if no ad were ready.
        InterstitialAdEvent();
        return;
    }
    _interstitialListener = services->OnInterstitialState().AddListener(
        [this](ThirdParty::InterstitialState) { InterstitialAdEvent(); });
    services->ShowInterstitial();
}

void ResultController::InterstitialAdEvent() {
    if (auto* services = ThirdParty::ThirdPartyManager::Instance();
        services && _interstitialListener != engine::ListenerHandle{})
        services->OnInterstitialState().RemoveListener(_interstitialListener);
    _interstitialListener = {};
    StartCoroutine(Reload());
}

engine::Coroutine ResultController::Reload() {
    root->actorRoot()->DestroyOwnSoliders();
    root->effectRoot()->DestroyEffects();
    co_await engine::NextFrame{};
    engine().resources().UnloadUnusedAssets();
    co_await engine::NextFrame{};
    // The engine frees memory as objects go; the collection step is only a frame of waiting.
    co_await engine::NextFrame{};
    engine().LoadScene(GameDefine::MainScene);
}

}  // namespace HC
