/*
 * Plays a controller's states as a small state machine driven by time. SetTrigger only queues a
 * trigger; the next Advance with positive time applies the queue, then walks the clip, firing the
 * events it passes and moving to the next state or loop at each clip end. EnterState is the one
 * place that starts a state, and it raises _entries so that FireEvents notices when an event's
 * receiver has changed the state under it.
 */
#include "engine/animation/animator.h"

#include <algorithm>

#include "engine/animation/animation_system.h"
#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"

namespace engine {

INKFRONT_REGISTER_COMPONENT(Animator);

namespace {
// A clip end per loop is cheap, but a huge speed on a tiny clip must not stall the frame; time
// beyond this many clip ends in one advance is dropped.
constexpr int kMaxClipEndsPerAdvance = 1000;
}  // namespace

void Animator::Configure(Settings& settings) {
    if (settings.Has("controller")) {
        std::string path = settings.String("controller");
        try {
            controller(path);
        } catch (const AssetError& e) {
            // Reports a bad asset as a failure of this setting, so the message points to where the
            // path was given.
            settings.Fail("controller", e.what());
        }
    }
    speed(settings.Float("speed", 1));
}

void Animator::controller(std::string_view assetPath) {
    controller(engine().GetSystem<AnimationSystem>().LoadController(assetPath));
}

void Animator::controller(std::shared_ptr<const AnimatorController> controller) {
    _controller = std::move(controller);
    // Pending triggers are indexes into the old controller and would mean something else in the
    // new one.
    _pendingTriggers.clear();
    // Each trigger is pending at most once: room for all of them, so setting one never allocates.
    if (_controller) _pendingTriggers.reserve(_controller->triggers().size());
    _state = -1;
    if (_controller) EnterState(_controller->defaultState());
}

void Animator::Awake() {
    engine().GetSystem<AnimationSystem>().Register(this);
    _registered = true;
}

void Animator::OnEnable() {
    if (auto* system = _registered ? engine().FindSystem<AnimationSystem>() : nullptr)
        system->Live(this, true);
    // The first enable leaves the state alone, so a Play made before it survives. Each later
    // enable starts again from the default state.
    if (_enabledBefore && _controller) EnterState(_controller->defaultState());
    _enabledBefore = true;
}

void Animator::OnDisable() {
    if (auto* system = _registered ? engine().FindSystem<AnimationSystem>() : nullptr)
        system->Live(this, false);
}

void Animator::OnDestroy() {
    if (!_registered) return;
    // The system holds a raw pointer, which must be gone before this object is.
    if (auto* system = engine().FindSystem<AnimationSystem>()) system->Unregister(this);
    _registered = false;
}

void Animator::SetTrigger(std::string_view name) {
    if (!_controller) {
        if (!_warnedNoController)
            Log::Warning("Animator on \"" + gameObject()->name() + "\" has no controller");
        _warnedNoController = true;
        return;
    }
    int index = _controller->FindTrigger(name);
    if (index < 0) {
        Warn("trigger:" + std::string(name), "Animator on \"" + gameObject()->name() +
                                                 "\": no trigger \"" + std::string(name) +
                                                 "\" in " + _controller->file());
        return;
    }
    if (std::find(_pendingTriggers.begin(), _pendingTriggers.end(), index) ==
        _pendingTriggers.end())
        _pendingTriggers.push_back(index);
}

void Animator::ResetTrigger(std::string_view name) {
    if (!_controller) return;
    // An unknown name gives a negative index, which is never queued, so nothing is erased.
    std::erase(_pendingTriggers, _controller->FindTrigger(name));
}

void Animator::Play(std::string_view stateName) {
    if (!_controller) {
        if (!_warnedNoController)
            Log::Warning("Animator on \"" + gameObject()->name() + "\" has no controller");
        _warnedNoController = true;
        return;
    }
    int index = _controller->FindState(stateName);
    if (index < 0) {
        Warn("state:" + std::string(stateName), "Animator on \"" + gameObject()->name() +
                                                    "\": no state \"" + std::string(stateName) +
                                                    "\" in " + _controller->file());
        return;
    }
    // Takes effect at once, unlike a trigger, and restarts the state even if it is already
    // playing. Queued triggers stay queued.
    EnterState(index);
}

const std::string& Animator::currentStateName() const {
    static const std::string none;
    return _controller && _state >= 0 ? _controller->states()[_state].name : none;
}

bool Animator::IsInState(std::string_view stateName) const {
    return _controller && _state >= 0 && currentStateName() == stateName;
}

float Animator::normalizedTime() const {
    if (!_controller || _state < 0) return 0;
    double t = _time / _controller->states()[_state].length;
    return static_cast<float>(std::clamp(t, 0.0, 1.0));
}

void Animator::EnterState(int index) {
    _state = index;
    _time = 0;
    // Marks that events at time 0 are still due, since FireEvents otherwise leaves out the start
    // of its span.
    _fresh = true;
    _completedLoops = 0;
    ++_entries;
}

void Animator::ApplyTriggers() {
    for (int t : _pendingTriggers) {
        const AnimatorTrigger& trigger = _controller->triggers()[t];
        // Checked against the state the previous trigger led to, so several triggers can chain in
        // one frame in the order they were set. Those that do not fit are dropped with the rest.
        if (trigger.ValidFrom(_state)) EnterState(trigger.state);
    }
    _pendingTriggers.clear();
}

void Animator::Advance(float deltaTime) {
    if (!_controller || _state < 0) return;
    double remaining = static_cast<double>(deltaTime) * _speed;
    // Written this way so that NaN also stops here. With a zero or negative speed the triggers
    // stay queued.
    if (!(remaining > 0)) return;
    ApplyTriggers();
    for (int clipEnds = 0; remaining > 0 && clipEnds < kMaxClipEndsPerAdvance; ++clipEnds) {
        const AnimatorState& s = _controller->states()[_state];
        const double start = _time;
        const bool includeStart = _fresh;
        _fresh = false;
        const double end = start + remaining;
        if (end < s.length) {
            if (FireEvents(start, includeStart, end)) _time = end;
            return;
        }
        // Carries the time past the clip's end into the next round. A loop of length 1 at 0.9,
        // advanced by 0.25, fires events up to 1 and then runs 0.15 into the next loop.
        remaining = end - s.length;
        // A receiver changed the state or disabled the animator, so the rest of this frame's time
        // is dropped and _time is left as it is.
        if (!FireEvents(start, includeStart, s.length)) return;
        if (s.loop) {
            ++_completedLoops;
            _time = 0;
            _fresh = true;
            continue;
        }
        _time = s.length;
        _completedLoops = 1;
        // Rests on the clip's end. Later calls start there with _fresh false, so events at the end
        // do not fire twice.
        if (s.next < 0) return;
        EnterState(s.next);
    }
}

bool Animator::FireEvents(double from, bool includeFrom, double to) {
    const unsigned entry = _entries;
    for (const AnimationEvent& e : _controller->states()[_state].events) {
        // Relies on the events being sorted by time. The span excludes its start and includes its
        // end: an event at 0.5 fires when an advance stops at 0.5 and is skipped when the next one
        // begins there.
        if (e.time > to) break;
        if (e.time < from || (e.time == from && !includeFrom)) continue;
        // Set before the call so that a receiver reading normalizedTime sees the event's own
        // moment.
        _time = e.time;
        SendEvent(e.operation);
        // Comparing entries rather than states also catches a receiver that restarts the same
        // state.
        if (_entries != entry || !isActiveAndEnabled()) return false;
    }
    return true;
}

void Animator::SendEvent(const std::string& operation) {
    bool handled = false;
    // The components there when the event fires, walked in place: receivers added meanwhile
    // wait for the next event, and nothing is allocated per event. (Destroyed components
    // leave the list in the same end-of-frame pass that marks them, so none is met here.)
    const auto& components = gameObject()->components();
    for (size_t i = 0, n = components.size(); i < n && i < components.size(); ++i) {
        Component* c = components[i].get();
        // Guarded one by one, and a receiver that handles the event does not keep it from the
        // others.
        engine().Guard([&] {
            if (c->OnAnimationEvent(operation)) handled = true;
        });
    }
    if (!handled)
        Warn("event:" + operation, "Animator on \"" + gameObject()->name() +
                                       "\": animation event \"" + operation + "\" has no receiver");
}

void Animator::Warn(const std::string& key, const std::string& message) const {
    // The controller keeps the record of keys, so animators sharing it log a given problem once
    // between them.
    if (_controller->FirstWarning(key)) Log::Warning(message);
}

}  // namespace engine
