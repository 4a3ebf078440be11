// Reach and distance rules shared by the play controller's event answers and contact passes.
#pragma once

#include "engine/core/object.h"
#include "game/definitions/game_define.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_constants.h"
#include "game/soldiers/solider_status.h"

namespace HC::PlayReach {

/// Distance in the field's plane between two actors' view transforms.
inline float PlaneDistance(const engine::Transform* a, const engine::Transform* b) {
    return engine::Vector2::Distance(a->position().xy(), b->position().xy());
}

/// A soldier's engagement reach against soldiers and cannons.
inline float Reach(const Solider* s) {
    const SoliderStatus* status = s->soliderStatus();
    if (s->soliderType() == GameDefine::Solider::ArcherType && s->unitSide() == UnitSide::Defence)
        return SoliderConstants::ArcherDefenceAttackableRange;
    return status->attackableRange();
}

inline bool IsDefendingArcher(const Solider* s) {
    return s->soliderType() == GameDefine::Solider::ArcherType && s->unitSide() == UnitSide::Defence;
}

}  // namespace HC::PlayReach
