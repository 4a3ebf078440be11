/// The controller of the global state Result: shows the outcome and, after the interstitial's
/// first report, tears the level down and loads the battle scene again.
#pragma once

#include "engine/core/coroutine.h"
#include "engine/reactive/event.h"
#include "game/definitions/game_define.h"
#include "game/definitions/game_enums.h"
#include "game/flow/result_model_all_watcher.h"
#include "game/frame/base_controller.h"

namespace HC {

/// The controller's own phase (its local state).
HC_ENUM(ResultControllerState, Init, End);

class ResultController final : public BaseController<ResultControllerState>,
                               public IResultModelAllWatcher {
    INKFRONT_COMPONENT(ResultController)
  public:
    void OnStateEnter() override;
    void OnRetryStage() override;
    void OnNextStage() override;

  private:
    void RequestInterstitial();
    void InterstitialAdEvent();
    engine::Coroutine Reload();

    engine::ListenerHandle _interstitialListener{};
    /// A button was pressed: the one request of this result screen is under way.
    bool _requested = false;
};

}  // namespace HC
