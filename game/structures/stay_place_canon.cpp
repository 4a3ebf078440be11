/*
 * Straightens the cannon's turntable through the transform stored by Init, which must therefore
 * run before ResetTurnTable.
 */
#include "game/structures/stay_place_canon.h"

#include "engine/core/object.h"

namespace HC {

void StayPlaceCanon::Init(engine::Transform* turnTableTransform) {
    _turnTableTransform = turnTableTransform;
}

void StayPlaceCanon::ResetTurnTable() {
    _turnTableTransform->localEulerAngles(engine::Vector3::zero());
}

}  // namespace HC
