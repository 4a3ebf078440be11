/// The soldier-kind rule: infantry beats cavalry, cavalry beats archers, archers beat infantry.
/// A winner strikes harder and a loser softer when the two kinds meet in a battle.
#pragma once

namespace HC::TrilemmaRule {

/// Draw (0), Lose (1) or Win (2) of `ownKind` against `partnerKind` (kinds 0 infantry,
/// 1 archer, 2 cavalry): (partnerKind - ownKind + 3) mod 3.
int Judge(int ownKind, int partnerKind);
/// The attack coefficient of `ownKind` against `partnerKind`: 1, 0.8 or 1.2.
float AttackCoefficient(int ownKind, int partnerKind);

}  // namespace HC::TrilemmaRule
