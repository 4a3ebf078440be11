/// The battle's tunable numbers and switches for one level, read from the preferences store.
#pragma once

#include "engine/core/object.h"
#include "game/frame/singleton_component.h"

namespace HC {

/// Placed once in the battle scene. Init reads every key at the start of stage set-up (before
/// any model is made); the debug options panel writes the same keys, so a changed value shows
/// at the next level. Each key is read as the tuning key table says (game/definitions/
/// tuning_keys.h): a value outside the table's range falls back to its default with a warning.
class TuningOptionManager : public SingletonComponent<TuningOptionManager> {
    INKFRONT_COMPONENT(TuningOptionManager)
  public:
    /// Reads every tuning key (in a fixed order: the pool size sees the column switch).
    void Init();

    bool isOwnSoliderMoveToCastle() const { return _isOwnSoliderMoveToCastle; }
    bool canCastleSpawnEnemyUnit() const { return _canCastleSpawnEnemyUnit; }
    /// Gauge cost of one fire, as a fraction of the gauge.
    float burningGenerateCost() const { return _burningGenerateCost; }
    int burningMaxGenerateCount() const { return _burningMaxGenerateCount; }
    float soliderHp() const { return _soliderHp; }
    float canonHp() const { return _canonHp; }
    float canonAttack() const { return _canonAttack; }
    /// Gauge cost of one soldier, as a fraction of the gauge.
    float soliderGenerateCost() const { return _soliderGenerateCost; }
    /// Soldiers that may be on the field per side; the size of the soldier and effect pools.
    int soliderMaxBattleFieldCount() const { return _soliderMaxBattleFieldCount; }
    bool multipleColumnsSoliderGenerate() const { return _multipleColumnsSoliderGenerate; }
    bool enemyCanonInstallation() const { return _enemyCanonInstallation; }
    bool selectCreativeStage() const { return _selectCreativeStage; }
    /// A stored number that is no creative stage gives 1 (with a warning).
    int creativeStageLevel() const { return _creativeStageLevel; }
    float delayOffenceEnemySoliderSec() const { return _delayOffenceEnemySoliderSec; }

    /// The stage number to load next, read from the store at every call; a stored number that
    /// is not a regular stage gives stage 1 (with a warning).
    int stageNum() const;
    /// The stored "ClearStageLevel" (the level number shown and counted), 1 when none is stored
    /// or the stored value is no level number (with one warning).
    static int ClearStageLevel();
    /// The enemy offence delay in fixed steps (seconds times 50, halves away from zero).
    int delaySoloderOffenceFramePerSec() const;

  private:
    bool _isOwnSoliderMoveToCastle = false;
    bool _canCastleSpawnEnemyUnit = false;
    float _burningGenerateCost = 0;
    int _burningMaxGenerateCount = 5;
    float _soliderHp = 0;
    float _canonHp = 0;
    float _canonAttack = 0;
    float _soliderGenerateCost = 0;
    int _soliderMaxBattleFieldCount = 0;
    bool _multipleColumnsSoliderGenerate = false;
    bool _enemyCanonInstallation = false;
    bool _selectCreativeStage = false;
    int _creativeStageLevel = 0;
    float _delayOffenceEnemySoliderSec = 0;
};

}  // namespace HC
