/*
 * Turns a soldier's physics contacts into battle events: entering a multiplying floor and touching
 * the other army's castle. Contacts count only while the soldier can battle and the play loop is
 * bound. The soldier's isIncrease flag links the enter and exit handlers.
 */
#include "game/soldiers/solider_collision.h"

#include "engine/core/registry.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "game/definitions/battle_events.h"
#include "game/definitions/game_define.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_status.h"

namespace HC {

bool SoliderCollision::IsListening() const {
    return _battleEvents && _solider && _solider->canBattle();
}

void SoliderCollision::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!IsListening() || !other) return;
    engine::SceneObject* floor = other->gameObject();
    if (floor->layer() != GameDefine::Layer::MultipulFloor()) return;
    // Soldiers produced by a floor are placed with the flag already set, so they do not multiply
    // again on the floor they appear on.
    if (_solider->isIncrease()) return;
    // Set before the event, so further floor contacts during or after it are ignored until an exit
    // clears the flag.
    _solider->isIncrease(true);
    _battleEvents->OnEnterMultiplFloor(floor, _solider);
}

void SoliderCollision::OnTriggerExit2D(engine::Collider2D* other) {
    if (!IsListening() || !other) return;
    if (other->gameObject()->layer() != GameDefine::Layer::MultipulFloor()) return;
    _solider->isIncrease(false);
}

void SoliderCollision::OnCollisionStay2D(const engine::Collision2D& collision) {
    if (!IsListening()) return;
    engine::SceneObject* castle = collision.gameObject;
    if (!castle || castle->layer() != GameDefine::Layer::Castle()) return;
    const ArmyType army = _solider->soliderStatus()->armyType();
    const bool enemyCastle =
        (castle->CompareTag(GameDefine::Tag::Own) && army == ArmyType::Enemy) ||
        (castle->CompareTag(GameDefine::Tag::Enemy) && army == ArmyType::Own);
    // Reported again on each stay callback for as long as the contact lasts.
    if (enemyCastle) _battleEvents->OnContactCastle(_solider, castle);
}

uint32_t SoliderCollision::collisionStayLayers() const {
    const int castle = GameDefine::Layer::Castle();
    // Layer 9 gives 512. Anything outside 0 to 31 gives an empty mask, as such a shift is
    // undefined. The layer must match the one OnCollisionStay2D tests.
    return castle >= 0 && castle < 32 ? uint32_t{1} << castle : 0;
}

INKFRONT_REGISTER_COMPONENT(SoliderCollision);

}  // namespace HC
