/*
 * Fills the begin screen and handles its play button. Configure comes first and looks up the
 * widgets, reporting a missing button or label as a failure while the hand view may be absent.
 * Init then writes the level number and wires the button, whose press hides the hand before the
 * listener given to Init is told.
 */
#include "game/flow/begin_ui_root.h"

#include <string>

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/definitions/begin_state_events.h"
#include "game/drawing/hold_and_move_view.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(BeginUIRoot);

void BeginUIRoot::Configure(engine::Settings& settings) {
    _playTransitionButton = settings.Ref<engine::Button>("playTransitionButton");
    _textMesh = settings.Ref<engine::Text>("textMesh");
    _holdAndMoveView = settings.Ref<HoldAndMoveView>("holdAndMoveView");
    if (!_playTransitionButton)
        settings.Fail("playTransitionButton", "the begin screen needs its play button");
    if (!_textMesh) settings.Fail("textMesh", "the begin screen needs its level label");
}

void BeginUIRoot::Init(int stageLevel, std::unique_ptr<HandMove> handMove,
                       IBeginStateEvents* events) {
    _textMesh->text(std::to_string(stageLevel));
    _beginStateEvents = events;
    // Moved first, so the member owns the model whose raw pointer the view gets.
    _handMove = std::move(handMove);
    if (_holdAndMoveView) _holdAndMoveView->Init(_handMove.get());
    _playTransitionButton->onClick().AddListener([this] { BeginPlayTransition(); });
}

void BeginUIRoot::BeginPlayTransition() {
    if (_holdAndMoveView) _holdAndMoveView->Hide();
    if (_beginStateEvents) _beginStateEvents->OnBeginToPlayTransition();
}

}  // namespace HC
