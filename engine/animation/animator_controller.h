/// An animation controller asset: states (clips with a length, a loop flag and events), a default
/// state and triggers. Parsed once, shared read-only by every Animator that uses it.
///
/// The JSON (assets/Animation/<name>.json):
///   {
///     "defaultState": "Idle",
///     "states": {
///       "Idle":   {"length": 1.0, "loop": true},
///       "Attack": {"length": 0.8, "loop": true,
///                  "events": [{"time": 0.4, "operation": "AttackAnimation"}]},
///       "Shot":   {"length": 0.5, "loop": false, "next": "Idle"},
///       "Defeat": {"length": 1.0, "loop": false,
///                  "events": [{"time": 1.0, "operation": "OnDestruction"}]}
///     },
///     "triggers": {
///       "Idle": "Idle",                                     valid from any state
///       "Attack": {"state": "Attack", "from": ["Idle", "Run"]}
///     }
///   }
/// `length` is in seconds (at least kMinClipLength), `loop` defaults to false, event times lie in
/// [0, length]; `next` (non-looping states only) is entered when the clip ends. A trigger without
/// `from` is valid from any state. Unknown keys are refused so that a misspelt key cannot pass.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// One animation event: at `time` seconds into its clip, `operation` is sent to the animator's
/// object.
struct AnimationEvent {
    /// Seconds into the clip, 0..length.
    double time = 0;
    /// The name passed to Component::OnAnimationEvent.
    std::string operation;
};

/// One state of a controller: a clip of `length` seconds.
struct AnimatorState {
    /// Unique within its controller.
    std::string name;
    /// Seconds of one run of the clip.
    double length = 1;
    /// Starts over at the end instead of holding the last frame.
    bool loop = false;
    /// Sorted by time; equal times keep their order in the file.
    std::vector<AnimationEvent> events;
    /// Index of the state entered when a non-looping clip ends; -1 = stay on the last frame.
    int next = -1;
};

/// A named trigger that switches to `state`.
struct AnimatorTrigger {
    /// Unique within its controller.
    std::string name;
    /// Index of the state it enters.
    int state = 0;
    /// States it is valid from (indices); empty = valid from any state.
    std::vector<int> from;
    /// True when the trigger applies while the animator is in this state.
    bool ValidFrom(int stateIndex) const;
};

/// A parsed controller; immutable apart from its warn-once bookkeeping.
class AnimatorController {
  public:
    /// The shortest clip a controller may hold, in seconds; it bounds the work of one frame.
    static constexpr double kMinClipLength = 1e-3;

    /// Parses a controller. `file` names the asset in error messages. Throws AssetError
    /// ("<file>: <JSON path>: <problem>") on a missing state, a bad type or an unknown key.
    static std::shared_ptr<const AnimatorController> Parse(const nlohmann::json& json,
                                                           std::string file);

    /// The asset the controller was parsed from, as given to Parse.
    const std::string& file() const { return _file; }
    /// Index of the state entered when an animator starts or is re-enabled.
    int defaultState() const { return _defaultState; }
    /// Every state, sorted by name.
    const std::vector<AnimatorState>& states() const { return _states; }
    /// Every trigger, sorted by name.
    const std::vector<AnimatorTrigger>& triggers() const { return _triggers; }
    /// Index of a state by name, -1 when absent.
    int FindState(std::string_view name) const;
    /// Index of a trigger by name, -1 when absent.
    int FindTrigger(std::string_view name) const;

    /// True the first time it is asked about `key` (warn-once bookkeeping shared by every
    /// animator of this controller; main thread only).
    bool FirstWarning(std::string_view key) const;

  private:
    std::string _file;
    int _defaultState = 0;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTrigger> _triggers;
    mutable std::set<std::string, std::less<>> _warned;

    friend class ControllerParser;
};

}  // namespace engine
