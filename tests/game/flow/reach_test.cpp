// Who engages whom from how far: each contact pass run on its own over real soldiers, cannons,
// fires, tents and castles stood just inside and just outside every reach.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/soldiers/solider_status.h"
#include "game/structures/burning.h"
#include "game/structures/burning_manager.h"
#include "game/structures/canon.h"
#include "game/structures/canon_manager.h"
#include "game/structures/tent.h"
#include "game/structures/tent_manager.h"
#include "play_fixture.h"

namespace HC::testing {
namespace {

constexpr int kInfantry = GameDefine::Solider::InfantryType;
constexpr int kArcher = GameDefine::Solider::ArcherType;
constexpr int kCavalry = GameDefine::Solider::CavalryType;
/// The kinds' reaches, infantry, archer, cavalry.
constexpr float kKindReach[] = {0.55f, 0.9f, 0.8f};
/// How far inside or outside a reach the actors stand.
constexpr float kMargin = 0.01f;

/// Pairs stand in a row far below the field, each pair well beyond every reach of the others.
engine::Vector2 PairSpot(int i) {
    // Spots are 8 apart on one line: spot 0 is at x = -300 and spot 3 at -276. The longest reach
    // in the soldier table is 0.9 × 2.25 = 2.025, so neighbouring pairs cannot meet. A new case
    // with a reach near 8 would need a wider step.
    return {-300.0f + 8.0f * static_cast<float>(i), -60.0f};
}

/// A point `distance` from `centre` in the direction `degrees`.
engine::Vector2 Around(engine::Vector2 centre, float distance, float degrees) {
    // Degrees become radians, with 0 pointing along +x and 90 along +y. A distance of 2 at 90
    // degrees gives (centre.x, centre.y + 2), and angles between 180 and 360 lie below the centre.
    float a = degrees * 3.14159265f / 180.0f;
    return {centre.x + distance * std::cos(a), centre.y + distance * std::sin(a)};
}

enum class Partner { Soldier, OwnCanon, EnemyCanon };

// One row of the reach tables. Stand builds two setups from it, one on each side of `reach`, and
// Check reads `answered` for the inside one. `partnerKind` counts only when the partner is a
// soldier, so the cannon rows pass 0 there.
struct ReachCase {
    std::string name;
    ArmyType army;  // of the soldier whose reach is tested
    int kind;
    UnitSide side;
    Partner partner;
    int partnerKind;  // of a partner soldier
    float reach;
    bool answered;  // the partner is drawn into the fight too
};

void PrintTo(const ReachCase& c, std::ostream* os) {
    *os << c.name;
}

std::string SideName(UnitSide side) {
    return EnumName(side);
}

// Builds the soldier-against-soldier table for one army. Both armies share the kind pairings and
// the defence rows; the tent rows differ, because the longer tent reach is expected of the enemy
// army alone.
std::vector<ReachCase> SoldierCases(ArmyType army) {
    std::vector<ReachCase> cases;
    const char* names[] = {"Infantry", "Archer", "Cavalry"};
    // All nine pairings expect the attacker's reach, whatever the partner could do. Infantry
    // against an archer must stay idle at 0.56, although the archer's own reach is 0.9.
    for (int k = 0; k < 3; ++k)
        for (int j = 0; j < 3; ++j)
            cases.push_back({std::string(names[k]) + "Against" + names[j], army, k,
                             UnitSide::Offence, Partner::Soldier, j, kKindReach[k], true});
    // A defending archer engages from 1.8, twice its kind's 0.9, and its target is left without a
    // partner. This is the one soldier row with `answered` false.
    cases.push_back({"DefendingArcherOnlyShoots", army, kArcher, UnitSide::Defence,
                     Partner::Soldier, kInfantry, 1.8f, false});
    cases.push_back({"DefendingInfantryKeepsItsKindsReach", army, kInfantry, UnitSide::Defence,
                     Partner::Soldier, kInfantry, 0.55f, true});
    cases.push_back({"CastleDefendingArcher", army, kArcher, UnitSide::CastleDefence,
                     Partner::Soldier, kInfantry, 0.9f, true});
    // Enemy tent defenders engage from 2.25 times their kind's reach: infantry 0.55 × 2.25 =
    // 1.2375, archers 2.025, cavalry 1.8. Their targets are drawn into the fight as well.
    if (army == ArmyType::Enemy) {
        for (int k = 0; k < 3; ++k)
            cases.push_back({std::string("TentDefending") + names[k], army, k,
                             UnitSide::TentDefence, Partner::Soldier, kInfantry,
                             kKindReach[k] * 2.25f, true});
    } else {
        // The same side in the own army gets no factor: its archer engages from 0.9, not 2.025.
        // The row fails if the tent rule is ever keyed on the side without the army.
        cases.push_back({"OwnTentDefenderHasNoTentRule", army, kArcher, UnitSide::TentDefence,
                         Partner::Soldier, kInfantry, 0.9f, true});
    }
    return cases;
}

// Builds the soldier-against-cannon table. `answered` is false in every row, since a cannon
// attacked by a soldier is expected to take no partner in return.
std::vector<ReachCase> CanonCases() {
    std::vector<ReachCase> cases;
    for (int k = 0; k < 3; ++k)
        cases.push_back({"OwnKind" + std::to_string(k) + "AgainstEnemyCanon", ArmyType::Own, k,
                         UnitSide::Offence, Partner::EnemyCanon, 0, kKindReach[k], false});
    cases.push_back({"OwnDefendingArcherAgainstEnemyCanon", ArmyType::Own, kArcher,
                     UnitSide::Defence, Partner::EnemyCanon, 0, 1.8f, false});
    cases.push_back({"OwnCastleDefenderAgainstEnemyCanon", ArmyType::Own, kArcher,
                     UnitSide::CastleDefence, Partner::EnemyCanon, 0, 0.9f, false});
    for (int k = 0; k < 3; ++k)
        cases.push_back({"EnemyKind" + std::to_string(k) + "AgainstOwnCanon", ArmyType::Enemy, k,
                         UnitSide::Offence, Partner::OwnCanon, 0, kKindReach[k], false});
    // Against a cannon, an enemy tent defender falls back to its kind's 0.9, whereas against a
    // soldier the same archer would engage from 2.025. The defending archer's 1.8 does hold
    // against cannons.
    cases.push_back({"EnemyTentDefenderHasNoTentRuleAgainstCanons", ArmyType::Enemy, kArcher,
                     UnitSide::TentDefence, Partner::OwnCanon, 0, 0.9f, false});
    cases.push_back({"EnemyDefendingArcherAgainstOwnCanon", ArmyType::Enemy, kArcher,
                     UnitSide::Defence, Partner::OwnCanon, 0, 1.8f, false});
    cases.push_back({"EnemyCastleDefenderAgainstOwnCanon", ArmyType::Enemy, kArcher,
                     UnitSide::CastleDefence, Partner::OwnCanon, 0, 0.9f, false});
    return cases;
}

// Each test builds a table, lets Stand place it, runs a single contact pass and hands the pairs to
// Check. No full frame runs between placing and checking, so the positions Stand sets are the ones
// the pass sees.
class ReachTest : public PlayTest {
  protected:
    // One placed setup. `c` points into the vector given to Stand, so that vector must outlive the
    // pairs; the tests keep it in a local variable until Check is done.
    struct Pair {
        const ReachCase* c;
        bool inside;
        Solider* solider;
        IActorBase* partner;
    };

