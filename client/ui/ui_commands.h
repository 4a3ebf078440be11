/// The UI controls the client operates for the player: the begin screen's play button (pressed
/// by scripted runs) and the five generate buttons (keys 1 to 5). Both are found from the
/// scene's components, and pressed through the engine's event system, as a click would be.
#pragma once

#include <vector>

#include "engine/core/engine.h"

namespace inkfront::client {

/// The begin screen's play button: the first active button below the begin screen root
/// (the object carrying `BeginUIRoot`), hierarchy order, once something listens to it; null
/// while none is shown or ready.
engine::SceneObject* FindPlayButton(engine::Engine& engine);

/// The active generate buttons (objects carrying a `...GenerateStatus` component and a
/// button), left to right as they stand on the screen.
std::vector<engine::SceneObject*> FindGenerateButtons(engine::Engine& engine);

/// Clicks `button` through the event system (enter, down, up, click, exit at its centre).
/// Returns false, with a warning naming it, when the event system refuses (not interactable,
/// covered by something else).
bool Click(engine::Engine& engine, engine::SceneObject* button);

}  // namespace inkfront::client
