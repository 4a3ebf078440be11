/*
 * Counts a cannon down from an offered partner to a shot. BeginBattleProcess sets both counters,
 * and each UpdateState then aims and takes one frame off or, at zero, fires. The update flag stays
 * set after the shot, so the partner's hit points are still watched.
 */
#include "game/structures/canon_battle.h"

#include <algorithm>

#include "engine/core/object.h"
#include "game/definitions/game_define.h"
#include "game/soldiers/actor_status.h"
#include "game/structures/canon_status.h"
#include "game/structures/structure_constants.h"

namespace HC {

void CanonBattle::Init(engine::Transform* viewTransform, CanonStatus* canonStatus,
                       engine::Transform* turnTableTransform,
                       IActorAnimationEvents* animationEvents) {
    _viewTransform = viewTransform;
    _canonStatus = canonStatus;
    _turnTableTransform = turnTableTransform;
    _animationEvents = animationEvents;
    _state = State::StayPlace;
}

void CanonBattle::BeginBattleProcess(IActorBase* partnerActor) {
    if (_state == State::FireBullet) return;
    _partnerActor = partnerActor;
    _state = State::FireBullet;
    _restWaitAttackFrame = engine::Mathf::RoundHalfAwayFromZero(
        static_cast<double>(GameDefine::Canon::WaitAttackFramePerSec) * GameDefine::FramePerSec);
    // The count at which tracking stops. With 150 waiting frames it is 38: counts 150 down to 39
    // follow the partner (112 frames), and 38 down to 1 hold the aim.
    _restLookTargetFrame = engine::Mathf::RoundHalfAwayFromZero(
        static_cast<double>(_restWaitAttackFrame) * StructureConstants::CanonLookTargetFrameRate);
    _isUpdate = true;
}

void CanonBattle::UpdateState() {
    if (!_isUpdate) return;
    // Checked before the countdown, so a partner that falls during the aiming cancels the shot.
    if (_partnerActor->actorStatus()->hp() == 0) {
        _partnerActor = nullptr;
        _isUpdate = false;
        _state = State::StayPlace;
        _canonEvents->BeginStayPlace();
        return;
    }
    if (_state == State::FireBullet) UpdateFireBullet();
}

void CanonBattle::UpdateFireBullet() {
    if (_restWaitAttackFrame == 0) {
        FireBullet();
    } else {
        CheckFireBulletTarget();
        --_restWaitAttackFrame;
    }
}

void CanonBattle::CheckFireBulletTarget() {
    const engine::Vector3 canon = _viewTransform->position();
    if (_restLookTargetFrame < _restWaitAttackFrame) {
        _targetPosition = _partnerActor->viewTransform()->position();
    } else {
        // The aim is frozen and pulled into range. The direction is taken in the field's plane,
        // so that holding the aim over several frames keeps the same point (depths differ).
        const engine::Vector2 offset = _targetPosition.xy() - canon.xy();
        // With range 0.9 and an aim 3 right and 4 up, the distance 5 becomes 0.9 and the point
        // lies 0.54 right and 0.72 up; the next frame leaves it there.
        const float distance = std::min(offset.magnitude(), _canonStatus->attackableRange());
        const engine::Vector2 direction = offset.normalized();
        _targetPosition =
            engine::Vector3(canon.x + distance * direction.x, canon.y + distance * direction.y, 0);
    }
    // The turntable looks away from its aim: the barrel points along its -forward.
    const engine::Vector3 away(canon.x - _targetPosition.x, canon.y - _targetPosition.y, 0);
    // An aim almost on the cannon gives no usable direction, so the turntable keeps its rotation;
    // the caller still counts the frame.
    if (away.sqrMagnitude() < StructureConstants::CanonMinSqrAimOffset) return;
    const engine::Quaternion look = engine::Quaternion::LookRotation(away, engine::Vector3::back());
    _turnTableTransform->rotation(engine::Quaternion::Slerp(
        _turnTableTransform->rotation(), look, StructureConstants::CanonTurnTableFactor));
}

void CanonBattle::FireBullet() {
    // Leaving FireBullet lets BeginBattleProcess accept a partner again.
    _state = State::StayPlace;
    _canonEvents->OnFire(_targetPosition.xy());
    _animationEvents->OnPlayAnimation(GameDefine::CanonAnimationTrigger::Attack, false);
}

}  // namespace HC