    /// A soldier of the case's army, kind and side: drawn when it attacks, made with its side
    /// otherwise (every one is made before play, so the enemy list holds them).
    Solider* Subject(const ReachCase& c) {
        if (c.side == UnitSide::Offence) return nullptr;  // drawn after play began
        return AddSolider(c.army, c.kind, c.side);
    }

    /// Boots stage 1 with every case's soldier, and stands each case twice: just inside and
    /// just outside its reach.
    std::vector<Pair> Stand(const std::vector<ReachCase>& cases) {
        // Two soldiers per case, because the inside and the outside setup are in play at the same
        // time. An entry stays null for an attacking soldier, which tells the placing loop to draw
        // one instead.
        std::vector<Solider*> made(cases.size(), nullptr);
        std::vector<Solider*> madeOutside(cases.size(), nullptr);
        Start(1, [&] {
            for (size_t i = 0; i < cases.size(); ++i) {
                made[i] = Subject(cases[i]);
                madeOutside[i] = Subject(cases[i]);
            }
        });
        std::vector<Pair> pairs;
        // The counter runs on across cases, so case i takes spots 2i (inside) and 2i + 1
        // (outside), and no two setups share a place.
        int spot = 0;
        for (size_t i = 0; i < cases.size(); ++i) {
            const ReachCase& c = cases[i];
            for (bool inside : {true, false}) {
                engine::Vector2 at = PairSpot(spot++);
                Solider* s = inside ? made[i] : madeOutside[i];
                if (s)
                    StandAt(s, at);
                else
                    s = Draw(c.army, c.kind, at);
                // The partner stands straight above the soldier, so the distance is simply the
                // difference in y. For a reach of 0.55 that is 0.54 inside and 0.56 outside; the
                // margin keeps float rounding from deciding the result.
                engine::Vector2 partnerAt{at.x, at.y + c.reach + (inside ? -kMargin : kMargin)};
                IActorBase* partner = nullptr;
                ArmyType other = c.army == ArmyType::Own ? ArmyType::Enemy : ArmyType::Own;
                switch (c.partner) {
                    case Partner::Soldier:
                        partner = Draw(other, c.partnerKind, partnerAt);
                        break;
                    case Partner::OwnCanon:
                    case Partner::EnemyCanon: {
                        CanonManager* canons = main()->canonManager();
                        // Each cannon case asks twice, once inside and once outside, and needs two
                        // different cannons. The first is put on the field before the second is
                        // requested.
                        Canon* canon = c.partner == Partner::OwnCanon ? canons->GetOwnCanon(0)
                                                                      : canons->GetEnemyCanon(0);
                        canon->BeginBattleField({partnerAt.x, partnerAt.y, 0});
                        StandAt(canon, partnerAt);
                        partner = canon;
                        break;
                    }
                }
                pairs.push_back({&c, inside, s, partner});
            }
        }
        return pairs;
    }

