/// Reports of the battle's actors to the battle (received by the play controller).
#pragma once

#include "engine/math/math.h"
#include "game/definitions/game_enums.h"

namespace engine {
class SceneObject;
}

namespace HC {

class Solider;
class Canon;
class IActorBase;

/// Every call is made on the main thread and returns before the sender goes on; the receiver
/// may change the sender's situation during the call. Senders hold a non-owning pointer to
/// their receiver, handed over by Bind when play begins.
class IBattleEvents {
  public:
    virtual ~IBattleEvents() = default;
    /// A soldier touched a castle body.
    virtual void OnContactCastle(Solider* solider, engine::SceneObject* hubObject) = 0;
    /// A cannon ball landed.
    virtual void OnLandingCanon(Canon* canon, engine::Vector2 landingCanonPosition) = 0;
    /// The castle of that army reached 0 hit points.
    virtual void OnDestroyedCastle(ArmyType armyType) = 0;
    /// The castle of that army was hit by `actor`.
    virtual void OnDamagedCastle(ArmyType armyType, IActorBase* actor) = 0;
    /// The soldier died.
    virtual void OnKilledSolider(Solider* solider, engine::Vector3 position) = 0;
    /// The soldier was hurt and lives.
    virtual void OnDamagedSolider(Solider* solider, engine::Vector3 position) = 0;
    /// A marching soldier reached a river crossing's entrance.
    virtual void OnEnterGetInEntrance(engine::SceneObject* entranceObj, Solider* solider) = 0;
    /// A soldier reached its place on a crossing.
    virtual void OnEnterGetInPlace(engine::SceneObject* getInPlaceObject, Solider* solider) = 0;
    /// A soldier entered a multiplying floor.
    virtual void OnEnterMultiplFloor(engine::SceneObject* multipulFloorObject,
                                     Solider* solider) = 0;
    /// An enemy unit cuts the drawable region ahead of itself.
    virtual void OnCutDrawRegion(engine::Vector2 cutPostion, float radius) = 0;
    /// A castle or tent spawns an enemy unit at that point, turned by `rotaionZ` degrees about z.
    virtual void OnSpawnUnit(engine::Vector2 spawnPosition, float rotaionZ) = 0;
};

}  // namespace HC
