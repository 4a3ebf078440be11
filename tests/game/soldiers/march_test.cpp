/*
 * Checks how a soldier picks its march and steers by it: straight on, toward the opposing castle,
 * or to a given point. Tests get soldiers from the fixture's Make or Place, then read march() at
 * once or run frames and look at positions and velocities. Place leaves the soldier marching,
 * while Make with onField set leaves it standing until BeginMarch is called. The crossing tests
 * add ground markers and read the event recorder, whose onEntrance callback can give the soldier
 * its next target.
 */
#include "game/soldiers/march.h"

#include <gtest/gtest.h>

#include "engine/physics/box_collider2d.h"
#include "solider_fixture.h"

namespace HC::testing {
namespace {

constexpr int kInfantry = GameDefine::Solider::InfantryType;

class MarchTest : public SoliderTest {
  protected:
    /// A ground marker (crossing entrance or boarding place) of `size` at (x, y) on the ground.
    engine::SceneObject* Marker(int layer, std::string_view tag, engine::Vector2 at,
                                engine::Vector2 size) {
        engine::SceneObject* marker = eng.CreateObject("Marker");
        marker->layer(layer);
        marker->tag(std::string(tag));
        marker->transform()->position(engine::Vector3(at.x, at.y, 0));
        auto* box = marker->AddComponent<engine::BoxCollider2D>();
        box->isTrigger(true);
        box->size(size);
        return marker;
    }
    engine::Transform* Point(engine::Vector3 at) {
        engine::Transform* t = eng.CreateObject("Point")->transform();
        t->position(at);
        return t;
    }
};

class CastleMarchTuningTest : public MarchTest {
  protected:
    // The fixture calls this before tuning->Init(), so the switch is already stored when the
    // tuning is read.
    void StorePrefs(engine::Prefs& prefs) override {
        prefs.SetInt(GameDefine::PrefsKey::SoliderMoveToCastleKey, 1);
    }
};

TEST_F(CastleMarchTuningTest, OwnSoldiersHeadForTheCastleEnemiesIgnoreTheSwitch) {
    // Moved off the centre line, because with the castle at x = 0 a castle march and a straight
    // march would look the same. On a straight line from (0, 0) to (3, 7.5) x grows by 0.4 per
    // unit of y, so x passes 0.3 after about 0.75 units of climb.
    enemyCastle->position(engine::Vector3(3, 7.5f, 0));
    Solider* own = Place(ArmyType::Own, kInfantry, {0, 0, 0});
    Solider* enemy = Place(ArmyType::Enemy, kInfantry, {0, 4, 0});
    EXPECT_EQ(own->march().curMarchType(), MarchType::CastleMarch);
    EXPECT_EQ(own->march().targetTransform(), enemyCastle);
    EXPECT_EQ(enemy->march().curMarchType(), MarchType::StraightMarch);
    Run(120);
    EXPECT_GT(own->viewTransform()->position().x, 0.3f) << "turned toward the castle";
    EXPECT_NEAR(enemy->viewTransform()->position().x, 0, 1e-3f);
    EXPECT_LT(enemy->viewTransform()->position().y, 3.0f) << "the enemy walks down the field";
}

TEST_F(MarchTest, TheUnitsAttackTypeChoosesThePlainMarch) {
    struct Case {
        UnitAttackType attack;
        MarchType march;
    };
    const Case cases[] = {{UnitAttackType::StraightAttack, MarchType::StraightMarch},
                          {UnitAttackType::CastleAttack, MarchType::CastleMarch},
                          {UnitAttackType::AmbushAttack, MarchType::StraightMarch}};
    for (const Case& c : cases) {
        // Made on the field with no march begun, so BeginMarch is the call that turns the attack
        // type into a march.
        Solider* s = Make(ArmyType::Own, kInfantry, UnitSide::Offence, true, {0, 0, 0}, c.attack);
        s->BeginMarch();
        EXPECT_EQ(s->march().curMarchType(), c.march) << EnumName(c.attack);
    }
}

TEST_F(MarchTest, ABridgeEntranceSendsTheSoldierToTheNearestPointTheFirstOnATie) {
    struct Case {
        std::vector<engine::Vector3> points;
        int expected;
    };
    // From the origin the first case has distances of about 2.24, 1.02 and 2.24, so index 1 wins.
    // The second is a tie at 1.41, which goes to index 0. The third has 2.83 and then two at 1.41,
    // so the earlier of the tied points wins even when it is not first in the list.
    const Case cases[] = {
        {{{-1, 2, 0}, {0.2f, 1, 0}, {1, 2, 0}}, 1},
        {{{-1, 1, 0}, {1, 1, 0}}, 0},
        {{{2, 2, 0}, {-1, 1, 0}, {1, 1, 0}}, 1},
    };
    for (const Case& c : cases) {
        std::vector<engine::Transform*> points;
        for (auto p : c.points) points.push_back(Point(p));
        Solider* s = Place(ArmyType::Own, kInfantry, {0, 0, 0});
        s->BeginMoveToTarget(points);
        EXPECT_EQ(s->march().curMarchType(), MarchType::TargetMarch);
        EXPECT_EQ(s->march().targetTransform(), points[c.expected]);
    }
}

TEST_F(MarchTest, ASoldierInATargetMarchIgnoresASecondEntrance) {
    engine::Transform* first = Point({0, 2, 0});
    // Nearer than the first point (1 against 2), so choosing again by distance would switch to it.
    // Both overloads of BeginMoveToTarget are tried below.
    engine::Transform* second = Point({0, 1, 0});
    Solider* s = Place(ArmyType::Own, kInfantry, {0, 0, 0});
    s->BeginMoveToTarget(first);
    s->BeginMoveToTarget(std::vector<engine::Transform*>{second});
    s->BeginMoveToTarget(second);
    EXPECT_EQ(s->march().targetTransform(), first);
}

TEST_F(MarchTest, TheGroundRayFindsItsArmysEntranceThenTheBoardingPlace) {
    // Entrances of both armies side by side; the own soldier reacts to its own only.
    engine::SceneObject* enemyEntrance =
        Marker(GameDefine::Layer::GetInEntrance(), GameDefine::Tag::Enemy, {0, 0.3f}, {1, 0.2f});
    // Spans y 0.7 to 0.9, beyond the enemy entrance at 0.2 to 0.4, so the soldier crosses the
    // wrong army's marker before it reaches its own.
    engine::SceneObject* ownEntrance =
        Marker(GameDefine::Layer::GetInEntrance(), GameDefine::Tag::Own, {0, 0.8f}, {1, 0.2f});
    // Covers x 0.3 to 0.7, beside the straight path at x = 0, so the soldier has to turn toward
    // the boarding point to reach it.
    engine::SceneObject* place =
        Marker(GameDefine::Layer::GetInPlace(), GameDefine::Tag::Own, {0.5f, 1.6f}, {0.4f, 0.4f});
    engine::Transform* boardingPoint = Point({0.5f, 1.6f, 0});
    // Plays the part of the crossing. The recorder stores the event before it calls this, and the
    // new target is set within the same call, so TargetMarch can be checked as soon as the event
    // is seen.
    events.onEntrance = [&](engine::SceneObject*, Solider* who) {
        who->BeginMoveToTarget(boardingPoint);
    };
    Solider* s = Place(ArmyType::Own, kInfantry, {0, 0, 0});

    RunUntil([&] { return !events.entrances.empty(); }, 120);
    // RunUntil gives up silently at its limit, so this assertion catches a timeout and also guards
    // the index below.
    ASSERT_EQ(events.entrances.size(), 1u);
    EXPECT_EQ(events.entrances[0].object, ownEntrance);
    EXPECT_NE(events.entrances[0].object, enemyEntrance);
    EXPECT_EQ(s->march().curMarchType(), MarchType::TargetMarch);

    RunUntil([&] { return !events.places.empty(); }, 240);
    ASSERT_EQ(events.places.size(), 1u);
    EXPECT_EQ(events.places[0].object, place);
    EXPECT_EQ(events.places[0].solider, s);
    EXPECT_EQ(s->march().curMarchType(), MarchType::StraightMarch) << "marches on plainly";
    EXPECT_EQ(events.entrances.size(), 1u);
}

TEST_F(MarchTest, WithNoCrossingTheSoldierKeepsItsVelocityAtTheEntrance) {
    Marker(GameDefine::Layer::GetInEntrance(), GameDefine::Tag::Own, {0, 0}, {1, 1});
    Solider* s = Place(ArmyType::Own, kInfantry, {0, 0, 0});
    Run(3);
    EXPECT_EQ(s->march().curMarchType(), MarchType::EntranceMarch);
    // The speed must end strictly under the 0.2 set here, so a push that held or raised it during
    // the next two frames would fail the test.
    Body(s)->velocity({0, 0.2f});
    Run(2);
    EXPECT_LT(Body(s)->velocity().magnitude(), 0.2f) << "no top-up while waiting for a target";
}

TEST_F(MarchTest, APushedSoldierIsNotSlowedDownAndASlowOneIsToppedUp) {
    Solider* s = Place(ArmyType::Own, kInfantry, {0, 0, 0});
    Run(2);
    // The march only adds speed that is missing: 3 must still be above 2.5 a frame later, while
    // 0.1 is brought up to the move speed within one frame.
    Body(s)->velocity({0, 3});
    Run(1);
    EXPECT_GT(Body(s)->velocity().y, 2.5f);
    Body(s)->velocity({0, 0.1f});
    Run(1);
    EXPECT_NEAR(Body(s)->velocity().magnitude(), GameDefine::Solider::SoliderMoveSpeed, 0.05f);
}

TEST_F(MarchTest, AStraightMarchResetsTheFacingEveryFrame) {
    Solider* s = Place(ArmyType::Own, kInfantry, {0, 0, 0});
    // Turned after Place has begun the march, so the reset has to come from the frame that follows
    // and not from the start of the march.
    s->viewTransform()->localEulerAngles(engine::Vector3(0, 40, 0));
    Run(1);
    EXPECT_LT(engine::Quaternion::Angle(s->viewTransform()->localRotation(),
                                        engine::Quaternion::identity()),
              1e-3f);
}

}  // namespace
}  // namespace HC::testing
