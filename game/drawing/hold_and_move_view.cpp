/*
 * Hands the hand image's transform to the motion model and starts it; Configure has to set the
 * image before Init, and Hide only pauses the motion.
 */
#include "game/drawing/hold_and_move_view.h"

#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(HoldAndMoveView);

void HoldAndMoveView::Configure(engine::Settings& settings) {
    _canvasGroup = settings.Ref<engine::CanvasGroup>("canvasGroup");
    _hand = settings.Ref<engine::Image>("hand");
}

void HoldAndMoveView::Init(HandMove* handMove) {
    if (!_hand) throw engine::GameError("HoldAndMoveView needs its hand image");
    _handMove = handMove;
    _handMove->Init(_hand->transform());
    _handMove->PlayAnimation();
}

void HoldAndMoveView::Hide() {
    // Either pointer may be null, so hiding works without a group or before Init.
    if (_canvasGroup) _canvasGroup->alpha(0.0f);
    if (_handMove) _handMove->PauseAnimation();
}

}  // namespace HC
