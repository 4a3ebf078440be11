/// The Animator component: plays the states of a controller asset, switches state by trigger
/// name and sends the clips' animation events to the components of its object.
///
/// Timing. The AnimationSystem advances every active, enabled animator in the animation slot of
/// the frame by the scaled frame time × `speed`. A frame covers the clip time (t0, t1]; the first
/// frame after a state is entered covers [0, t1], so an event at 0 fires too. An event fires once
/// each time its time is crossed, on every loop of a looping clip. While the step is 0 (time
/// scale 0, speed 0) the animator stands still: no time passes, no trigger applies, no event fires.
///
/// Events. Each event calls OnAnimationEvent(operation) on every component of the animator's
/// object (disabled ones included), in component order, each call guarded like any callback.
/// An event that nobody handles is warned about once per controller and operation. When a
/// handler deactivates the object, disables the animator or calls Play, the rest of that frame's
/// clip time is dropped.
///
/// Re-enabling. Like a freshly started animator, an animator whose object is re-activated (or
/// which is re-enabled) starts again in the default state; triggers set meanwhile are kept.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/object.h"

namespace engine {

/// Plays a controller's states on one object (see the file comment for timing and events).
class Animator : public Component {
    INKFRONT_COMPONENT(Animator)

    /// Settings: "controller" (asset path, e.g. "Animation/Soldier.json"), "speed" (default 1).
    void Configure(Settings& settings) override;

    /// Loads (once per engine) and uses the controller at `assetPath` below assets/; enters its
    /// default state. Throws AssetError naming the file and JSON path of a bad asset.
    void controller(std::string_view assetPath);
    /// Uses an already parsed controller (shared); null removes it. Enters its default state.
    void controller(std::shared_ptr<const AnimatorController> controller);
    /// The controller in use; null when none was given.
    const AnimatorController* controller() const { return _controller.get(); }

    /// Switches to the trigger's state at the animator's next advance, re-entering the state
    /// from its start even when it is the current one. Triggers set before one advance apply in
    /// the order they were set, each checked against the state reached so far; one that is not
    /// valid from that state is dropped. An unknown trigger is ignored with one warning per
    /// controller and trigger name.
    void SetTrigger(std::string_view name);
    /// Withdraws a trigger set since the last advance.
    void ResetTrigger(std::string_view name);
    /// Enters a state now, from its start (its events at 0 fire on the next advance). An
    /// unknown state is ignored with one warning per controller and name.
    void Play(std::string_view stateName);

    /// Multiplies the frame time; negative values count as 0.
    float speed() const { return _speed; }
    void speed(float value) { _speed = value < 0 ? 0 : value; }

    /// Name of the current state; empty without a controller.
    const std::string& currentStateName() const;
    /// True when the current state has this name.
    bool IsInState(std::string_view stateName) const;
    /// Seconds into the current clip (within the current loop).
    double stateTime() const { return _time; }
    /// Progress through the current clip, 0..1: within the current loop for a looping clip
    /// (returns to 0 at each loop), held at 1 once a non-looping clip has ended.
    float normalizedTime() const;
    /// Loops completed since the state was entered; a non-looping clip counts 1 once it ended.
    int completedLoops() const { return _completedLoops; }

    /// Advances by `deltaTime` seconds × speed. Called by the AnimationSystem each frame; tests
    /// and tools may call it directly.
    void Advance(float deltaTime);

  protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class AnimationSystem;
    void EnterState(int index);
    void ApplyTriggers();
    /// Fires the events of the current state with times in the range; false when the advance
    /// must stop (object deactivated, animator disabled, state changed by a handler).
    bool FireEvents(double from, bool includeFrom, double to);
    void SendEvent(const std::string& operation);
    void Warn(const std::string& key, const std::string& message) const;

    std::shared_ptr<const AnimatorController> _controller;
    int _state = -1;
    double _time = 0;
    bool _fresh = true;  // no clip time passed since the state was entered
    int _completedLoops = 0;
    unsigned _entries = 0;  // counts state entries, to notice Play from an event handler
    float _speed = 1;
    std::vector<int> _pendingTriggers;
    bool _registered = false;
    size_t _slot = 0;  // its place in the AnimationSystem's list while registered
    bool _enabledBefore = false;
    bool _warnedNoController = false;
};

}  // namespace engine
