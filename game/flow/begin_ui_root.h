/// The begin screen: the level number, the play button and the tutorial hand.
#pragma once

#include <memory>

#include "game/frame/base_root_view.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace HC {

class HoldAndMoveView;
class HandMove;
class IBeginStateEvents;

class BeginUIRoot final : public BaseRootView {
    INKFRONT_COMPONENT(BeginUIRoot)
  public:
    void Configure(engine::Settings& settings) override;
    /// Shows the level number, starts the hand and listens to the play button.
    void Init(int stageLevel, std::unique_ptr<HandMove> handMove, IBeginStateEvents* events);
    /// The play button: hides the hand and reports the press.
    void BeginPlayTransition();
    void UpdateFromController(int currentFrame) override { (void)currentFrame; }

  private:
    engine::Button* _playTransitionButton = nullptr;
    engine::Text* _textMesh = nullptr;
    HoldAndMoveView* _holdAndMoveView = nullptr;
    IBeginStateEvents* _beginStateEvents = nullptr;
    std::unique_ptr<HandMove> _handMove;  // the hand's model, for this scene load
};

}  // namespace HC
