/*
 * Turns a click on either result button into a call on the watcher: success asks for the next
 * stage, lose for a retry. Configure has to run before Bind, which uses the button pointer
 * unchecked.
 */
#include "game/flow/result_views.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/ui/button.h"
#include "game/flow/result_model_all_watcher.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(SuccessView);
INKFRONT_REGISTER_COMPONENT(LoseView);

void SuccessView::Configure(engine::Settings& settings) {
    _successButton = settings.Ref<engine::Button>("successButton");
    if (!_successButton) settings.Fail("successButton", "the success view needs its button");
}

// The listener captures the plain pointer, so the watcher must stay alive as long as a click can
// arrive.
void SuccessView::Bind(IResultModelAllWatcher* watcher) {
    _successButton->onClick().AddListener([watcher] { watcher->OnNextStage(); });
}

void LoseView::Configure(engine::Settings& settings) {
    _retryButton = settings.Ref<engine::Button>("retryButton");
    if (!_retryButton) settings.Fail("retryButton", "the lose view needs its button");
}

void LoseView::Bind(IResultModelAllWatcher* watcher) {
    _retryButton->onClick().AddListener([watcher] { watcher->OnRetryStage(); });
}

}  // namespace HC
