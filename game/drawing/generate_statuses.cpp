/*
 * Registers the five button kinds and fills in their costs. Configure sets a cost from the
 * settings, and a later Init replaces it for soldiers and fire when tuning options exist. Cannons
 * override generateCost(), so neither step affects what they charge.
 */
#include "game/drawing/generate_statuses.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "game/definitions/tuning_option_manager.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(InfantryGenerateStatus);
INKFRONT_REGISTER_COMPONENT(ArcherGenerateStatus);
INKFRONT_REGISTER_COMPONENT(CavalryGenerateStatus);
INKFRONT_REGISTER_COMPONENT(CanonGenerateStatus);
INKFRONT_REGISTER_COMPONENT(BurningGenerateStatus);

void ActorGenerateStatus::Configure(engine::Settings& settings) {
    // The current value serves as the default, so a missing setting leaves the cost unchanged.
    _generateCost = settings.Float("generateCost", _generateCost);
}

void SoliderGenerateStatus::Init() {
    if (TuningOptionManager* tuning = TuningOptionManager::instance())
        _generateCost = tuning->soliderGenerateCost();
}

void BurningGenerateStatus::Init() {
    if (TuningOptionManager* tuning = TuningOptionManager::instance())
        _generateCost = tuning->burningGenerateCost();
}

}  // namespace HC
