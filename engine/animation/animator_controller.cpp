#include "engine/animation/animator_controller.h"

#include <algorithm>

#include "engine/core/errors.h"

namespace engine {

bool AnimatorTrigger::ValidFrom(int stateIndex) const {
    return from.empty() || std::find(from.begin(), from.end(), stateIndex) != from.end();
}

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

bool AnimatorController::FirstWarning(std::string_view key) const {
    return _warned.emplace(key).second;
}

// Reads the JSON strictly: every problem names the file and the JSON pointer of the bad value.
class ControllerParser {
  public:
    explicit ControllerParser(std::string file) : _file(std::move(file)) {}

    std::shared_ptr<const AnimatorController> Run(const nlohmann::json& root) {
        auto c = std::make_shared<AnimatorController>();
        c->_file = _file;
        ExpectObject(root, "");
        AllowKeys(root, "", {"defaultState", "states", "triggers"});

        const auto& states = Require(root, "", "states");
        ExpectObject(states, "/states");
        if (states.empty()) Fail("/states", "a controller needs at least one state");
        // First pass: names, so that "next" and "from" may refer to any state.
        for (const auto& [name, value] : states.items()) {
            if (name.empty()) Fail("/states", "a state needs a name");
            AnimatorState s;
            s.name = name;
            c->_states.push_back(std::move(s));
        }
        for (auto& s : c->_states) ReadState(*c, s, states.at(s.name));

        const auto& def = Require(root, "", "defaultState");
        c->_defaultState = StateRef(*c, def, "/defaultState");

        if (auto it = root.find("triggers"); it != root.end()) {
            ExpectObject(*it, "/triggers");
            for (const auto& [name, value] : it->items()) ReadTrigger(*c, name, value);
        }
        return c;
    }

  private:
    [[noreturn]] void Fail(const std::string& path, std::string_view message) const {
        throw AssetError(_file + ": " + (path.empty() ? "/" : path) + ": " + std::string(message));
    }

    // JSON pointer escaping of one key ("~" -> "~0", "/" -> "~1").
    static std::string Escape(std::string_view key) {
        std::string out;
        for (char ch : key) {
            if (ch == '~')
                out += "~0";
            else if (ch == '/')
                out += "~1";
            else
                out += ch;
        }
        return out;
    }
    static std::string Child(const std::string& path, std::string_view key) {
        return path + "/" + Escape(key);
    }

    void ExpectObject(const nlohmann::json& j, const std::string& path) const {
        if (!j.is_object()) Fail(path, "expected an object");
    }
    void AllowKeys(const nlohmann::json& j, const std::string& path,
                   std::initializer_list<std::string_view> keys) const {
        for (const auto& [key, value] : j.items())
            if (std::find(keys.begin(), keys.end(), key) == keys.end())
                Fail(Child(path, key), "unknown key");
    }
    const nlohmann::json& Require(const nlohmann::json& j, const std::string& path,
                                  std::string_view key) const {
        auto it = j.find(key);
        if (it == j.end()) Fail(Child(path, key), "missing");
        return *it;
    }
    int StateRef(const AnimatorController& c, const nlohmann::json& j,
                 const std::string& path) const {
        if (!j.is_string()) Fail(path, "expected a state name");
        int index = c.FindState(j.get<std::string>());
        if (index < 0) Fail(path, "no state named \"" + j.get<std::string>() + "\"");
        return index;
    }

    void ReadState(const AnimatorController& c, AnimatorState& s, const nlohmann::json& j) const {
        const std::string path = Child("/states", s.name);
        ExpectObject(j, path);
        AllowKeys(j, path, {"length", "loop", "events", "next"});
        const auto& length = Require(j, path, "length");
        if (!length.is_number()) Fail(path + "/length", "expected a number of seconds");
        s.length = length.get<double>();
        if (!(s.length >= AnimatorController::kMinClipLength))
            Fail(path + "/length", "a clip lasts at least 0.001 s");
        if (auto it = j.find("loop"); it != j.end()) {
            if (!it->is_boolean()) Fail(path + "/loop", "expected true or false");
            s.loop = it->get<bool>();
        }
        if (auto it = j.find("next"); it != j.end()) {
            if (s.loop) Fail(path + "/next", "a looping state never ends, so it has no next state");
            s.next = StateRef(c, *it, path + "/next");
        }
        if (auto it = j.find("events"); it != j.end()) {
            if (!it->is_array()) Fail(path + "/events", "expected an array");
            for (size_t i = 0; i < it->size(); ++i)
                s.events.push_back(ReadEvent(s, (*it)[i], path + "/events/" + std::to_string(i)));
            std::stable_sort(
                s.events.begin(), s.events.end(),
                [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
        }
    }

    AnimationEvent ReadEvent(const AnimatorState& s, const nlohmann::json& j,
                             const std::string& path) const {
        ExpectObject(j, path);
        AllowKeys(j, path, {"time", "operation"});
        AnimationEvent e;
        const auto& time = Require(j, path, "time");
        if (!time.is_number()) Fail(path + "/time", "expected a number of seconds");
        e.time = time.get<double>();
        if (!(e.time >= 0 && e.time <= s.length))
            Fail(path + "/time", "an event lies within its clip (0 to length)");
        const auto& op = Require(j, path, "operation");
        if (!op.is_string() || op.get<std::string>().empty())
            Fail(path + "/operation", "expected an operation name");
        e.operation = op.get<std::string>();
        return e;
    }

    void ReadTrigger(AnimatorController& c, const std::string& name,
                     const nlohmann::json& j) const {
        const std::string path = Child("/triggers", name);
        if (name.empty()) Fail("/triggers", "a trigger needs a name");
        AnimatorTrigger t;
        t.name = name;
        if (j.is_string()) {
            t.state = StateRef(c, j, path);
        } else {
            ExpectObject(j, path);
            AllowKeys(j, path, {"state", "from"});
            t.state = StateRef(c, Require(j, path, "state"), path + "/state");
            if (auto it = j.find("from"); it != j.end()) {
                if (!it->is_array() || it->empty())
                    Fail(path + "/from", "expected a non-empty array of state names");
                for (size_t i = 0; i < it->size(); ++i)
                    t.from.push_back(StateRef(c, (*it)[i], path + "/from/" + std::to_string(i)));
            }
        }
        c._triggers.push_back(std::move(t));
    }

    std::string _file;
};

std::shared_ptr<const AnimatorController> AnimatorController::Parse(const nlohmann::json& json,
                                                                    std::string file) {
    return ControllerParser(std::move(file)).Run(json);
}

}  // namespace engine
