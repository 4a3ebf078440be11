/*
 * Defers the offer from OnEnable to the next Update, then reads the level status once and passes
 * the level to the prompt if the stage was cleared.
 */
#include "app/consent/app_review_offer.h"

#include "app/consent/app_review.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "game/flow/game_status.h"
#include "game/frame/main.h"

namespace HyperCasualTemplate {

INKFRONT_REGISTER_COMPONENT(AppReviewOffer);

void AppReviewOffer::Configure(engine::Settings& s) {
    _appReview = s.Ref<AppReview>("appReview");
}

void AppReviewOffer::OnEnable() {
    _pending = true;
}

void AppReviewOffer::Update() {
    if (!_pending) return;
    // Cleared before the checks, so a missing prompt or status logs one warning per enable instead
    // of one per frame.
    _pending = false;
    auto* main = engine().FindObjectOfType<HC::Main>();
    const HC::GameStatus* status = main ? main->gameStatus() : nullptr;
    if (!_appReview || !status) {
        engine::Log::Warning("AppReviewOffer: no review prompt or no level status in the scene");
        return;
    }
    if (status->isClear()) _appReview->ShowAppReview(status->stageLevel());
}

}  // namespace HyperCasualTemplate
