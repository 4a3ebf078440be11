/*
 * Owns the castles and finds them by army, by opposing army or by scene object; a failed look-up
 * throws instead of returning null. It also gates the enemy's spawn timer and applies cannon
 * landings to the enemy castle. Look-ups by army read each castle's status, so castles must be
 * initialised before them.
 */
#include "game/structures/castle_manager.h"

#include "engine/core/errors.h"
#include "engine/core/object.h"
#include "game/definitions/game_define.h"
#include "game/structures/castle.h"
#include "game/structures/castle_status.h"
#include "game/structures/structure_tuning.h"

namespace HC {

namespace {

// Marked as not returning, which lets the look-ups end with this call and no return value.
[[noreturn]] void ThrowNoCastle(ArmyType armyType) {
    throw engine::GameError("ArmyType の castle が存在しない : " + EnumName(armyType));
}

ArmyType OtherArmy(ArmyType armyType) {
    return armyType == ArmyType::Own ? ArmyType::Enemy : ArmyType::Own;
}

}  // namespace

CastleManager::CastleManager() = default;
CastleManager::~CastleManager() = default;

Castle* CastleManager::AddCastle(std::unique_ptr<Castle> castle) {
    // Taken before the move empties `castle`; `_castles` owns the object and `_castleList` only
    // points to it.
    Castle* raw = castle.get();
    _castles.push_back(std::move(castle));
    _castleList.push_back(raw);
    return raw;
}

void CastleManager::Bind(IBattleEvents* battleEvents) {
    for (Castle* castle : _castleList) castle->Bind(battleEvents);
}

Castle* CastleManager::GetCastle(ArmyType armyType) const {
    for (Castle* castle : _castleList)
        if (castle->armyType() == armyType) return castle;
    ThrowNoCastle(armyType);
}

Castle* CastleManager::GetAttackCastle(ArmyType armyType) const {
    const ArmyType attacked = OtherArmy(armyType);
    for (Castle* castle : _castleList)
        if (castle->armyType() == attacked) return castle;
    ThrowNoCastle(attacked);
}

Castle* CastleManager::GetCastle(const engine::SceneObject* caslteObject) const {
    for (Castle* castle : _castleList)
        if (castle->viewTransform()->gameObject() == caslteObject) return castle;
    throw engine::GameError("castle が list に存在しなかった");
}

void CastleManager::UpdateCheckCanSpawnUnit(bool canSpawnUnit) {
    _canSpawnEnemyUnit = canSpawnUnit;
}

void CastleManager::UpdateFromController() {
    for (Castle* castle : _castleList) {
        // Tested for each castle, so if the flag is cleared during one castle's update, the rest
        // are skipped.
        if (!_canSpawnEnemyUnit) return;
        if (castle->isBattleField() && castle->armyType() == ArmyType::Enemy) {
            castle->UpdateFromController();
        }
    }
}

void CastleManager::CheckLandingCanonDamage(engine::Vector2 landingCanonPosition) {
    Castle* castle = GetCastle(ArmyType::Enemy);
    if (!castle->isBattleField()) return;
    const float distance =
        engine::Vector2::Distance(castle->viewTransform()->position().xy(), landingCanonPosition);
    // Compares in the field's plane, ignoring depth, and adds the castle's own extent to the
    // ball's reach. With an extent of 1 and a reach of 0.5, a landing exactly 1.5 away still hits.
    if (distance <= castle->actorStatus()->scaleRange() + GameDefine::Canon::BulletAttackRange) {
        castle->DamageFromActor(TuningCanonAttack());
    }
}

}  // namespace HC
