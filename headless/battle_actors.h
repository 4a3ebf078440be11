/// The actors of a battle that its hash and its state dump cover, in their one order.
#pragma once

#include "game/frame/main.h"
#include "game/soldiers/solider_manager.h"
#include "game/structures/burning_manager.h"
#include "game/structures/canon_manager.h"
#include "game/structures/castle_manager.h"
#include "game/structures/tent_manager.h"

namespace inkfront::headless {

/// Calls `visit` with each list: own, enemy and pooled soldiers, own and enemy cannons, fires,
/// tents, castles.
template <class Visit>
void ForEachActorList(const HC::Main& main, Visit&& visit) {
    const HC::SoliderManager* soliders = main.soliderManager();
    visit(soliders->ownSoliderList());
    visit(soliders->enemySoliderList());
    visit(soliders->poolEnemySoliderList());
    visit(main.canonManager()->ownCanonList());
    visit(main.canonManager()->enemyCanonList());
    visit(main.burningManager()->burningList());
    visit(main.tentManager()->tentList());
    visit(main.castleManager()->castleList());
}

}  // namespace inkfront::headless
