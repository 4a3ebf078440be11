/// The input step of the frame: the primary pointer is sampled once, before anything else of the
/// frame runs, and read through Input (mouse-style and touch-style queries).
#pragma once

#include <memory>
#include <optional>

#include "engine/core/engine.h"
#include "engine/input/pointer.h"
#include "engine/input/pointer_recording.h"

namespace engine {

/// Phase of a touch, with the engine's values.
enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

/// The primary pointer seen as the first finger.
struct Touch {
    /// Always 0: the primary pointer is the only finger.
    int fingerId = 0;
    /// Screen pixels, origin bottom left.
    Vector2 position{};
    /// Movement since the previous frame, screen pixels.
    Vector2 deltaPosition{};
    /// Began on the press frame, Ended on the release frame, else Moved or Stationary.
    TouchPhase phase = TouchPhase::Began;
};

/// Samples the backend at step 1 of each frame and keeps this frame's pointer state. Obtained
/// with engine.GetSystem<InputSystem>(); without a backend the pointer is up at the origin.
class InputSystem : public FrameSystem {
  public:
    /// Created by Engine::GetSystem, with no backend.
    explicit InputSystem(Engine&) {}

    /// Replaces the backend (owned by the system) from the next frame on; null removes it.
    void SetBackend(std::unique_ptr<PointerBackend> backend) { _backend = std::move(backend); }
    /// Creates a backend of type T, makes it current and returns it (owned by the system).
    template <class T, class... A>
    T& UseBackend(A&&... args) {
        auto owned = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *owned;
        _backend = std::move(owned);
        return ref;
    }
    /// The current backend; null when none.
    PointerBackend* backend() const { return _backend.get(); }

    /// Starts capturing every sample from the next frame on (a running capture starts over).
    void StartRecording() { _recorder.emplace(); }
    /// Ends the capture and returns what it took; empty when none ran.
    PointerRecording StopRecording();
    /// True between StartRecording and StopRecording.
    bool recording() const { return _recorder.has_value(); }

    // This frame's pointer (button 0 is the primary pointer; other buttons are never pressed).
    /// Pressed in this frame and not in the previous one.
    bool GetMouseButtonDown(int button) const { return button == 0 && _now.down && !_before.down; }
    /// Pressed in this frame (the press frame included).
    bool GetMouseButton(int button) const { return button == 0 && _now.down; }
    /// Released in this frame after being pressed in the previous one.
    bool GetMouseButtonUp(int button) const { return button == 0 && !_now.down && _before.down; }
    /// Screen pixels, origin bottom left, depth 0.
    Vector3 mousePosition() const { return Vector3(_now.position); }
    /// Movement since the previous frame, screen pixels.
    Vector2 pointerDelta() const { return _now.position - _before.position; }
    /// 1 while the pointer is pressed and in the frame it is released, else 0.
    int touchCount() const { return (_now.down || _before.down) ? 1 : 0; }
    /// The touch at `index` (only 0 exists while touchCount is 1); throws GameError otherwise.
    Touch GetTouch(int index) const;
    /// The sample of this frame.
    const PointerSample& current() const { return _now; }
    /// The sample of the previous frame.
    const PointerSample& previous() const { return _before; }

    /// Step 1 of the frame: takes the backend's next sample (and records it when recording).
    void SampleInput() override;

  private:
    std::unique_ptr<PointerBackend> _backend;
    std::optional<PointerRecorder> _recorder;
    PointerSample _now, _before;
};

/// The pointer of the current engine (Engine::Current()).
namespace Input {
/// See InputSystem::GetMouseButtonDown.
bool GetMouseButtonDown(int button);
/// See InputSystem::GetMouseButton.
bool GetMouseButton(int button);
/// See InputSystem::GetMouseButtonUp.
bool GetMouseButtonUp(int button);
/// See InputSystem::mousePosition.
Vector3 mousePosition();
/// See InputSystem::touchCount.
int touchCount();
/// See InputSystem::GetTouch.
Touch GetTouch(int index);
}  // namespace Input

}  // namespace engine
