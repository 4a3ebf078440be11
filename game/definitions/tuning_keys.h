/// The battle's tuning keys in the preferences store, in one table: the type each is stored and
/// read as, the value it falls back to, the range the battle accepts, and the debug panel's own
/// narrower range, step and label. The tuning manager, the debug options, `--pref` and replays
/// all read this table, so a key cannot mean one thing in one place and another elsewhere.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <variant>

namespace engine {
class Prefs;
}

namespace HC {

/// How a tuning key is stored: a switch and an integer as int, a float as float.
enum class TuningType { Switch, Int, Float };

struct TuningKey {
    std::string_view key;
    TuningType type;
    float fallback;
    /// Values outside [min, max] are refused on input and fall back when read from the store:
    /// the bounds keep pool sizes and costs small enough that no arithmetic on them overflows.
    /// They are whole numbers, the same as a float and as a double, so that text is compared
    /// with them before it is rounded to the stored type.
    float min, max;
    /// The debug panel's range and step (none for a switch).
    std::optional<float> panelMin, panelMax, step;
    std::string_view label;

    bool isFloat() const { return type == TuningType::Float; }
    bool InRange(double value) const { return value >= min && value <= max; }
};

/// Every tuning key, in the order the tuning manager reads them.
std::span<const TuningKey> TuningKeys();
/// The tuning key named `key`; null for another key.
const TuningKey* FindTuningKey(std::string_view key);

/// The stored value of a switch or integer key; the fallback when none is stored, and also
/// (with one warning) for an integer stored outside the key's range. A switch is on when
/// nonzero, whatever the integer.
int ReadTuningInt(const engine::Prefs& prefs, const TuningKey& key);
/// The stored value of a float key; the fallback when none is stored, and also (with one
/// warning) for a value that is not finite or outside the key's range.
float ReadTuningFloat(const engine::Prefs& prefs, const TuningKey& key);

/// Parses `text` as the value of `key`: an integer for a switch (0 or 1) or an integer key, a
/// finite number for a float key, inside the key's range. Throws std::invalid_argument with one
/// line naming the key, what it wants and what it got.
std::variant<int, float> ParseTuningValue(const TuningKey& key, std::string_view text);

}  // namespace HC
