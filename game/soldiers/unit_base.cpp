/*
 * Answers questions about a unit by scanning its soldiers; the first match ends the scan, and an
 * empty list gives false.
 */
#include "game/soldiers/unit_base.h"

#include "game/soldiers/solider.h"

namespace HC {

bool UnitBase::IsBattleFieldSoliders() const {
    for (const Solider* solider : _soliderList)
        if (solider->isBattleField()) return true;
    return false;
}

bool UnitBase::IsDyingSoliders() const {
    for (const Solider* solider : _soliderList)
        if (solider->isDying()) return true;
    return false;
}

}  // namespace HC
