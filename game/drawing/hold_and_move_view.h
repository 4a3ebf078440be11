/// The tutorial hand on the begin screen: swinging until the player presses play, then hidden.
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "game/drawing/hand_move.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace HC::UI {

/// Settings: "canvasGroup" (the CanvasGroup around the hand), "hand" (the hand's Image).
class HoldAndMoveView : public engine::Component {
    INKFRONT_COMPONENT(HoldAndMoveView)
public:
    void Configure(engine::Settings& settings) override;

    /// Takes the model, gives it the hand's transform (building the motion) and plays it.
    /// Throws engine::GameError when the hand image is not set.
    void Init(std::unique_ptr<HandMove> handMove);
    /// Makes the hand invisible (the group's alpha 0) and pauses its motion.
    void Hide();

    HandMove* handMove() const { return _handMove.get(); }

private:
    engine::CanvasGroup* _canvasGroup = nullptr;
    engine::Image* _hand = nullptr;
    std::unique_ptr<HandMove> _handMove;
};

}  // namespace HC::UI
