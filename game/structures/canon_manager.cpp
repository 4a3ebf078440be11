/*
 * Keeps ownership of the cannons apart from the two army lists, which hold plain pointers for
 * look-ups and per-frame calls. A cannon is reused rather than created anew: it counts as free
 * whenever it is off the field.
 */
#include "game/structures/canon_manager.h"

#include "engine/core/errors.h"
#include "game/definitions/game_define.h"
#include "game/structures/canon.h"

namespace HC {

namespace {

Canon* FirstFree(const std::vector<Canon*>& canons, int type) {
    for (Canon* canon : canons)
        if (!canon->isBattleField() && canon->type() == type) return canon;
    throw engine::GameError("canon is nothing");
}

}  // namespace

// Defined here, where Canon is a complete type, because destroying the owning pointers needs its
// destructor.
CanonManager::CanonManager() = default;
CanonManager::~CanonManager() = default;

Canon* CanonManager::AddCanon(std::unique_ptr<Canon> canon) {
    // Taken before the move, which empties `canon`. The pointer stays valid when the vector grows,
    // since only the owning pointers are relocated.
    Canon* raw = canon.get();
    _canons.push_back(std::move(canon));
    _ownCanonList.push_back(raw);
    return raw;
}

Canon* CanonManager::AddEnemyCanon(std::unique_ptr<Canon> canon) {
    Canon* raw = canon.get();
    _canons.push_back(std::move(canon));
    _enemyCanonList.push_back(raw);
    return raw;
}

void CanonManager::Bind(IBattleEvents* battleEvents) {
    for (Canon* canon : _ownCanonList) canon->Bind(battleEvents);
    for (Canon* canon : _enemyCanonList) canon->Bind(battleEvents);
}

void CanonManager::UpdateFromController() {
    for (Canon* canon : _ownCanonList) canon->UpdateFromController();
    for (Canon* canon : _enemyCanonList) canon->UpdateFromController();
}

void CanonManager::StopFire() {
    for (Canon* canon : _ownCanonList) canon->StopFire();
    for (Canon* canon : _enemyCanonList) canon->StopFire();
}

Canon* CanonManager::GetOwnCanon(int type) const {
    return FirstFree(_ownCanonList, type);
}

Canon* CanonManager::GetEnemyCanon(int type) const {
    return FirstFree(_enemyCanonList, type);
}

bool CanonManager::CanGenerateCanon() const {
    int onField = 0;
    for (const Canon* canon : _ownCanonList)
        if (canon->isBattleField()) ++onField;
    // With a limit of 5, four on the field allow another and five do not. Types are not considered
    // here, so GetOwnCanon can still throw for a particular one.
    return onField < GameDefine::Canon::MaxGenerateCount;
}

}  // namespace HC
