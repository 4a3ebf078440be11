#include "game/definitions/tuning_keys.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/from_chars.h"
#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "game/definitions/game_define.h"

namespace HC {

namespace {

namespace Key = GameDefine::PrefsKey;
using T = TuningType;

// The battle's bounds are wider than the panel's so that tests and balance runs can try small
// pools or dear units; their upper ends keep every product with them far inside an int.
constexpr std::array<TuningKey, 12> kKeys = {{
    {Key::SoliderMoveToCastleKey,
     T::Switch,
     0,
     0,
     1,
     {},
     {},
     {},
     "自軍の兵士が進軍の際に常に敵城へ向かう動きを行う"},
    {Key::CastleSpawnEnemyUnit, T::Switch, 0, 0, 1, {}, {}, {}, "敵城から敵ユニットが出現する"},
    {Key::BurningGenerateCost, T::Float, GameDefine::Burning::GenerateCost, 0, 100, 0, 10, 1,
     "火計の生成コスト DrawGaugeに対して[0.1% - 10%]"},
    {Key::BurningMaxGenerateCount,
     T::Int,
     GameDefine::Burning::MaxGenerateCount,
     0,
     100,
     5,
     100,
     {},
     "火計の生成最大数"},
    {Key::SoliderHp, T::Float, GameDefine::Solider::DefaultHp, 1, 100000, 10, 200, 10, "兵士のHP"},
    {Key::CanonAttack, T::Float, GameDefine::Canon::DefaultCanonAttack, 0, 100000, 10, 1080, 10,
     "大砲の攻撃力"},
    {Key::CanonHp, T::Float, GameDefine::Canon::DefaultCanonHp, 1, 100000, 100, 10300, 100,
     "大砲のHP"},
    {Key::EnemyCannonInstallation, T::Switch, 0, 0, 1, {}, {}, {}, "敵軍の大砲を設置"},
    {Key::MultipleColumnsSoliderGenerate,
     T::Switch,
     0,
     0,
     1,
     {},
     {},
     {},
     "３列での兵士を生成を行う"},
    // The effect pools are as large as this count per side, and the enemy's side is not held to
    // it: below 17 the bot's battles on stages 1-11 and creative stages 1-4 (seeds 1-3) run out
    // of hit effects ("not pool"; creative stage 1 does at 16).
    {Key::MaxBattleFieldCount, T::Int, GameDefine::Solider::DefaultMaxBattleFieldCount, 17, 500, 50,
     150, 10, "兵士を戦場に配置できる最大数"},
    {Key::SoliderGenearteCost, T::Int, GameDefine::Solider::DefaultGenerateCost, 0, 100, 0, 20, 1,
     "兵士の生成コスト"},
    {Key::EnemySoliderDelayOffenceSec, T::Float, 0, 0, 600, 0, 5, 0.1f,
     "敵兵士が遅れて攻め込んでくる秒数"},
}};

// Shared by the warning and the exception, so both show the battle's bounds and not the panel's;
// for SoliderHp that is 1 to 100000.
std::string RangeText(const TuningKey& key) {
    return fmt::format("from {} to {}", key.min, key.max);
}

void WarnOutOfRange(const TuningKey& key, const std::string& stored) {
    engine::Log::Warning(fmt::format("stored {} = {} is not {}; using {}", key.key, stored,
                                     RangeText(key), key.fallback));
}

void WarnOfOtherType(const TuningKey& key) {
    engine::Log::Warning(fmt::format("stored {} is not {}; using {}", key.key,
                                     key.isFloat() ? "a number" : "a whole number", key.fallback));
}

// Being noreturn, it lets ParseTuningValue carry on after a failed check without an else branch.
[[noreturn]] void Refuse(const TuningKey& key, std::string_view wants, std::string_view text) {
    throw std::invalid_argument(
        fmt::format("{} wants {} {}, got \"{}\"", key.key, wants, RangeText(key), text));
}

}  // namespace

std::span<const TuningKey> TuningKeys() {
    return kKeys;
}

// A linear search with exact, case-sensitive comparison. The pointer refers to the constant table,
// so it stays valid for the whole run and must not be freed.
const TuningKey* FindTuningKey(std::string_view key) {
    auto it =
        std::find_if(kKeys.begin(), kKeys.end(), [&](const TuningKey& t) { return t.key == key; });
    return it == kKeys.end() ? nullptr : &*it;
}

int ReadTuningInt(const engine::Prefs& prefs, const TuningKey& key) {
    const int fallback = static_cast<int>(key.fallback);
    if (!prefs.HasKey(key.key)) return fallback;
    // Only a stored int gives the same back for two different fallbacks.
    const int value = prefs.GetInt(key.key, std::numeric_limits<int>::min());
    if (value != prefs.GetInt(key.key, std::numeric_limits<int>::max())) {
        WarnOfOtherType(key);
        return fallback;
    }
    // A switch is on for any number but 0.
    if (key.type == TuningType::Switch || key.InRange(value)) return value;
    WarnOutOfRange(key, std::to_string(value));
    return fallback;
}

float ReadTuningFloat(const engine::Prefs& prefs, const TuningKey& key) {
    if (!prefs.HasKey(key.key)) return key.fallback;
    const float value = prefs.GetFloat(key.key, 0.0f);
    if (value != prefs.GetFloat(key.key, 1.0f)) {
        WarnOfOtherType(key);
        return key.fallback;
    }
    if (std::isfinite(value) && key.InRange(value)) return value;
    WarnOutOfRange(key, fmt::format("{}", value));
    return key.fallback;
}

std::variant<int, float> ParseTuningValue(const TuningKey& key, std::string_view text) {
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    if (key.isFloat()) {
        // The text is compared with the bounds before it is rounded to a float, so that a value
        // just past a bound (0.99999999 rounds to 1) is refused as written.
        double value = 0;
        auto [ptr, ec] = engine::FromChars(begin, end, value);
        if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value) ||
            !key.InRange(value))
            Refuse(key, "a number", text);
        return static_cast<float>(value);
    }
    long long value = 0;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (text.empty() || ec != std::errc() || ptr != end || !key.InRange(static_cast<double>(value)))
        Refuse(key, "an integer", text);
    return static_cast<int>(value);
}

}  // namespace HC
