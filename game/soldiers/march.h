/// The soldier behaviour of walking across the field: straight ahead, to the enemy castle, or to
/// a river crossing and onto it. A ground ray under the soldier finds the crossing markers.
#pragma once

#include <string>
#include <vector>

#include "engine/physics/physics_world.h"
#include "game/definitions/game_define.h"
#include "game/soldiers/actor_interfaces.h"
#include "game/soldiers/solider_motion.h"

namespace engine {
class Transform;
class Rigidbody2D;
class CapsuleCollider2D;
}  // namespace engine

namespace HC {

class IBattleEvents;
class Solider;
class SoliderStatus;

class March final : public ISoliderState {
  public:
    March(float marchSpeed, engine::Transform* castleTransform, UnitAttackType unitAttackType,
          Solider* solider);

    /// Gravity scale and army tag come from the status's army.
    void Init(engine::Transform* viewTransform, SoliderStatus* soliderStatus,
              engine::Rigidbody2D* rigidbody2D, engine::CapsuleCollider2D* capsuleCollider,
              IActorAnimationEvents* animationEvents);
    void Bind(IBattleEvents* battleEvents) { _battleEvetns = battleEvents; }

    /// Plain march: straight ahead or to the castle, by the unit's attack type and the tuning.
    void BeginMarch();
    /// Target march toward the nearest point (the first wins ties); ignored during a target march.
    void BeginMarch(const std::vector<engine::Transform*>& targetPointsTransform);
    /// Target march toward one point; ignored during a target march.
    void BeginMarch(engine::Transform* targetTransform);

    bool isUpdate() const override { return _isUpdate; }
    void UpdateState() override;

    MarchType curMarchType() const { return _curMarchType; }
    engine::Transform* targetTransform() const { return _targetTransform; }
    const std::string& armyTag() const { return _armyTag; }

  private:
    void Walk();
    void CheckBoardingDeck();

    bool _isUpdate = false;
    engine::Transform* _viewTransform = nullptr;
    engine::Transform* _castleTransform;
    Solider* _solider;
    SoliderStatus* _soliderStatus = nullptr;
    engine::Rigidbody2D* _rigidbody2D = nullptr;
    engine::CapsuleCollider2D* _capsuleCollider = nullptr;
    IBattleEvents* _battleEvetns = nullptr;
    std::string _armyTag;
    IActorAnimationEvents* _animationEvents = nullptr;
    float _marchSpeed;
    float _gravityScale = 0;
    MarchType _curMarchType = MarchType::StraightMarch;
    UnitAttackType _unitAttackType;
    engine::Transform* _targetTransform = nullptr;
    SoliderMotion::LookAlongCache _lookAlong;
    engine::PhysicsWorld* _physics = nullptr;       // its engine's, for the ground ray
    int _boardingLayers = 0;                        // the layers of the ground ray
    std::vector<engine::RaycastHit2D> _groundHits;  // reused by every ground ray
};

}  // namespace HC