    // Reads the partner from either kind of actor. Whatever is not a soldier is cast to a cannon
    // unchecked, so callers may pass only these two types, which are the only ones Stand creates.
    static IActorBase* PartnerOf(IActorBase* actor) {
        if (auto* s = dynamic_cast<Solider*>(actor)) return s->battle().partnerActor();
        return static_cast<Canon*>(actor)->battle().partnerActor();
    }

    // Looks at both ends of each pair. Inside, the soldier must hold the partner, and the partner
    // must hold the soldier only where the case says it answers. Outside, both must have none, so
    // a pass that sets just one end is caught too.
    static void Check(const std::vector<Pair>& pairs) {
        for (const Pair& p : pairs) {
            SCOPED_TRACE(p.c->name + (p.inside ? " inside " : " outside ") +
                         std::to_string(p.c->reach) + " " + SideName(p.c->side));
            if (p.inside) {
                EXPECT_EQ(p.solider->battle().partnerActor(), p.partner);
                EXPECT_EQ(PartnerOf(p.partner),
                          p.c->answered ? static_cast<IActorBase*>(p.solider) : nullptr);
            } else {
                EXPECT_EQ(p.solider->battle().partnerActor(), nullptr);
                EXPECT_EQ(PartnerOf(p.partner), nullptr);
            }
        }
    }
};

// All own cases share one battle and one pass. The enemy pass is never called, so a partner found
// on an enemy soldier here can only come from the own soldier's engagement.
TEST_F(ReachTest, OwnSoldiersEngageFromTheirReach) {
    auto cases = SoldierCases(ArmyType::Own);
    auto pairs = Stand(cases);
    play()->UpdateOwnSoliderCollision();
    Check(pairs);
}

TEST_F(ReachTest, EnemySoldiersEngageFromTheirReach) {
    auto cases = SoldierCases(ArmyType::Enemy);
    auto pairs = Stand(cases);
    play()->UpdateEnemySoliderCollision();
    Check(pairs);
}

// Own cannons are few: one case per level.
class CanonPartnerTest : public ReachTest, public ::testing::WithParamInterface<ReachCase> {};

// Runs one case per battle, since each needs two cannons of the same army. The same enemy soldier
// pass is expected to settle both halves of the table, including own soldiers against enemy
// cannons.
TEST_P(CanonPartnerTest, SoldiersAttackCannonsFromTheirReachWithoutTheTentRule) {
    std::vector<ReachCase> cases = {GetParam()};
    auto pairs = Stand(cases);
    play()->UpdateEnemySoliderCollision();
    Check(pairs);
}

// The case name becomes the test name, so it must be unique and made of letters, digits or
// underscores, as in OwnKind0AgainstEnemyCanon.
INSTANTIATE_TEST_SUITE_P(Cases, CanonPartnerTest, ::testing::ValuesIn(CanonCases()),
                         [](const auto& info) { return info.param.name; });

TEST_F(ReachTest, TheArchersStrikingRangeStaysWithItsSide) {
    // Engagement uses the kind's reach; once fighting, a defender still strikes from 1.8.
    Solider* castleDefender = nullptr;
    Solider* tentDefender = nullptr;
    // Engaging and striking are separate ranges. The tables expect this castle defender to engage
    // from 0.9 and this tent defender from 2.025, yet both report a striking range of 1.8.
    Start(1, [&] {
        castleDefender = AddSolider(ArmyType::Enemy, kArcher, UnitSide::CastleDefence);
        tentDefender = AddSolider(ArmyType::Enemy, kArcher, UnitSide::TentDefence);
    });
    EXPECT_FLOAT_EQ(castleDefender->soliderStatus()->attackableRange(), 1.8f);
    EXPECT_FLOAT_EQ(tentDefender->soliderStatus()->attackableRange(), 1.8f);
    EXPECT_FLOAT_EQ(Draw(ArmyType::Own, kArcher, PairSpot(0))->soliderStatus()->attackableRange(),
                    0.9f);
}

/// Soldiers of `army` stood around a structure at its reach plus the structure's range, inside
/// at one set of angles and outside at another.
struct Ring {
    // `distance` is kept for the failure trace alone; the expectation depends on `inside`.
    Solider* solider;
    bool inside;
    float distance;
};

// Stands soldiers around one structure and checks whom they pick. MakeSided must run inside the
// Start callback, then Surround places everyone, then the test runs one pass and calls Check.
// Subject is public because the table of noticers outside the class names it.
class NoticeTest : public PlayTest {
  public:
    struct Subject {
        int kind;
        UnitSide side;
        float reach;
    };

