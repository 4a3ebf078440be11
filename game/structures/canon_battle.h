/// The cannon's battle behaviour: it aims at its partner for 150 frames (tracking it for the
/// first 112, then holding a frozen aim pulled into range), then fires.
#pragma once

#include "engine/math/math.h"
#include "game/definitions/enum_names.h"
#include "game/structures/canon_events.h"

namespace engine {
class Transform;
}

namespace HC {

class CanonStatus;

class CanonBattle final : public ICanonState {
  public:
    HC_NESTED_ENUM(State, StayPlace, FireBullet);

    /// `canonEvents` is the cannon that owns this behaviour.
    explicit CanonBattle(ICanonEvents* canonEvents) : _canonEvents(canonEvents) {}

    /// Binds the behaviour to the cannon's scene parts; the state becomes StayPlace.
    void Init(engine::Transform* viewTransform, CanonStatus* canonStatus,
              engine::Transform* turnTableTransform, IActorAnimationEvents* animationEvents);
    /// Starts aiming at `partnerActor` unless a shot is already under way.
    void BeginBattleProcess(IActorBase* partnerActor);
    bool isUpdate() const override { return _isUpdate; }
    /// Back to waiting when the partner has no hit points left; otherwise aims or fires.
    void UpdateState() override;
    /// Fires when the aiming time is over, otherwise aims for one more frame.
    void UpdateFireBullet();
    /// One frame of aiming: follow the partner, or hold the frozen aim, and turn the turntable.
    void CheckFireBulletTarget();
    /// Reports the shot to the cannon and plays "Attack".
    void FireBullet();

    State state() const { return _state; }
    int restWaitAttackFrame() const { return _restWaitAttackFrame; }
    int restLookTargetFrame() const { return _restLookTargetFrame; }
    engine::Vector3 targetPosition() const { return _targetPosition; }
    IActorBase* partnerActor() const { return _partnerActor; }

  private:
    State _state = State::StayPlace;
    bool _isUpdate = false;
    int _restWaitAttackFrame = 0;
    int _restLookTargetFrame = 0;
    engine::Vector3 _targetPosition{};
    IActorBase* _partnerActor = nullptr;
    engine::Transform* _turnTableTransform = nullptr;
    engine::Transform* _viewTransform = nullptr;
    CanonStatus* _canonStatus = nullptr;
    ICanonEvents* _canonEvents;
    IActorAnimationEvents* _animationEvents = nullptr;
};

}  // namespace HC
