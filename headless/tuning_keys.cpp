/*
 * Holds the tuning keys in a compile-time table and offers it whole, as a span, or one row at a
 * time by a linear search for the exact name. Both refer to the table itself, not to copies.
 */
#include "headless/tuning_keys.h"

#include <algorithm>
#include <array>

#include "game/definitions/game_define.h"

namespace inkfront::headless {

namespace {

namespace Key = HC::GameDefine::PrefsKey;
namespace Define = HC::GameDefine;

// As TuningOptionManager::Init reads them.
constexpr std::array<TuningKey, 12> kKeys = {{
    {Key::SoliderMoveToCastleKey, false, 0},
    {Key::CastleSpawnEnemyUnit, false, 0},
    {Key::BurningGenerateCost, true, Define::Burning::GenerateCost},
    {Key::BurningMaxGenerateCount, false, Define::Burning::MaxGenerateCount},
    {Key::SoliderHp, true, Define::Solider::DefaultHp},
    {Key::CanonAttack, true, Define::Canon::DefaultCanonAttack},
    {Key::CanonHp, true, Define::Canon::DefaultCanonHp},
    {Key::EnemyCannonInstallation, false, 0},
    {Key::MultipleColumnsSoliderGenerate, false, 0},
    {Key::MaxBattleFieldCount, false, Define::Solider::DefaultMaxBattleFieldCount},
    {Key::SoliderGenearteCost, false, Define::Solider::DefaultGenerateCost},
    {Key::EnemySoliderDelayOffenceSec, true, 0},
}};

}  // namespace

// The table has static storage, so the span stays valid for the whole run.
std::span<const TuningKey> TuningKeys() {
    return kKeys;
}

const TuningKey* FindTuningKey(std::string_view key) {
    auto it =
        std::find_if(kKeys.begin(), kKeys.end(), [&](const TuningKey& t) { return t.key == key; });
    // Points at the row inside the table; a miss is null, so test it before reading the type or
    // fallback.
    return it == kKeys.end() ? nullptr : &*it;
}

}  // namespace inkfront::headless
