/*
 * Owns the tents and treats them as a group: a permission flag gates their spawn timers, and each
 * cannonball landing is measured against those still standing. AddTent fills the owning vector and
 * the raw list together, so both hold the same tents in the same order.
 */
#include "game/structures/tent_manager.h"

#include "engine/core/object.h"
#include "game/definitions/game_define.h"
#include "game/structures/structure_tuning.h"
#include "game/structures/tent.h"
#include "game/structures/tent_status.h"

namespace HC {

// Defined here because the header only forward-declares Tent, and destroying the unique_ptr vector
// needs the complete type.
TentManager::TentManager() = default;
TentManager::~TentManager() = default;

Tent* TentManager::AddTent(std::unique_ptr<Tent> tent) {
    Tent* raw = tent.get();
    _tents.push_back(std::move(tent));
    _tentList.push_back(raw);
    return raw;
}

void TentManager::Bind(IBattleEvents* battleEvents) {
    for (Tent* tent : _tentList) tent->Bind(battleEvents);
}

void TentManager::UpdateCheckCanSpawnUnit(bool canSpawnUnit) {
    _canSpawnEnemyUnit = canSpawnUnit;
}

void TentManager::UpdateFromController() {
    for (Tent* tent : _tentList) {
        // Read again before each tent, so permission withdrawn during one tent's spawn also stops
        // the tents after it.
        if (!_canSpawnEnemyUnit) return;
        if (tent->isBattleField() && tent->armyType() == ArmyType::Enemy) {
            tent->UpdateFromController();
        }
    }
}

void TentManager::CheckLandingCanonDamage(engine::Vector2 landingCanonPosition) {
    const float canonAttack = TuningCanonAttack();
    for (Tent* tent : _tentList) {
        if (!tent->isBattleField()) continue;
        const float distance =
            engine::Vector2::Distance(tent->viewTransform()->position().xy(), landingCanonPosition);
        if (distance <= tent->actorStatus()->scaleRange() + GameDefine::Canon::BulletAttackRange) {
            tent->DamageFromActor(canonAttack);
        }
    }
}

}  // namespace HC
