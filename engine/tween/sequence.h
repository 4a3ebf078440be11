/// Tween sequences: tweens appended one after another, looped, paused and played, and killed
/// with the object they are linked to.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

class Engine;
class SceneObject;

namespace detail {
struct SequenceState;
}

/// A handle to a sequence owned by the engine's TweenSystem. Copies refer to the same sequence.
/// Every call on a killed sequence (or a default-constructed handle) does nothing.
///
/// A new sequence plays from the frame it is made in; Pause before that frame's late-work slot
/// to keep it still. It advances by the scaled frame time in the late-work slot of each frame
/// in which it plays. A finite sequence is killed when it completes unless SetAutoKill(false).
/// Main thread only.
class Sequence {
  public:
    /// A handle to no sequence.
    Sequence() = default;

    /// Appends a tween after everything appended so far. Links the sequence to the tween's
    /// target object when it has one.
    Sequence& Append(FloatTween tween);
    /// Appends a pause of `seconds`.
    Sequence& AppendInterval(float seconds);
    /// Plays the whole sequence `loops` times (1 = once, -1 = forever); each loop restarts
    /// from the first step, which starts again from the value it first started from.
    Sequence& SetLoops(int loops);
    /// Kills the sequence when `object` is destroyed.
    Sequence& SetLink(SceneObject* object);
    /// Whether completion kills the sequence (the default) or leaves it, completed, to Restart.
    Sequence& SetAutoKill(bool autoKill);
    /// Called once when the last loop completes (never for -1 loops).
    Sequence& OnComplete(std::function<void()> callback);

    /// Resumes (or starts) playing.
    void Play();
    /// Stops advancing; the values stay where they are.
    void Pause();
    /// Back to the start of the first loop (every started tween returns to its start value),
    /// then plays.
    void Restart();
    /// Moves to `seconds` from the start of the first loop, as if played to there, and leaves
    /// the play state alone.
    void Goto(float seconds);
    /// Ends the sequence now; the values stay where they are.
    void Kill();

    /// False once killed.
    bool IsActive() const;
    /// Active, not paused and not complete.
    bool IsPlaying() const;
    /// Every loop was played (only without auto-kill can it be seen).
    bool IsComplete() const;
    /// Seconds into the current loop.
    float Elapsed() const;
    /// Loops completed so far.
    int CompletedLoops() const;
    /// Seconds of one loop.
    float Duration() const;

  private:
    friend class TweenSystem;
    explicit Sequence(std::weak_ptr<detail::SequenceState> state) : _state(std::move(state)) {}
    std::weak_ptr<detail::SequenceState> _state;
};

/// Tween makers over the current engine.
namespace Tween {
/// An empty sequence in the current engine's TweenSystem.
Sequence NewSequence();
/// A tween of `transform`'s local x position to `to` (in its parent's units).
FloatTween LocalMoveX(Transform* transform, float to, float duration);
/// A tween of any float reached through `getter` and `setter`.
FloatTween To(std::function<float()> getter, std::function<void(float)> setter, float to,
              float duration);
/// Runs one tween alone (a sequence of one step).
Sequence Play(FloatTween tween);
}  // namespace Tween

}  // namespace engine
