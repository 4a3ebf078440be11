/*
 * Plays queued taps, strokes and waits on the scripted pointer, advancing the action at the front
 * of the queue by at most one step per frame. Strokes stay in field coordinates until the frame
 * that draws each point, so Step asks ScreenOf for a fresh conversion every time. ScreenOf and
 * FieldOf are inverses built on the same touch mapping, while RayPointOf leaves the mapping's
 * offset out.
 */
#include "headless/bot_hand.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/engine.h"
#include "engine/input/scripted_pointer.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "game/scene/camera_root.h"

namespace inkfront::headless {

namespace {

/// Screen points this close to an edge (fraction of the view) are out of a finger's reach.
constexpr float kEdgeMargin = 0.01f;

}  // namespace

BotHand::BotHand(engine::Engine& eng, engine::ScriptedPointer& pointer, const TouchMapping& mapping)
    : _engine(eng), _pointer(pointer), _mapping(mapping) {
    // The camera is looked up once and kept as a plain pointer, so a hand serves only the scene it
    // was built in; BotPolicy::Begin makes a new one each time.
    auto* root = eng.FindObjectOfType<HC::CameraRoot>();
    _camera = root ? root->touchCamera() : nullptr;
    if (!_camera) throw std::runtime_error("the battle scene has no touch camera");
}

void BotHand::Tap(engine::Vector2 screen) {
    Action a{Action::Type::Tap};
    a.screen = screen;
    _actions.push_back(std::move(a));
}

void BotHand::Stroke(std::vector<engine::Vector2> fieldPoints) {
    if (fieldPoints.empty()) return;
    Action a{Action::Type::Stroke};
    a.points = std::move(fieldPoints);
    _actions.push_back(std::move(a));
}

void BotHand::Wait(int frames) {
    if (frames <= 0) return;
    Action a{Action::Type::Wait};
    a.frames = frames;
    _actions.push_back(std::move(a));
}

// Goes in front of whatever is queued, so it must come before the front action has started, or it
// would split a press from its release. BotPolicy::Think calls it right after queueing a move on
// an idle hand.
void BotHand::Delay(int frames) {
    if (frames <= 0) return;
    Action a{Action::Type::Wait};
    a.frames = frames;
    _actions.push_front(std::move(a));
}

void BotHand::Step() {
    // Only a stroke point sets this again below, so it stays empty on waits, taps and releases.
    _pressedAt.reset();
    if (_actions.empty()) return;
    Action& a = _actions.front();
    switch (a.type) {
        case Action::Type::Tap:
            if (!a.pressed) {
                _pointer.Press(a.screen);
                a.pressed = true;
                return;
            }
            _pointer.Release();
            break;
        case Action::Type::Wait:
            // The step that counts down to zero also removes the wait: with 3 frames, two steps
            // return here and the third pops it.
            if (--a.frames > 0) return;
            break;
        case Action::Type::Stroke: {
            std::optional<engine::Vector2> screen;
            if (a.next < a.points.size()) screen = ScreenOf(a.points[a.next]);
            if (screen) {
                if (a.pressed)
                    _pointer.MoveTo(*screen);
                else
                    _pointer.Press(*screen);
                a.pressed = true;
                _pressedAt = screen;
                ++a.next;
                return;
            }
            // Reached after the last point or at the first one without a screen point; the
            // remaining points are dropped. A stroke whose first point fails never touches the
            // pointer, yet uses up this step.
            if (a.pressed) _pointer.Release();
            break;
        }
    }
    _actions.pop_front();
}

std::optional<engine::Vector2> BotHand::ScreenOf(engine::Vector2 field) const {
    engine::Camera* camera = _camera;
    const float depth = -camera->transform()->position().z;
    const float vx = camera->WorldToViewportPoint({field.x, field.y, 0}).x;
    const float y0 = camera->ViewportToWorldPoint({vx, 0, depth}).y;
    const float y1 = camera->ViewportToWorldPoint({vx, 1, depth}).y;
    // The offset depends on the height being sought, hence a line in v instead of a single value.
    // With y0 = -5, y1 = 5, a = 1, b = 2 and field.y = 2, v is 6 / 12 = 0.5; going forward, -5 + 5
    // + 1 + 1 gives 2 again.
    const auto [a, b] = _mapping.OffsetLine(camera->orthographicSize());
    // field.y = y0 + v (y1 - y0) + a + b v, solved for the viewport height v.
    const float v = (field.y - y0 - a) / (y1 - y0 + b);
    if (vx < kEdgeMargin || vx > 1 - kEdgeMargin || v < kEdgeMargin || v > 1 - kEdgeMargin)
        return std::nullopt;
    engine::Vector2 screen = camera->ViewportToScreenPoint({vx, v, 0}).xy();
    if (_engine.GetSystem<engine::EventSystem>().Raycast(screen)) return std::nullopt;
    return screen;
}

engine::Vector2 BotHand::FieldOf(engine::Vector2 screen) const {
    engine::Camera* camera = _camera;
    const float v = camera->ScreenToViewportPoint({screen.x, screen.y, 0}).y;
    engine::Vector2 w = RayPointOf(screen);
    // Only y is shifted, which is why ScreenOf can take its viewport x straight from the field
    // point.
    return {w.x, w.y + _mapping.Offset(camera->orthographicSize(), v)};
}

engine::Vector2 BotHand::RayPointOf(engine::Vector2 screen) const {
    engine::Camera* camera = _camera;
    const float depth = -camera->transform()->position().z;
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth}).xy();
}

}  // namespace inkfront::headless
