#include "game/soldiers/proceed_straight.h"

#include "engine/core/object.h"
#include "game/definitions/battle_events.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_constants.h"

namespace HC {

ProceedStraight::ProceedStraight(const std::vector<Solider*>& soliderList)
    : _soliderList(soliderList), _lowerSolider(soliderList.front()) {}

void ProceedStraight::FindLowerSolider() {
    // The lowest soldier is kept when it leaves the field: it stays the lowest until a soldier
    // on the field stands below the place it was left at.
    for (Solider* solider : _soliderList) {
        if (!solider->isBattleField()) continue;
        if (solider->viewTransform()->position().y < _lowerSolider->viewTransform()->position().y)
            _lowerSolider = solider;
    }
}

void ProceedStraight::UpdateState() {
    if (!_isUpdate) return;
    FindLowerSolider();
    if (!_lowerSolider->canCutRegion() || !_battleEvents) return;
    const engine::Transform* view = _lowerSolider->viewTransform();
    const engine::Vector2 cutPosition =
        view->position().xy() + view->forward().xy() * SoliderConstants::UnitCutForwardOffset;
    _battleEvents->OnCutDrawRegion(cutPosition, SoliderConstants::UnitCutRadius);
}

}  // namespace HC
