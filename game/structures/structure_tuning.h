/// The level's tuning values that structures read when they act.
#pragma once

namespace HC {

/// The tuning cannon attack: the damage of a landing cannonball. Throws engine::GameError when
/// the scene has no TuningOptionManager.
float TuningCanonAttack();

}  // namespace HC
