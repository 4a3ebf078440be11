// Reach and distance rules shared by the play controller's event answers and contact passes.
// Engagement always starts from the kind's reach, not from the status's striking range: an
// archer that defends a castle strikes from 1.8 once fighting but is drawn into a fight only at
// its kind's 0.9.
#pragma once

#include "engine/core/object.h"
#include "game/definitions/game_define.h"
#include "game/flow/play_constants.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_constants.h"

namespace HC::PlayReach {

/// Distance in the field's plane between two actors' view transforms.
inline float PlaneDistance(const engine::Transform* a, const engine::Transform* b) {
    return engine::Vector2::Distance(a->position().xy(), b->position().xy());
}

/// The kind's reach: what a soldier of that kind engages from without a side rule.
inline float KindReach(int soliderType) {
    switch (soliderType) {
        case GameDefine::Solider::ArcherType:
            return GameDefine::Solider::ArcherAttackableRange;
        case GameDefine::Solider::CavalryType:
            return GameDefine::Solider::CavalrtAttackableRange;
        default:
            return GameDefine::Solider::InfantryAttackableRange;
    }
}

inline float KindReach(const Solider* s) {
    return KindReach(s->soliderType());
}

/// An archer of side Defence only shoots: it never drags its target into a fight with it.
inline bool IsDefendingArcher(const Solider* s) {
    return s->soliderType() == GameDefine::Solider::ArcherType &&
           s->unitSide() == UnitSide::Defence;
}

/// A soldier's reach against soldiers and cannons: the kind's reach, or 1.8 for a defending
/// archer.
inline float Reach(const Solider* s) {
    return IsDefendingArcher(s) ? SoliderConstants::ArcherDefenceAttackableRange : KindReach(s);
}

/// An enemy soldier's reach against own soldiers: a tent defender reaches 2.25 times its kind's
/// reach; otherwise as Reach.
inline float EnemyReachAgainstSoliders(const Solider* e) {
    if (e->unitSide() == UnitSide::TentDefence)
        return KindReach(e) * PlayConstants::TentDefenceReachRate;
    return Reach(e);
}

}  // namespace HC::PlayReach