  protected:
    // Places two soldiers per subject on an arc around the target, one just inside and one just
    // outside. `made` must come from MakeSided with the same subjects, because both use the same
    // order: entries 2k and 2k + 1 belong to subject k.
    std::vector<Ring> Surround(ArmyType army, const std::vector<Subject>& subjects,
                               IActorBase* target, float range, float fromDegrees, float toDegrees,
                               const std::vector<Solider*>& made) {
        std::vector<Ring> ring;
        int n = static_cast<int>(subjects.size()) * 2;
        for (int i = 0; i < n; ++i) {
            const Subject& sub = subjects[i / 2];
            bool inside = i % 2 == 0;
            // The structure's range is added to the soldier's reach. With a range of 1, infantry
            // would stand at 1.54 and 1.56 from the centre.
            float d = sub.reach + range + (inside ? -kMargin : kMargin);
            // Each soldier gets the middle of its own slice of the arc, so nobody stands on the
            // end angles. Six subjects between 190 and 350 degrees make twelve slices of about
            // 13.3 degrees, the first soldier at about 196.7 and the last at about 343.3.
            float deg = fromDegrees + (toDegrees - fromDegrees) * (static_cast<float>(i) + 0.5f) /
                                          static_cast<float>(n);
            engine::Vector2 p = Around(At(target), d, deg);
            Solider* s = made[i] ? made[i] : Draw(army, sub.kind, p);
            StandAt(s, p);
            ring.push_back({s, inside, d});
        }
        return ring;
    }

