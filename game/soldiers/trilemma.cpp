#include "game/soldiers/trilemma.h"

#include "game/definitions/game_define.h"

namespace HC::TrilemmaRule {

namespace Define = GameDefine::Trilemma;

// The partner's kind stands first: infantry (0) against cavalry (2) gives 2, a win; archers (1)
// against infantry (0) give 2; cavalry (2) against archers (1) gives 2.
int Judge(int ownKind, int partnerKind) {
    return ((partnerKind - ownKind) % 3 + 3) % 3;
}

float AttackCoefficient(int ownKind, int partnerKind) {
    const int result = Judge(ownKind, partnerKind);
    if (result == Define::Win) return Define::TrilemmaWinCoefficient;
    if (result == Define::Lose) return Define::TrilemmaLoseCoefficient;
    return 1.0f;
}

}  // namespace HC::TrilemmaRule
