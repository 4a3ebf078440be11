/*
 * Pools the fires of a level, with one list that owns them and one of plain pointers for reading.
 * A fire's own isBattleField flag tells whether it is taken, so nothing has to be handed back to
 * the manager.
 */
#include "game/structures/burning_manager.h"

#include "engine/core/errors.h"
#include "game/definitions/tuning_option_manager.h"
#include "game/soldiers/tuning_access.h"
#include "game/structures/burning.h"

namespace HC {

BurningManager::BurningManager() : BurningManager(RequireTuning().burningMaxGenerateCount()) {}

BurningManager::BurningManager(int maxBurningGenerateCount)
    : _maxBurningGenerateCount(maxBurningGenerateCount) {}

BurningManager::~BurningManager() = default;

Burning* BurningManager::AddBurning(std::unique_ptr<Burning> burning) {
    Burning* raw = burning.get();
    _burnings.push_back(std::move(burning));
    _burningList.push_back(raw);
    return raw;
}

void BurningManager::UpdateFromController() {
    for (Burning* burning : _burningList) burning->UpdateFromController();
}

// Counts afresh on each call: with a limit of 3, two burning fires give true and three give false.
// The pool needs at least as many fires as the limit for true to guarantee that GetBurning finds
// one.
bool BurningManager::CanGenerateBurning() const {
    int burningCount = 0;
    for (const Burning* burning : _burningList)
        if (burning->isBattleField()) ++burningCount;
    return burningCount < _maxBurningGenerateCount;
}

Burning* BurningManager::GetBurning(int type) const {
    (void)type;
    for (Burning* burning : _burningList)
        if (!burning->isBattleField()) return burning;
    throw engine::GameError("burning is nothing");
}

}  // namespace HC