    // Checks the soldiers' end only; whether the structure takes a partner is not tested here.
    static void Check(const std::vector<Ring>& ring, IActorBase* target) {
        for (const Ring& r : ring) {
            SCOPED_TRACE(std::to_string(r.distance) + (r.inside ? " inside" : " outside") +
                         " kind " + std::to_string(r.solider->soliderType()) + " " +
                         SideName(r.solider->unitSide()));
            EXPECT_EQ(r.solider->battle().partnerActor(), r.inside ? target : nullptr);
        }
    }

    // Returns two entries per subject, null for attackers, which Surround draws once play has
    // begun.
    std::vector<Solider*> MakeSided(ArmyType army, const std::vector<Subject>& subjects) {
        std::vector<Solider*> made;
        for (const Subject& s : subjects)
            for (int twice = 0; twice < 2; ++twice)
                made.push_back(s.side == UnitSide::Offence ? nullptr
                                                           : AddSolider(army, s.kind, s.side));
        return made;
    }
};

// Holds the sides that have special reaches against soldiers, but here with their kind's plain
// reach: the defending archer 0.9 instead of 1.8, and the tent-defending infantry 0.55 instead of
// 1.2375.
const std::vector<NoticeTest::Subject> kNoticers = {
    {kInfantry, UnitSide::Offence, 0.55f},    {kArcher, UnitSide::Offence, 0.9f},
    {kCavalry, UnitSide::Offence, 0.8f},      {kArcher, UnitSide::Defence, 0.9f},
    {kArcher, UnitSide::CastleDefence, 0.9f}, {kInfantry, UnitSide::TentDefence, 0.55f},
};

TEST_F(NoticeTest, OwnSoldiersNoticeATentFromTheirKindsReachPlusItsRange) {
    std::vector<Solider*> made;
    Start(1, [&] { made = MakeSided(ArmyType::Own, kNoticers); });
    Tent* tent = main()->tentManager()->tentList().front();
    // Below the tent, away from the enemy castle.
    auto ring = Surround(ArmyType::Own, kNoticers, tent, tent->actorStatus()->attackTargetRange(),
                         190, 350, made);
    play()->UpdateOwnSoliderCollision();
    Check(ring, tent);
}

TEST_F(NoticeTest, OwnSoldiersNoticeTheEnemyCastleFromTheirKindsReachPlusItsRange) {
    std::vector<Solider*> made;
    Start(1, [&] { made = MakeSided(ArmyType::Own, kNoticers); });
    Castle* castle = main()->castleManager()->GetCastle(ArmyType::Enemy);
    // Angles from 10 to 170 put the soldiers above the enemy castle, while the tent and own castle
    // tests use the lower arc.
    auto ring = Surround(ArmyType::Own, kNoticers, castle,
                         castle->actorStatus()->attackTargetRange(), 10, 170, made);
    play()->UpdateOwnSoliderCollision();
    Check(ring, castle);
}

// The tent-defending infantry is the telling entry: in the enemy army it has the 2.25 factor
// against soldiers, but against the castle it must stay at 0.55 plus the castle's range.
TEST_F(NoticeTest, EnemySoldiersNoticeTheOwnCastleWithoutTheTentRule) {
    std::vector<Solider*> made;
    Start(1, [&] { made = MakeSided(ArmyType::Enemy, kNoticers); });
    Castle* castle = main()->castleManager()->GetCastle(ArmyType::Own);
    auto ring = Surround(ArmyType::Enemy, kNoticers, castle,
                         castle->actorStatus()->attackTargetRange(), 190, 350, made);
    play()->UpdateEnemySoliderCollision();
    Check(ring, castle);
}

TEST_F(NoticeTest, NoSoldierIsSentAgainstAFallenCastle) {
    Start(1);
    Castle* castle = main()->castleManager()->GetCastle(ArmyType::Enemy);
    // The soldier stands 0.01 inside its reach, where it would notice a standing castle. Distance
    // therefore cannot explain the missing partner.
    engine::Vector2 p =
        Around(At(castle), 0.55f + castle->actorStatus()->attackTargetRange() - kMargin, 90);
    Solider* s = Draw(ArmyType::Own, kInfantry, p);
    castle->DamageFromActor(castle->actorStatus()->hp());
    // Stops the test if damage equal to the castle's hp did not take it off the field, since the
    // check below would then say nothing about fallen castles.
    ASSERT_FALSE(castle->isBattleField());
    play()->UpdateOwnSoliderCollision();
    EXPECT_EQ(s->battle().partnerActor(), nullptr);
}

enum class CanonTarget { OwnSoldier, EnemySoldier, OwnCastle, EnemyCastle, Tent };

struct CanonCase {
    const char* name;
    ArmyType cannonArmy;
    CanonTarget target;
    float degrees;  // where the cannon stands, seen from the target
};

void PrintTo(const CanonCase& c, std::ostream* os) {
    *os << c.name;
}

class CanonReachTest : public PlayTest, public ::testing::WithParamInterface<CanonCase> {
  protected:
    /// A cannon of `army` stood `distance` from `target` in the direction `degrees`.
    Canon* StandCanon(ArmyType army, IActorBase* target, float distance, float degrees) {
        // Called twice per test for the same army. The first cannon is already on the field when
        // the second is requested, and the test needs two different ones.
        CanonManager* canons = main()->canonManager();
        Canon* c = army == ArmyType::Own ? canons->GetOwnCanon(0) : canons->GetEnemyCanon(0);
        engine::Vector2 p = Around(At(target), distance, degrees);
        c->BeginBattleField({p.x, p.y, 0});
        StandAt(c, p);
        return c;
    }
};

TEST_P(CanonReachTest, CannonsReachSoldiersAndStructuresWithTheirSize) {
    const CanonCase& c = GetParam();
    Start(kNoDefendersStage);
    IActorBase* target = nullptr;
    float range = 0;  // what the target's size adds
    switch (c.target) {
        case CanonTarget::OwnSoldier:
            target = Draw(ArmyType::Own, kInfantry, PairSpot(0));
            break;
        case CanonTarget::EnemySoldier:
            target = Draw(ArmyType::Enemy, kInfantry, PairSpot(0));
            break;
        case CanonTarget::OwnCastle:
            target = main()->castleManager()->GetCastle(ArmyType::Own);
            break;
        case CanonTarget::EnemyCastle:
            target = main()->castleManager()->GetCastle(ArmyType::Enemy);
            break;
        case CanonTarget::Tent:
            target = main()->tentManager()->tentList().front();
            break;
    }
    // Structures add their scaleRange here, not the attackTargetRange used when soldiers notice
    // them. A soldier adds nothing, so the cannons stand 0.89 and 0.91 away from it.
    if (!dynamic_cast<Solider*>(target)) range = target->actorStatus()->scaleRange();
    const float reach = 0.9f;
    Canon* inside = StandCanon(c.cannonArmy, target, reach + range - kMargin, c.degrees);
    // The outside cannon is turned 150 degrees further round the target, so the two do not stand
    // together: for the tent, one is at 200 degrees and the other at 350.
    Canon* outside = StandCanon(c.cannonArmy, target, reach + range + kMargin, c.degrees + 150);
    play()->UpdateCanonCollision();
    EXPECT_EQ(inside->battle().partnerActor(), target);
    EXPECT_EQ(outside->battle().partnerActor(), nullptr);
    // A cannon only aims: the soldier it targets is not told to fight it.
    if (auto* s = dynamic_cast<Solider*>(target)) {
        EXPECT_EQ(s->battle().partnerActor(), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CanonReachTest,
    ::testing::Values(
        CanonCase{"EnemyCannonAgainstOwnSoldier", ArmyType::Enemy, CanonTarget::OwnSoldier, 90},
        CanonCase{"OwnCannonAgainstEnemySoldier", ArmyType::Own, CanonTarget::EnemySoldier, 90},
        CanonCase{"EnemyCannonAgainstOwnCastle", ArmyType::Enemy, CanonTarget::OwnCastle, 0},
        CanonCase{"OwnCannonAgainstEnemyCastle", ArmyType::Own, CanonTarget::EnemyCastle, 20},
        CanonCase{"OwnCannonAgainstTent", ArmyType::Own, CanonTarget::Tent, 200}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayTest, FireBurnsEnemySoldiersAndTentsInReachOnly) {
    Start(1);
    Tent* tent = main()->tentManager()->tentList().front();
    BurningManager* fires = main()->burningManager();
    // Puts a fire on the field at the given point. Three are lit in this test and none is ended,
    // so each call needs a fresh one.
    auto light = [&](engine::Vector2 p) {
        Burning* f = fires->GetBurning(0);
        f->BeginBattleField({p.x, p.y, 0});
        StandAt(f, p);
        return f;
    };
    Burning* nearFire = light(PairSpot(0));
    const float attack = nearFire->actorStatus()->attack();
    EXPECT_FLOAT_EQ(attack, 5.0f);
    EXPECT_FLOAT_EQ(nearFire->actorStatus()->attackTargetRange(), 0.25f);
    Solider* burnt =
        Draw(ArmyType::Enemy, kInfantry, {PairSpot(0).x, PairSpot(0).y + 0.25f - kMargin});
    // This soldier stands below the fire at 0.25 + 0.01 = 0.26, just out of reach, while the burnt
    // one stands 0.24 above it.
    Solider* spared =
        Draw(ArmyType::Enemy, kInfantry, {PairSpot(0).x, PairSpot(0).y - 0.25f - kMargin});
    // Stands exactly on the fire, so only its army can spare it.
    Solider* own = Draw(ArmyType::Own, kInfantry, PairSpot(0));
    // Tents burn from a different range than soldiers: attackableRange (1.0) plus the tent's
    // scaleRange, instead of attackTargetRange (0.25).
    float tentReach =
        nearFire->actorStatus()->attackableRange() + tent->actorStatus()->scaleRange();
    EXPECT_FLOAT_EQ(nearFire->actorStatus()->attackableRange(), 1.0f);
    light(Around(At(tent), tentReach - kMargin, 200));
    // This fire lies just out of the tent's reach. If it counted as well, the tent would lose 10
    // per pass instead of 5.
    light(Around(At(tent), tentReach + kMargin, 340));

    // One starting value serves all three soldiers, as they are the same kind and expected to
    // start with equal hp.
    const float full = burnt->soliderStatus()->hp();
    const float tentHp = tent->actorStatus()->hp();
    // Two passes show that the damage repeats on each one: the burnt soldier and the tent are down
    // 5 after the first and 10 after the second.
    for (int frame = 1; frame <= 2; ++frame) {
        play()->UpdateBurningCollision();
        EXPECT_FLOAT_EQ(burnt->soliderStatus()->hp(), full - attack * static_cast<float>(frame));
        EXPECT_FLOAT_EQ(spared->soliderStatus()->hp(), full);
        EXPECT_FLOAT_EQ(own->soliderStatus()->hp(), full) << "fire never hurts own soldiers";
        EXPECT_FLOAT_EQ(tent->actorStatus()->hp(), tentHp - attack * static_cast<float>(frame));
    }
}

}  // namespace
}  // namespace HC::testing
