/*
 * Runs the star-rating prompt around one value, _appRating, which decides both the star sprites
 * and the visible buttons. Awake wires the clicks, then Start hides the prompt and preselects the
 * least submittable rating. ShowAppReview opens it when the given level matches the configured
 * one; each star click stores a new rating and redraws. Submitting closes the prompt and opens the
 * store address chosen in Configure.
 */
#include "app/consent/app_review.h"

#include "app/consent/canvas_group_visibility.h"
#include "app/options/app_settings.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/reactive/subscription.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "services/config/config_data.h"

namespace HyperCasualTemplate {

INKFRONT_REGISTER_COMPONENT(AppReview);

namespace {

void SetShown(engine::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

}  // namespace

void AppReview::Configure(engine::Settings& s) {
    _canvasGroup = s.Has("canvasGroup") ? s.Ref<engine::CanvasGroup>("canvasGroup")
                                        : GetComponent<engine::CanvasGroup>();
    _starButtons = s.Refs<engine::Image>("starButtons");
    _starReview = s.String("starReview", _starReview);
    _starReviewBG = s.String("starReviewBG", _starReviewBG);
    _buttonNotNow = s.Ref<engine::Button>("buttonNotNow");
    _buttonCancel = s.Ref<engine::Button>("buttonCancel");
    _buttonSubmit = s.Ref<engine::Button>("buttonSubmit");
    _minStarForSubmit = s.Int("minStarForSubmit", _minStarForSubmit);
    _appURL = s.Has("appURL") ? s.String("appURL") : LoadAppSettings(engine()).storeUrl;
}

void AppReview::Awake() {
    for (size_t i = 0; i < _starButtons.size(); ++i) {
        if (auto* star = _starButtons[i]->GetComponent<engine::Button>()) {
            // Copied into the handler, because the loop index is gone when a click comes. The
            // image at index 0 reports 1 star.
            const int number = static_cast<int>(i) + 1;
            star->onClick().Subscribe([this, number] { StarClick(number); }).AddTo(this);
        }
    }
    for (engine::Button* close : {_buttonNotNow, _buttonCancel})
        if (close) close->onClick().Subscribe([this] { Close(); }).AddTo(this);
    if (_buttonSubmit) _buttonSubmit->onClick().Subscribe([this] { OpenStore(); }).AddTo(this);
}

void AppReview::Start() {
    Close();
    // The first opening therefore already shows this many stars filled, with the submit button
    // visible. A later opening keeps the last clicked rating, since Close does not reset it.
    _appRating = _minStarForSubmit;
}

int AppReview::ShowAppReviewMission() {
    using ThirdParty::Config;
    const int level = ThirdParty::ConfigData::GetValue<int>(Config::ShowAppReviewMission);
    if (level >= 1) return level;
    // No level has a number below 1: such a value would never show the prompt, silently.
    const int fallback =
        std::get<int32_t>(ThirdParty::GetDefaultValue(Config::ShowAppReviewMission));
    // Holds the last bad value reported, so repeated calls with an unchanged setting do not fill
    // the log.
    static int warned = 0;
    if (level != warned) {
        warned = level;
        engine::Log::Warning("ShowAppReviewMission = " + std::to_string(level) +
                             " is no level number; the review prompt comes at level " +
                             std::to_string(fallback));
    }
    return fallback;
}

void AppReview::ShowAppReview(int level) {
    if (level == ShowAppReviewMission()) Open();
}

void AppReview::Open() {
    ShowGroup(_canvasGroup);
    UpdateStars();
}

void AppReview::Close() {
    HideGroup(_canvasGroup);
}

void AppReview::StarClick(int starIndex) {
    _appRating = starIndex;
    UpdateStars();
}

void AppReview::UpdateStars() {
    // With a rating of 3, indices 0 to 2 get the filled sprite and the rest the empty one.
    for (size_t i = 0; i < _starButtons.size(); ++i)
        _starButtons[i]->sprite(static_cast<int>(i) < _appRating ? _starReview : _starReviewBG);
    if (_appRating < 1) {
        SetShown(_buttonCancel, false);
        SetShown(_buttonSubmit, false);
        SetShown(_buttonNotNow, true);
    } else {
        SetShown(_buttonCancel, true);
        // With a minimum of 3, a rating of 2 leaves only the cancel button, while 3 adds submit.
        SetShown(_buttonSubmit, _appRating >= _minStarForSubmit);
        SetShown(_buttonNotNow, false);
    }
}

void AppReview::OpenStore() {
    Close();
    if (!_appURL.empty()) engine().application().OpenURL(_appURL);
}

}  // namespace HyperCasualTemplate
