/// The tutorial hand on the begin screen: swinging until the player presses play, then hidden.
#pragma once

#include "engine/core/object.h"
#include "game/drawing/hand_move.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace HC {

/// Settings: "canvasGroup" (the CanvasGroup around the hand), "hand" (the hand's Image).
class HoldAndMoveView : public engine::Component {
    INKFRONT_COMPONENT(HoldAndMoveView)
  public:
    void Configure(engine::Settings& settings) override;

    /// Keeps the model (owned by the caller, alive while this view is), gives it the hand's
    /// transform (building the motion) and plays it. Throws engine::GameError when the hand
    /// image is not set.
    void Init(HandMove* handMove);
    /// Makes the hand invisible (the group's alpha 0) and pauses its motion.
    void Hide();

    HandMove* handMove() const { return _handMove; }

  private:
    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::Image* _hand = nullptr;
    HandMove* _handMove = nullptr;
};

}  // namespace HC
