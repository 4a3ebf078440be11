/*
 * Switches the result screen between its two views and passes the button watcher on to both.
 * Configure must have resolved the views before Init, Bind or SetResult runs, as these use the
 * pointers unchecked.
 */
#include "game/flow/result_ui_root.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "game/flow/result_views.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(ResultUIRoot);

void ResultUIRoot::Configure(engine::Settings& settings) {
    _successView = settings.Ref<SuccessView>("successView");
    _loseView = settings.Ref<LoseView>("loseView");
    if (!_successView) settings.Fail("successView", "the result screen needs its success view");
    if (!_loseView) settings.Fail("loseView", "the result screen needs its lose view");
}

void ResultUIRoot::Init() {
    _successView->Init();
    _loseView->Init();
    gameObject()->SetActive(false);
}

void ResultUIRoot::Bind(IResultModelAllWatcher* watchers) {
    _watchers = watchers;
    _loseView->Bind(watchers);
    _successView->Bind(watchers);
}

// Exactly one view ends up active: true shows success and hides lose, false the reverse. The root
// object hidden by Init stays as it is.
void ResultUIRoot::SetResult(bool isClear) {
    _successView->gameObject()->SetActive(isClear);
    _loseView->gameObject()->SetActive(!isClear);
}

void ResultUIRoot::UpdateFromController(int currentFrame) {
    (void)currentFrame;
    _loseView->UpdateFromController();
}

}  // namespace HC
