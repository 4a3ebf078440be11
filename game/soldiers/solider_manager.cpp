/*
 * Runs the stage's soldiers as groups: each operation walks one or more of the three lists and
 * acts on the soldiers that are on the field or free at that moment. Ownership sits in one
 * separate vector, while the lists hold plain pointers into it. The start of the battle sends the
 * own attackers off at once; the enemy's go with them or, if the tuning sets a delay, are released
 * later by the per-frame update. Pooled enemies count toward the enemy limit and take cannon
 * damage and settlement, but are not part of that march order.
 */
#include "game/soldiers/solider_manager.h"

#include "game/definitions/game_define.h"
#include "game/definitions/tuning_option_manager.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_constants.h"
#include "game/soldiers/tuning_access.h"

namespace HC {

namespace {

int CountOnField(const std::vector<Solider*>& list) {
    int count = 0;
    for (const Solider* solider : list)
        if (solider->isBattleField()) ++count;
    return count;
}

// The scan follows the order of adding, so the earliest added free soldier wins. Nothing is
// reserved: asking twice without putting the soldier to use gives the same one again.
Solider* FirstFree(const std::vector<Solider*>& list, int soliderType) {
    for (Solider* solider : list)
        if (solider->canGenerate() && solider->soliderType() == soliderType) return solider;
    return nullptr;
}

// The field test is made just before each update, so a soldier taken off the field by an earlier
// soldier's update is skipped in the same frame. The list must not grow during the loop, as that
// would invalidate the iteration.
void UpdateOnField(const std::vector<Solider*>& list) {
    for (Solider* solider : list)
        if (solider->isBattleField()) solider->UpdateFromController();
}

void SettleOnField(const std::vector<Solider*>& list, bool isWin) {
    for (Solider* solider : list)
        if (solider->isBattleField()) solider->BeginSettlement(isWin);
}

}  // namespace

// A delay of zero or less switches the waiting off, and the enemy attackers then march together
// with the own ones.
SoliderManager::SoliderManager()
    : _upperSoliderYPosition(SoliderConstants::InitUpperSoliderYPosition) {
    const TuningOptionManager& tuning = RequireTuning();
    _maxBattleFieldCount = tuning.soliderMaxBattleFieldCount();
    _canonAttack = tuning.canonAttack();
    _delaySoloderOffenceFramePerSec = tuning.delaySoloderOffenceFramePerSec();
    _isDelayEnemySoliderMarch = _delaySoloderOffenceFramePerSec > 0;
}

SoliderManager::~SoliderManager() = default;

Solider* SoliderManager::AddOwnSolider(std::unique_ptr<Solider> solider) {
    // The raw pointer is taken before the move, which leaves the unique_ptr empty. It stays valid
    // when the owning vector grows, because only the unique_ptrs are relocated, not the soldiers.
    _ownSoliderList.push_back(solider.get());
    _soliders.push_back(std::move(solider));
    return _ownSoliderList.back();
}

Solider* SoliderManager::AddEnemySolider(std::unique_ptr<Solider> solider) {
    _enemySoliderList.push_back(solider.get());
    _soliders.push_back(std::move(solider));
    return _enemySoliderList.back();
}

Solider* SoliderManager::AddPoolEnemySolider(std::unique_ptr<Solider> solider) {
    _poolEnemySoliderList.push_back(solider.get());
    _soliders.push_back(std::move(solider));
    return _poolEnemySoliderList.back();
}

void SoliderManager::Bind(IBattleEvents* battleEvents) {
    for (Solider* solider : _ownSoliderList) solider->Bind(battleEvents);
    for (Solider* solider : _enemySoliderList) solider->Bind(battleEvents);
    for (Solider* solider : _poolEnemySoliderList) solider->Bind(battleEvents);
}

void SoliderManager::MarchEnemyOffenceSoliders() {
    for (Solider* solider : _enemySoliderList)
        if (solider->isBattleField() && solider->unitSide() == UnitSide::Offence)
            solider->BeginMarch();
}

void SoliderManager::BeginMarchBattleFieldOffenceSoliders() {
    for (Solider* solider : _ownSoliderList)
        if (solider->isBattleField() && solider->unitSide() == UnitSide::Offence)
            solider->BeginMarch();
    if (_isDelayEnemySoliderMarch) return;
    MarchEnemyOffenceSoliders();
}

void SoliderManager::UpdateFromController() {
    if (_isDelayEnemySoliderMarch) {
        // The test comes before the decrement: with a delay of 2, successive updates see 2, 1 and
        // 0, so the enemy marches in the third, ahead of that frame's soldier updates. The counter
        // then rests at -1, since the cleared flag ends the countdown.
        if (_delaySoloderOffenceFramePerSec == 0) {
            MarchEnemyOffenceSoliders();
            _isDelayEnemySoliderMarch = false;
        }
        --_delaySoloderOffenceFramePerSec;
    }
    UpdateOnField(_ownSoliderList);
    UpdateOnField(_enemySoliderList);
    UpdateOnField(_poolEnemySoliderList);
}

// The stored maximum only rises, so the line does not drop when the leading soldier falls back or
// leaves the field. It is kept unclamped: a soldier at y = 4 stores 4 while 3 is returned. With
// nobody on the field the last maximum still counts.
float SoliderManager::GetUpperOwnSoliderYPosition() {
    for (const Solider* solider : _ownSoliderList) {
        if (!solider->isBattleField()) continue;
        const float y = solider->viewTransform()->position().y;
        if (y > _upperSoliderYPosition) _upperSoliderYPosition = y;
    }
    return engine::Mathf::Clamp(_upperSoliderYPosition, SoliderConstants::MinUpperSoliderYPosition,
                                SoliderConstants::MaxUpperSoliderYPosition);
}

bool SoliderManager::CanGenerateSolider() const {
    return CountOnField(_ownSoliderList) < _maxBattleFieldCount;
}

// Both enemy lists share one limit: with a limit of 50, 30 and 19 on the field leave room, 30 and
// 20 do not.
bool SoliderManager::CanSpawnEnemyUnit() const {
    const int count = CountOnField(_enemySoliderList) + CountOnField(_poolEnemySoliderList);
    return count < _maxBattleFieldCount;
}

Solider* SoliderManager::GetOwnSolider(int soliderType) const {
    return FirstFree(_ownSoliderList, soliderType);
}

Solider* SoliderManager::GetPoolEnemySolider(int soliderType) const {
    return FirstFree(_poolEnemySoliderList, soliderType);
}

// Distance is measured in x and y only, and a soldier exactly at the range is still hit. Own
// soldiers are never tested.
void SoliderManager::CheckLandingCanonDamage(engine::Vector2 position) {
    const auto hit = [&](const std::vector<Solider*>& list) {
        for (Solider* solider : list) {
            if (!solider->isBattleField()) continue;
            const engine::Vector2 at = solider->viewTransform()->position().xy();
            if (engine::Vector2::Distance(at, position) <= GameDefine::Canon::BulletAttackRange)
                solider->DamageFromActor(_canonAttack);
        }
    };
    hit(_enemySoliderList);
    hit(_poolEnemySoliderList);
}

// On a defeat (false) the own soldiers get false and both enemy lists get true.
void SoliderManager::BeginSettlement(bool isSettlement) {
    SettleOnField(_ownSoliderList, isSettlement);
    SettleOnField(_enemySoliderList, !isSettlement);
    SettleOnField(_poolEnemySoliderList, !isSettlement);
}

}  // namespace HC
