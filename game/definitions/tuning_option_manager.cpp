/*
 * Takes a snapshot of the battle's tuning values from the preferences store, converting costs to
 * gauge fractions on the way. Init fills the members that the inline getters return, so a later
 * change in the store stays unseen until Init runs again. The stage number and the clear level are
 * not part of that snapshot: their methods go to the store on each call.
 */
#include "game/definitions/tuning_option_manager.h"

#include <fmt/format.h>

#include <limits>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "game/definitions/game_define.h"
#include "game/definitions/tuning_keys.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(TuningOptionManager);

namespace {
// Costs are stored in hundredths of the gauge.
constexpr float kCostPerGauge = 100.0f;
// Stored values of "Stage", "CreativeStage" and "ClearStageLevel" before anything was stored; no
// template stands behind another stage number (the level would have no field).
constexpr int kFirstStage = 1;

}  // namespace

void TuningOptionManager::Init() {
    namespace Key = GameDefine::PrefsKey;
    const engine::Prefs& prefs = engine().prefs();
    // The lookup result is dereferenced unchecked, so a key passed to either lambda must have a
    // row in the tuning key table.
    auto integer = [&](std::string_view key) { return ReadTuningInt(prefs, *FindTuningKey(key)); };
    auto number = [&](std::string_view key) { return ReadTuningFloat(prefs, *FindTuningKey(key)); };
    _isOwnSoliderMoveToCastle = integer(Key::SoliderMoveToCastleKey) != 0;
    _canCastleSpawnEnemyUnit = integer(Key::CastleSpawnEnemyUnit) != 0;
    // The default of 10 becomes 0.1, a tenth of the gauge.
    _burningGenerateCost = number(Key::BurningGenerateCost) / kCostPerGauge;
    _burningMaxGenerateCount = integer(Key::BurningMaxGenerateCount);
    _soliderHp = number(Key::SoliderHp);
    _canonAttack = number(Key::CanonAttack);
    _canonHp = number(Key::CanonHp);
    _enemyCanonInstallation = integer(Key::EnemyCannonInstallation) != 0;
    _multipleColumnsSoliderGenerate = integer(Key::MultipleColumnsSoliderGenerate) != 0;
    // In range, the tripled count stays far from overflow.
    _soliderMaxBattleFieldCount = integer(Key::MaxBattleFieldCount);
    // Needs the switch read just above. The default 50 becomes 150, and the table's upper bound of
    // 500 gives 1500.
    if (_multipleColumnsSoliderGenerate)
        _soliderMaxBattleFieldCount *= GameDefine::Solider::MaxColum;
    _soliderGenerateCost = static_cast<float>(integer(Key::SoliderGenearteCost)) / kCostPerGauge;
    // This key and the creative stage number have no row in the tuning table, so they are read
    // from the store directly.
    _selectCreativeStage = prefs.GetInt(Key::SelectCreativeStage, 0) != 0;
    _creativeStageLevel = prefs.GetIntIn(Key::CreativeStageKey, kFirstStage, kFirstStage,
                                         GameDefine::MaxCreativeStageLevel);
    _delayOffenceEnemySoliderSec = number(Key::EnemySoliderDelayOffenceSec);
}

int TuningOptionManager::stageNum() const {
    return engine().prefs().GetIntIn(GameDefine::PrefsKey::StageKey, kFirstStage, kFirstStage,
                                     GameDefine::MaxStageLevel);
}

// Being static, it takes the store from the current engine and needs no component. Only values
// below 1 are out of range.
int TuningOptionManager::ClearStageLevel() {
    return engine::Engine::Current().prefs().GetIntIn(GameDefine::PrefsKey::ClearStageLevel,
                                                      kFirstStage, kFirstStage,
                                                      std::numeric_limits<int>::max());
}

// For example, 0.25 seconds gives 12.5 steps, which rounds to 13.
int TuningOptionManager::delaySoloderOffenceFramePerSec() const {
    return engine::Mathf::RoundHalfAwayFromZero(static_cast<double>(_delayOffenceEnemySoliderSec) *
                                                GameDefine::FixedFramePerSec);
}

}  // namespace HC
