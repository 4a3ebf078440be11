/*
 * Plays float tweens one after another on a state that handles reach through weak pointers.
 * TweenSystem calls Advance for playing sequences; Advance walks the steps, Apply writes their
 * values and Rewind puts the start values back. Killing only sets a flag, and the state leaves the
 * system's list at the end of a late-work pass.
 */
#include "engine/tween/sequence.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/reactive/subscription.h"
#include "engine/tween/sequence_state.h"
#include "engine/tween/tween_system.h"

namespace engine {

// --- the state --------------------------------------------------------------------------------

namespace detail {

namespace {
// Frame times are floats; a step that ends within this of the play position counts as ended,
// so that 18 frames of 1/60 s end a 0.3 s step.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// Writes the exact end value at t >= 1, free of rounding from the ease; intervals have no setter
// and write nothing.
void SequenceState::Apply(SequenceStep& step, float t) {
    if (!step.tween.setter) return;
    const FloatTween& tw = step.tween;
    step.tween.setter(t >= 1 ? tw.to : step.from + (tw.to - step.from) * EaseValue(tw.ease, t));
}

void SequenceState::Advance(double dt) {
    if (killed || complete) return;
    position += dt;
    for (;;) {
        while (index < steps.size()) {
            SequenceStep& s = steps[index];
            if (!s.started) {
                s.started = true;
                // Read once only: started survives loops and Rewind, so a tween first begun at 3
                // begins at 3 in later loops too.
                if (s.tween.getter) s.from = s.tween.getter();
            }
            double local = position - s.start;
            // A zero-length step ends here, which keeps the division below from getting a zero
            // duration.
            if (local + kTimeEpsilon >= s.tween.duration) {
                Apply(s, 1);
                ++index;
                // Time left over flows into the next step: with two 0.2 s steps, a first frame of
                // 0.3 s ends one and brings the other to half.
                continue;
            }
            Apply(s, static_cast<float>(local / s.tween.duration));
            return;
        }
        ++completedLoops;
        if (loops >= 0 && completedLoops >= loops) {
            // Set before the callback, so that a Restart inside it can clear the flag and escape
            // the auto-kill below.
            complete = true;
            position = duration;
            if (onComplete) onComplete();
            // The callback may have restarted the sequence.
            if (complete && autoKill) killed = true;
            return;
        }
        // The overshoot carries into the next loop: at 1.25 s in a 1 s loop, play goes on from
        // 0.25 s.
        position -= duration;
        index = 0;
        // An endless loop of no length runs once per frame.
        if (duration <= 0 || position < 0) {
            // The epsilon can end a loop slightly early and leave a tiny negative position, which
            // is raised to 0.
            position = std::max(position, 0.0);
            return;
        }
    }
}

void SequenceState::Rewind() {
    // Runs backwards so that, where steps share a value, the earliest start value is written last:
    // after 0 to 5 and 5 to 2, it writes 5, then 0.
    for (size_t i = steps.size(); i-- > 0;)
        if (steps[i].started) Apply(steps[i], 0);
    position = 0;
    index = 0;
    completedLoops = 0;
    complete = false;
}

}  // namespace detail

// --- the handle -------------------------------------------------------------------------------

Sequence& Sequence::Append(FloatTween tween) {
    auto s = _state.lock();
    if (!s || s->killed) return *this;
    SceneObject* target = tween.target;
    detail::SequenceStep step;
    step.start = s->duration;
    step.tween = std::move(tween);
    // Clamped before it is added to the total, so that a negative duration cannot make later steps
    // start earlier.
    step.tween.duration = std::max(0.0f, step.tween.duration);
    s->duration += step.tween.duration;
    s->steps.push_back(std::move(step));
    if (target) SetLink(target);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    FloatTween pause;
    pause.duration = seconds;
    return Append(std::move(pause));
}

Sequence& Sequence::SetLoops(int loops) {
    // Any negative count means endless; 0 plays once, like 1, because the count is tested after a
    // pass.
    if (auto s = _state.lock()) s->loops = loops < 0 ? -1 : loops;
    return *this;
}

Sequence& Sequence::SetLink(SceneObject* object) {
    auto s = _state.lock();
    if (!s || s->killed || !object) return *this;
    // Several tweens often share a target, and one link per object is enough.
    if (std::find(s->links.begin(), s->links.end(), object) != s->links.end()) return *this;
    s->links.push_back(object);
    // The link holds the state weakly, so that a long-lived object does not keep a finished
    // sequence in memory.
    std::weak_ptr<detail::SequenceState> weak = s;
    Subscription link([weak] {
        if (auto st = weak.lock()) st->killed = true;
    });
    link.AddTo(object);
    return *this;
}

Sequence& Sequence::SetAutoKill(bool autoKill) {
    if (auto s = _state.lock()) s->autoKill = autoKill;
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    if (auto s = _state.lock()) s->onComplete = std::move(callback);
    return *this;
}

void Sequence::Play() {
    // On a completed sequence this has no visible effect, since Advance returns at once; Restart
    // clears the completion.
    if (auto s = _state.lock()) s->playing = true;
}

void Sequence::Pause() {
    if (auto s = _state.lock()) s->playing = false;
}

void Sequence::Restart() {
    auto s = _state.lock();
    if (!s || s->killed) return;
    s->Rewind();
    s->playing = true;
}

void Sequence::Goto(float seconds) {
    auto s = _state.lock();
    if (!s || s->killed) return;
    s->Rewind();
    // Works while paused, because Advance does not look at playing. Reaching the end of the last
    // loop runs onComplete and, with auto-kill, kills the sequence.
    s->Advance(std::max(0.0f, seconds));
}

void Sequence::Kill() {
    if (auto s = _state.lock()) s->killed = true;
}

bool Sequence::IsActive() const {
    auto s = _state.lock();
    return s && !s->killed;
}

bool Sequence::IsPlaying() const {
    auto s = _state.lock();
    return s && !s->killed && s->playing && !s->complete;
}

bool Sequence::IsComplete() const {
    auto s = _state.lock();
    return s && s->complete;
}

float Sequence::Elapsed() const {
    auto s = _state.lock();
    return s ? static_cast<float>(s->position) : 0.0f;
}

int Sequence::CompletedLoops() const {
    auto s = _state.lock();
    return s ? s->completedLoops : 0;
}

float Sequence::Duration() const {
    auto s = _state.lock();
    return s ? static_cast<float>(s->duration) : 0.0f;
}

// --- makers -----------------------------------------------------------------------------------

namespace Tween {

Sequence NewSequence() {
    return Engine::Current().GetSystem<TweenSystem>().CreateSequence();
}

FloatTween LocalMoveX(Transform* transform, float to, float duration) {
    FloatTween t;
    t.getter = [transform] { return transform->localPosition().x; };
    t.setter = [transform](float x) {
        // Reads the position afresh for each write, so changes made to y and z meanwhile are kept.
        Vector3 p = transform->localPosition();
        p.x = x;
        transform->localPosition(p);
    };
    t.to = to;
    t.duration = duration;
    // Lets Append link the sequence to this object; the lambdas above hold a bare Transform
    // pointer and must not run after its destruction.
    t.target = transform->gameObject();
    return t;
}

FloatTween To(std::function<float()> getter, std::function<void(float)> setter, float to,
              float duration) {
    // The target stays null, so Append adds no link; if the functions reach into an object, call
    // SetLink with it.
    FloatTween t;
    t.getter = std::move(getter);
    t.setter = std::move(setter);
    t.to = to;
    t.duration = duration;
    return t;
}

Sequence Play(FloatTween tween) {
    Sequence s = NewSequence();
    s.Append(std::move(tween));
    return s;
}

}  // namespace Tween

}  // namespace engine
