/*
 * Runs a cannon by pointing `_canonState` at one of three behaviours it holds by value and
 * forwarding each frame's update to it. A shot takes two steps: the battle behaviour calls OnFire,
 * which stores the landing point in the animation relay, and the relay's shot event later calls
 * OnFireAnimation, which reports the landing and goes back to waiting. Init has to come before
 * placement, because placing calls straight through the view and status pointers.
 */
#include "game/structures/canon.h"

#include "engine/core/object.h"
#include "game/definitions/battle_events.h"
#include "game/definitions/game_define.h"
#include "game/scene/solider_effect_view.h"
#include "game/structures/canon_animation.h"
#include "game/structures/canon_status.h"

namespace HC {

Canon::Canon() : _battle(this) {}

void Canon::Init(engine::Transform* viewTransform, engine::Transform* turnTableTransform,
                 CanonStatus* canonStatus, CanonAnimation* canonAnimation, Bullet* bullet,
                 IActorStatusEvents* actorStatusEvents, IActorViewEvents* actorViewEvents,
                 IActorAnimationEvents* animationEvents) {
    // The ball lands at once and has no model; cannons show no hit-point bar.
    (void)bullet;
    (void)actorStatusEvents;
    _viewTransform = viewTransform;
    _canonStatus = canonStatus;
    _type = canonStatus->type();
    _canonAnimation = canonAnimation;
    _canonAnimation->canonAnimationEvents(this);
    _actorViewEvents = actorViewEvents;
    _actorAnimationEvents = animationEvents;
    _stayPlace.Init(turnTableTransform);
    _destruction.Init(animationEvents);
    _battle.Init(viewTransform, canonStatus, turnTableTransform, animationEvents);
}

void Canon::Bind(IBattleEvents* battleEvents) {
    _battleEvents = battleEvents;
}

// Resets the behaviour and the hit points, but not the flag cleared by StopFire, so a cannon
// placed after that still lands nothing.
void Canon::BeginBattleField(engine::Vector3 beginPosition) {
    _actorAnimationEvents->OnPlayAnimation(GameDefine::CanonAnimationTrigger::Idle, false);
    _isBattleField = true;
    _canonState = &_stayPlace;
    _stayPlace.ResetTurnTable();
    _canonStatus->ReturnBattleField();
    _actorViewEvents->OnDisplayActor(true, 0, beginPosition);
}

void Canon::BeginBattle(IActorBase* partnerActor) {
    // A second offer must not restart the aiming. This is the only check here; being on the field
    // and waiting is what canBattle() tells the caller.
    if (_canonState == &_battle) return;
    _canonState = &_battle;
    _battle.BeginBattleProcess(partnerActor);
}

void Canon::UpdateFromController() {
    if (_canonState) _canonState->UpdateState();
}

void Canon::DamageFromActor(float damage) {
    // A destroyed cannon takes no more blows: they would restart its defeat animation and keep
    // it from ever leaving the field's view.
    if (!_isBattleField) return;
    // The status adds its argument and clamps at 0, which makes the exact comparison below work:
    // 20 points left and a blow of 50 give 0, not -30.
    _canonStatus->hp(-damage);
    if (_canonStatus->hp() == 0) BeginDestruction();
}

void Canon::BeginDestruction() {
    _isBattleField = false;
    _canonState = &_destruction;
    _destruction.BeginDestruction();
}

void Canon::BeginStayPlace() {
    _canonState = &_stayPlace;
}

void Canon::OnFire(engine::Vector2 landingPosition) {
    _landingCanonPosition = engine::Vector3(landingPosition.x, landingPosition.y, 0);
    _canonAnimation->landingCanonPosition(_landingCanonPosition);
}

void Canon::OnFireAnimation() {
    // Returning here also skips the change of behaviour, so a stopped cannon stays in battle and
    // canBattle() remains false.
    if (!_onFIre) return;
    if (_battleEvents)
        _battleEvents->OnLandingCanon(this, _canonAnimation->landingCanonPosition().xy());
    _canonState = &_stayPlace;
}

void Canon::OnDestructionAnimation() {
    _actorViewEvents->OnDisplayActor(false, 0, engine::Vector3::zero());
}

void Canon::StopFire() {
    _onFIre = false;
}

void Canon::SetExplosionEffect(SoliderEffectView* explosionEffectView,
                               engine::Vector2 landingPosition) {
    // Ending comes before beginning because the new view may be the same object as the old one,
    // and would otherwise be ended just after it started.
    if (_explosionEffectView) _explosionEffectView->EndEffect();
    _explosionEffectView = explosionEffectView;
    _explosionEffectView->BeginEffect(engine::Vector3(landingPosition.x, landingPosition.y, 0));
}

ActorStatus* Canon::actorStatus() const {
    return _canonStatus;
}

bool Canon::canBattle() const {
    return _isBattleField && _canonState == &_stayPlace;
}

}  // namespace HC
