/// One entry of the debug options as a debug panel lists it: where it goes (category, sort
/// number), what it shows (display name, range, step, choices), where its value is kept, and
/// how to read, write or run it. The panel itself is the front end's; see DebugOptions.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace HyperCasualTemplate {

enum class DebugOptionKind {
    Action,  // a button: invoke
    Bool,    // a switch: DebugValue holds bool
    Int,     // a whole number: int32_t
    Float,   // a number: float
    Choice,  // one of `choices`: int32_t index
    Text,    // a text: std::string
};

using DebugValue = std::variant<bool, int32_t, float, std::string>;

struct DebugOption {
    std::string category;
    int sortNumber = 0;
    /// The option's name (the property of DebugOptions).
    std::string name;
    /// What the panel shows; the name when the option has no display name of its own.
    std::string displayName;
    DebugOptionKind kind = DebugOptionKind::Action;
    /// Range of Int and Float options; a set value is clamped into it.
    std::optional<float> min, max;
    /// Increment of Int and Float options; a set value is snapped to min + k * step.
    std::optional<float> step;
    /// Where the value lives: a preference key, or the owner of the value for the others
    /// ("ConfigData.Mode", "ThirdPartyManager.IsShowBanner"); empty for actions.
    std::string storageKey;
    /// Names of the values of a Choice option, by index.
    std::vector<std::string> choices;

    /// The current value (not for actions). Needs a current engine.
    std::function<DebugValue()> get;
    /// Converts, clamps and snaps `value`, then stores it (not for actions).
    std::function<void(const DebugValue&)> set;
    /// Runs the action (actions only).
    std::function<void()> invoke;
};

/// `value` clamped to [min, max] after snapping to min + k * step (each bound and the step
/// applying only when given).
float ClampToRangeAndStep(float value, std::optional<float> min, std::optional<float> max,
                          std::optional<float> step);

}  // namespace HyperCasualTemplate
