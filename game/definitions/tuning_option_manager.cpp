#include "game/definitions/tuning_option_manager.h"

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "game/definitions/game_define.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(TuningOptionManager);

namespace {
// Costs are stored in hundredths of the gauge.
constexpr float kCostPerGauge = 100.0f;
// Stored values of "Stage" and "CreativeStage" before anything was stored.
constexpr int kFirstStage = 1;
}  // namespace

void TuningOptionManager::Init() {
    namespace Key = GameDefine::PrefsKey;
    const engine::Prefs& prefs = engine().prefs();
    _isOwnSoliderMoveToCastle = prefs.GetInt(Key::SoliderMoveToCastleKey, 0) != 0;
    _canCastleSpawnEnemyUnit = prefs.GetInt(Key::CastleSpawnEnemyUnit, 0) != 0;
    _burningGenerateCost =
        prefs.GetFloat(Key::BurningGenerateCost, GameDefine::Burning::GenerateCost) / kCostPerGauge;
    _burningMaxGenerateCount =
        prefs.GetInt(Key::BurningMaxGenerateCount, GameDefine::Burning::MaxGenerateCount);
    _soliderHp = prefs.GetFloat(Key::SoliderHp, GameDefine::Solider::DefaultHp);
    _canonAttack = prefs.GetFloat(Key::CanonAttack, GameDefine::Canon::DefaultCanonAttack);
    _canonHp = prefs.GetFloat(Key::CanonHp, GameDefine::Canon::DefaultCanonHp);
    _enemyCanonInstallation = prefs.GetInt(Key::EnemyCannonInstallation, 0) != 0;
    _multipleColumnsSoliderGenerate = prefs.GetInt(Key::MultipleColumnsSoliderGenerate, 0) != 0;
    _soliderMaxBattleFieldCount =
        prefs.GetInt(Key::MaxBattleFieldCount, GameDefine::Solider::DefaultMaxBattleFieldCount);
    if (_multipleColumnsSoliderGenerate)
        _soliderMaxBattleFieldCount *= GameDefine::Solider::MaxColum;
    _soliderGenerateCost =
        static_cast<float>(
            prefs.GetInt(Key::SoliderGenearteCost, GameDefine::Solider::DefaultGenerateCost)) /
        kCostPerGauge;
    _selectCreativeStage = prefs.GetInt(Key::SelectCreativeStage, 0) != 0;
    _creativeStageLevel = prefs.GetInt(Key::CreativeStageKey, kFirstStage);
    _delayOffenceEnemySoliderSec = prefs.GetFloat(Key::EnemySoliderDelayOffenceSec, 0.0f);
}

int TuningOptionManager::stageNum() const {
    return engine().prefs().GetInt(GameDefine::PrefsKey::StageKey, kFirstStage);
}

int TuningOptionManager::delaySoloderOffenceFramePerSec() const {
    return engine::Mathf::RoundHalfAwayFromZero(static_cast<double>(_delayOffenceEnemySoliderSec) *
                                                GameDefine::FixedFramePerSec);
}

}  // namespace HC
