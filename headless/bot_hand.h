/// The bot's finger: taps screen points and draws strokes through field points, one pointer
/// step per frame on the scripted pointer, as a person's finger moves. A stroke's field points
/// are turned into screen points frame by frame with the touch camera as it is at that frame,
/// through the inverse of the touch mapping the bot has learnt from the screen (TouchMapping),
/// so that a stroke lands where it was aimed while the view follows the front.
#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/math/math.h"
#include "headless/touch_mapping.h"

namespace engine {
class Camera;
class Engine;
class ScriptedPointer;
}  // namespace engine

namespace inkfront::headless {

class BotHand {
  public:
    /// `pointer` must be the engine's current pointer backend; it, the engine and `mapping`
    /// outlive the hand. Throws std::runtime_error when the battle scene has no touch camera.
    BotHand(engine::Engine& eng, engine::ScriptedPointer& pointer, const TouchMapping& mapping);

    /// True while a tap, stroke or wait is under way or queued.
    bool busy() const { return !_actions.empty(); }
    /// Queues a tap (press one frame, release the next) at a screen point.
    void Tap(engine::Vector2 screen);
    /// Queues a stroke: pressed at the first point, one point per frame, released after the last.
    void Stroke(std::vector<engine::Vector2> fieldPoints);
    /// Queues `frames` frames with the finger up.
    void Wait(int frames);
    /// `frames` frames with the finger up before everything queued (a person's reaction).
    void Delay(int frames);

    /// Queues this frame's pointer step; call once before each frame. A stroke point that lies
    /// off the screen or over the play screen's controls ends the stroke there (the finger is
    /// lifted instead).
    void Step();

    /// The screen point the play loop maps onto the field point now; none when that point lies
    /// off the screen or over a control.
    std::optional<engine::Vector2> ScreenOf(engine::Vector2 field) const;
    /// The field point the play loop maps a screen point onto now.
    engine::Vector2 FieldOf(engine::Vector2 screen) const;
    /// The field point the touch ray through the screen point meets (where the play loop looks
    /// for ground and regions).
    engine::Vector2 RayPointOf(engine::Vector2 screen) const;
    /// Where the last Step pressed or moved the finger; none when it was up.
    std::optional<engine::Vector2> pressedAt() const { return _pressedAt; }

  private:
    struct Action {
        enum class Type { Tap, Stroke, Wait } type;
        engine::Vector2 screen{};
        std::vector<engine::Vector2> points;
        int frames = 0;
        size_t next = 0;
        bool pressed = false;
    };

    engine::Engine& _engine;
    engine::ScriptedPointer& _pointer;
    engine::Camera* _camera = nullptr;
    const TouchMapping& _mapping;
    std::deque<Action> _actions;
    std::optional<engine::Vector2> _pressedAt;
};

}  // namespace inkfront::headless
