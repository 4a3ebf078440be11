/*
 * Turns a controller's JSON into a graph of states and triggers linked by index, and answers name
 * lookups on it. Parse hands the JSON to a short-lived ControllerParser, which collects the state
 * names first, then fills in each state, the default state and last the triggers. State names in
 * the file become positions in the state list, so that list must not be reordered once the first
 * reference is resolved. A problem leaves by exception, so the caller gets a complete controller
 * or none.
 */
#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/core/json_reader.h"

namespace engine {

// With `from` = {0, 2}, state 2 passes and state 1 does not.
bool AnimatorTrigger::ValidFrom(int stateIndex) const {
    return from.empty() || std::find(from.begin(), from.end(), stateIndex) != from.end();
}

// The match is exact and case-sensitive. The result indexes states(); while parsing, StateRef
// turns the -1 into an error.
int AnimatorController::FindState(std::string_view name) const {
    for (size_t i = 0; i < _states.size(); ++i)
        if (_states[i].name == name) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindTrigger(std::string_view name) const {
    for (size_t i = 0; i < _triggers.size(); ++i)
        if (_triggers[i].name == name) return static_cast<int>(i);
    return -1;
}

// emplace inserts only a key that is not there yet and reports whether it did, so one call both
// asks and remembers. The set is mutable because animators hold the controller as const.
bool AnimatorController::FirstWarning(std::string_view key) const {
    return _warned.emplace(key).second;
}

// Reads the JSON strictly: every problem names the file and the JSON pointer of the bad value.
class ControllerParser {
  public:
    explicit ControllerParser(std::string file) : _file(std::move(file)) {}

    std::shared_ptr<const AnimatorController> Run(const nlohmann::json& json) {
        const JsonReader root(json, _file);
        auto c = std::make_shared<AnimatorController>();
        c->_file = _file;
        root.ExpectObject();
        AllowKeys(root, {"defaultState", "states", "triggers"});

        const JsonReader states = root["states"];
        states.ExpectObject();
        if (states.json().empty()) states.Fail("a controller needs at least one state");
        // First pass: names, so that "next" and "from" may refer to any state.
        for (const auto& [name, value] : states.json().items()) {
            if (name.empty()) states.Fail("a state needs a name");
            AnimatorState s;
            s.name = name;
            c->_states.push_back(std::move(s));
        }
        // The list has its final size by now, so the reference `s` stays valid and a `next` can
        // name a state that is filled in later.
        for (auto& s : c->_states) ReadState(*c, s, states[s.name]);

        c->_defaultState = StateRef(*c, root["defaultState"]);

        if (root.json().contains("triggers")) {
            const JsonReader triggers = root["triggers"];
            triggers.ExpectObject();
            for (const auto& [name, value] : triggers.json().items()) {
                if (name.empty()) triggers.Fail("a trigger needs a name");
                ReadTrigger(*c, name, triggers[name]);
            }
        }
        return c;
    }

  private:
    // Callers check for an object first, because items() would also walk an array, with its
    // indices as keys.
    static void AllowKeys(const JsonReader& j, std::initializer_list<std::string_view> keys) {
        for (const auto& [key, value] : j.json().items())
            if (std::find(keys.begin(), keys.end(), key) == keys.end()) j.Fail(key, "unknown key");
    }
    static int StateRef(const AnimatorController& c, const JsonReader& j) {
        if (!j.json().is_string()) j.Fail("expected a state name");
        const std::string name = j.String();
        int index = c.FindState(name);
        if (index < 0) j.Fail("no state named \"" + name + "\"");
        return index;
    }

    void ReadState(const AnimatorController& c, AnimatorState& s, const JsonReader& j) const {
        j.ExpectObject();
        AllowKeys(j, {"length", "loop", "events", "next"});
        const JsonReader length = j["length"];
        if (!length.json().is_number()) length.Fail("expected a number of seconds");
        // The lower bound is negative so that 0 or -1 can reach the check below and get its
        // clearer message. That check is negated so that NaN would fail it too.
        s.length = length.Double(-kMaxClipSeconds, kMaxClipSeconds);
        if (!(s.length >= AnimatorController::kMinClipLength))
            length.Fail("a clip lasts at least 0.001 s");
        s.loop = j.Bool("loop", s.loop);
        if (j.json().contains("next")) {
            // Relies on `loop` having been read just above.
            if (s.loop) j.Fail("next", "a looping state never ends, so it has no next state");
            s.next = StateRef(c, j["next"]);
        }
        if (j.json().contains("events")) {
            const JsonReader events = j["events"];
            const size_t n = events.ArraySize();
            // ReadEvent compares each time with s.length, so the length must be set before the
            // events are read.
            for (size_t i = 0; i < n; ++i) s.events.push_back(ReadEvent(s, events[i]));
            // Times 0.4, 0.1, 0.4 become 0.1, 0.4, 0.4, with the two events at 0.4 still in file
            // order.
            std::stable_sort(
                s.events.begin(), s.events.end(),
                [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        }
    }

    static AnimationEvent ReadEvent(const AnimatorState& s, const JsonReader& j) {
        j.ExpectObject();
        AllowKeys(j, {"time", "operation"});
        AnimationEvent e;
        const JsonReader time = j["time"];
        if (!time.json().is_number()) time.Fail("expected a number of seconds");
        e.time = time.Double(-kMaxClipSeconds, kMaxClipSeconds);
        // Both ends count: in a clip of 1.0 s, events at 0 and at 1.0 are accepted and one at 1.01
        // is refused.
        if (!(e.time >= 0 && e.time <= s.length))
            time.Fail("an event lies within its clip (0 to length)");
        const JsonReader op = j["operation"];
        if (!op.json().is_string() || op.String().empty()) op.Fail("expected an operation name");
        e.operation = op.String();
        return e;
    }

    static void ReadTrigger(AnimatorController& c, const std::string& name, const JsonReader& j) {
        AnimatorTrigger t;
        t.name = name;
        // The short form, "Idle": "Idle", leaves `from` empty.
        if (j.json().is_string()) {
            t.state = StateRef(c, j);
        } else {
            j.ExpectObject();
            AllowKeys(j, {"state", "from"});
            t.state = StateRef(c, j["state"]);
            if (j.json().contains("from")) {
                const JsonReader from = j["from"];
                // An empty array is refused because an empty `from` means any state: a list that
                // names nothing would otherwise allow everything.
                if (!from.json().is_array() || from.json().empty())
                    from.Fail("expected a non-empty array of state names");
                const size_t n = from.ArraySize();
                for (size_t i = 0; i < n; ++i) t.from.push_back(StateRef(c, from[i]));
            }
        }
        c._triggers.push_back(std::move(t));
    }

    // An hour: longer clips are a mistake, and time sums stay exact far beyond it.
    static constexpr double kMaxClipSeconds = 3600;

    std::string _file;
};

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const nlohmann::json& json,
                                                                    std::string file) {
    return ControllerParser(std::move(file)).Run(json);
}

}  // namespace engine
