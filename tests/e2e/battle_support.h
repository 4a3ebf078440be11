// Helpers of the end-to-end tests: screen points of field positions and strokes with the
// scripted pointer, as a player's finger would make them.
#pragma once

#include "engine/input/scripted_pointer.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "game/frame/main.h"
#include "game/scene/camera_root.h"
#include "headless/headless_game.h"

namespace e2e {

/// The screen point (pixels) the touch camera shows the field point at.
inline engine::Vector2 ScreenOf(inkfront::headless::HeadlessGame& game, engine::Vector2 field) {
    engine::Camera* camera = game.main()->cameraRoot()->touchCamera();
    return camera->WorldToScreenPoint({field.x, field.y, 0}).xy();
}

/// A stroke from `from` to `to` (field points) over `frames` frames, then a release.
inline void Stroke(inkfront::headless::HeadlessGame& game, engine::Vector2 from, engine::Vector2 to,
                   int frames) {
    game.pointer().Drag(ScreenOf(game, from), ScreenOf(game, to), frames);
    game.pointer().Release();
}

}  // namespace e2e

namespace e2e {

/// Taps the active object named `name` with the pointer, as a finger would.
inline void TapObject(inkfront::headless::HeadlessGame& game, std::string_view name) {
    game.pointer().Tap(game.engine().GetSystem<engine::EventSystem>().ScreenPointOf(name));
}

/// Ticks until `done` holds or `maxFrames` ran; returns whether it holds.
template <class F>
bool TickUntil(inkfront::headless::HeadlessGame& game, F done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) game.Tick();
    return done();
}

}  // namespace e2e
