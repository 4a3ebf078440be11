/*
 * Builds units from their templates and follows them through spawning, walking, dying, returning
 * to the pool and cutting a drawn region. BindEnemyUnit joins the parts: unitManager owns the
 * units, soliderManager owns the soldiers, and a unit refers to its soldiers by plain pointers.
 * Once per frame the driver updates the units and then the soldiers. The tests look at unit state,
 * soldier positions and the recorded cuts; a unit counts as spawnable only while it is off the
 * field.
 */
#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/physics/polygon_collider2d.h"
#include "game/drawing/region_generator.h"
#include "game/soldiers/enemy_unit.h"
#include "game/soldiers/own_unit.h"
#include "game/soldiers/solider_manager.h"
#include "game/soldiers/unit_manager.h"
#include "game/soldiers/unit_status.h"
#include "game/soldiers/unit_view.h"
#include "solider_fixture.h"

namespace HC::testing {
namespace {

constexpr float kHp = GameDefine::Solider::DefaultHp;

class UnitTest : public SoliderTest {
  protected:
    void SetUp() override {
        SoliderTest::SetUp();
        soliderManager = std::make_unique<SoliderManager>();
        driver->onUpdate = [this] {
            unitManager.UpdateFromController();
            soliderManager->UpdateFromController();
        };
    }

    /// A drawable region from its template with `columns` x `rows` nodes 0.1 apart, centred at
    /// (x, y), built full: its solid part ends 0.07 inside the outer ring of nodes. Its collider
    /// lets the soldiers through, so that only the region rays meet it.
    void BuildRegion(float x, float y, int columns, int rows) {
        const engine::Template* tmpl = eng.resources().Load("Prefabs/Drawing/DrawableRegion");
        ASSERT_NE(tmpl, nullptr);
        engine::SceneObject* object = eng.Instantiate(*tmpl, nullptr, true);
        object->transform()->position(engine::Vector3(x, y, -0.1f));
        auto* region = object->GetComponent<RegionGenerator>();
        // With 61 x 26 nodes the grid is 6.0 wide and 2.5 high. Centred at y = 0.02 it reaches
        // from -1.23 to 1.27, and less 0.07 at each edge the solid part is -1.16 to 1.2. The grid
        // is set before Init so that the region is built with it.
        region->SetGrid(0.1f, columns, rows);
        region->Init();
        object->GetComponentInChildren<engine::PolygonCollider2D>()->isTrigger(true);
    }

    /// An enemy unit from its template, its soldiers made and bound as stage set-up does.
    EnemyUnit* BuildEnemyUnit(std::string_view path, bool onField) {
        const engine::Template* tmpl = eng.resources().Load(path);
        EXPECT_NE(tmpl, nullptr) << path;
        engine::SceneObject* object = eng.Instantiate(*tmpl, pool, true);
        return BindEnemyUnit(object, onField);
    }
    // The soldiers are made and added first, so that unit->Init and the Bind calls find the unit
    // complete. The loop makes one Solider for each SoliderView below the object; with none of
    // them the unit stays empty and binding ends in a GameError.
    EnemyUnit* BindEnemyUnit(engine::SceneObject* object, bool onField) {
        auto* unit = static_cast<EnemyUnit*>(unitManager.AddUnit(std::make_unique<EnemyUnit>()));
        object->GetComponent<UnitView>()->Init(unit);
        auto* status = object->GetComponent<UnitStatus>();
        for (SoliderView* view : object->GetComponentsInChildren<SoliderView>(true)) {
            // The manager takes ownership, and the unit and the view get the plain pointer, which
            // is good only as long as the manager keeps the soldier.
            Solider* s = soliderManager->AddEnemySolider(std::make_unique<Solider>(
                status->unitSide(), ArmyType::Enemy, ownCastle, status->unitAttackType()));
            unit->AddSolider(s);
            view->Init(s, object->transform(), onField);
        }
        unit->Init(status, ownCastle, onField);
        unit->Bind(&events);
        soliderManager->Bind(&events);
        return unit;
    }
    /// Where each soldier of the template's layout stands once the unit is at its pose.
    static std::vector<engine::Vector2> LayoutPositions(const EnemyUnit* unit,
                                                        const engine::Template& tmpl) {
        // The expected places come from the template's own numbers and the unit's present pose,
        // not from the soldiers being checked. The frame is the transform two levels above a
        // soldier's view, so the unit needs at least one soldier, and the result must be computed
        // anew after each spawn.
        std::vector<engine::Vector2> out;
        const engine::Transform* root =
            unit->soliderList().front()->viewTransform()->parent()->parent();
        for (const auto& child : tmpl.json()["children"]) {
            const auto& p = child["transform"]["position"];
            const engine::Vector3 local(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
            out.push_back(root->TransformPoint(local).xy());
        }
        return out;
    }

    std::unique_ptr<SoliderManager> soliderManager;
    // Declared after soliderManager and so destroyed before it: the units go first, then the
    // soldiers they point to.
    UnitManager unitManager;
};

TEST_F(UnitTest, APooledUnitComesBackAtTheNewSpawnPointAtFullHp) {
    const char* path = "Prefabs/Units/EnemyInfantryUnit";
    EnemyUnit* unit = BuildEnemyUnit(path, false);
    const engine::Template& tmpl = *eng.resources().Load(path);
    ASSERT_EQ(unit->soliderList().size(), tmpl.json()["children"].size());
    EXPECT_FALSE(unit->isBattleField());
    EXPECT_EQ(unitManager.GetSpawnUnit(), unit);

    unit->SpawnUnit({1, 2}, 180, UnitAttackType::StraightAttack);
    EXPECT_TRUE(unit->isBattleField());
    std::vector<engine::Vector2> expected = LayoutPositions(unit, tmpl);
    for (size_t i = 0; i < expected.size(); ++i) {
        const Solider* s = unit->soliderList()[i];
        EXPECT_TRUE(s->isBattleField());
        EXPECT_NEAR(s->viewTransform()->position().x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(s->viewTransform()->position().y, expected[i].y, 1e-4f) << i;
        // Turned by the spawn rotation: the unit walks down the field.
        EXPECT_NEAR(s->viewTransform()->forward().y, -1, 1e-4f);
    }
    EXPECT_EQ(unitManager.GetSpawnUnit(), nullptr) << "the only unit is on the field";

    // Half a second of walking moves the soldiers off their layout, so the second spawn has to put
    // them back.
    Run(30);
    for (Solider* s : unit->soliderList()) s->DamageFromActor(kHp);
    // Two frames are too short for the defeat clips. Hp of 0 alone must not free the unit; it
    // waits until its soldiers can be generated again.
    Run(2);
    EXPECT_TRUE(unit->isBattleField()) << "not spawnable while its soldiers lie dying";
    EXPECT_EQ(unitManager.GetSpawnUnit(), nullptr);
    RunUntil([&] { return !unit->isBattleField(); }, 120);
    ASSERT_FALSE(unit->isBattleField()) << "empty units return to the pool";
    for (Solider* s : unit->soliderList()) EXPECT_TRUE(s->canGenerate());

    ASSERT_EQ(unitManager.GetSpawnUnit(), unit);
    unit->SpawnUnit({-1, 3}, 180, UnitAttackType::StraightAttack);
    expected = LayoutPositions(unit, tmpl);
    for (size_t i = 0; i < expected.size(); ++i) {
        const Solider* s = unit->soliderList()[i];
        EXPECT_FLOAT_EQ(s->soliderStatus()->hp(), kHp);
        EXPECT_EQ(s->currentState(), &s->march());
        EXPECT_NEAR(s->viewTransform()->position().x, expected[i].x, 1e-4f) << i;
        EXPECT_NEAR(s->viewTransform()->position().y, expected[i].y, 1e-4f) << i;
    }
    // A half turn negates x: the first soldier is 0.3 left of the second in the layout and comes
    // out 0.3 right of it. The spawn point drops out of the difference.
    EXPECT_NEAR(expected[0].x - expected[1].x, 0.3f, 1e-4f) << "the layout is turned by 180";
}

TEST_F(UnitTest, EveryEnemyUnitTemplateHoldsSoldiersOfItsKind) {
    struct Case {
        const char* path;
        int kind;
    };
    const Case cases[] = {{"Prefabs/Units/EnemyInfantryUnit", GameDefine::Solider::InfantryType},
                          {"Prefabs/Units/EnemyArcherUnit", GameDefine::Solider::ArcherType},
                          {"Prefabs/Units/EnemyCavalryUnit", GameDefine::Solider::CavalryType}};
    for (const Case& c : cases) {
        EnemyUnit* unit = BuildEnemyUnit(c.path, false);
        EXPECT_GE(unit->soliderList().size(), 3u) << c.path;
        for (const Solider* s : unit->soliderList()) {
            EXPECT_EQ(s->soliderType(), c.kind) << c.path;
            EXPECT_EQ(s->armyType(), ArmyType::Enemy);
            EXPECT_TRUE(s->canGenerate());
        }
    }
}

TEST_F(UnitTest, AUnitWithoutSoldiersFailsNamingItsTemplate) {
    engine::SceneObject* empty = eng.CreateObject("EnemyEmptyUnit");
    empty->AddComponent<UnitView>();
    empty->AddComponent<InfantryUnitStatus>();
    try {
        BindEnemyUnit(empty, false);
        FAIL() << "expected a failure";
    } catch (const engine::GameError& e) {
        EXPECT_NE(std::string(e.what()).find("EnemyEmptyUnit"), std::string::npos) << e.what();
    }
}

TEST_F(UnitTest, TheUnitCutsTheRegionOnlyAroundItsLowestSoldier) {
    // The player's drawable region: a wide strip below the spawn point, nearer the camera.
    BuildRegion(0, 0.02f, 61, 26);  // solid y from -1.16 to 1.2

    EnemyUnit* unit = BuildEnemyUnit("Prefabs/Units/EnemyArcherUnit", false);
    unit->SpawnUnit({0, 2}, 180, UnitAttackType::StraightAttack);
    const Solider* lowest = nullptr;
    for (const Solider* s : unit->soliderList())
        if (!lowest || s->viewTransform()->position().y < lowest->viewTransform()->position().y)
            lowest = s;

    RunUntil([&] { return !events.cuts.empty(); }, 120);
    ASSERT_FALSE(events.cuts.empty());
    Run(20);
    for (const auto& cut : events.cuts) {
        // Only x is compared: the soldier has walked on since the cut, but straight down, so its x
        // has hardly changed.
        const engine::Vector3 at = lowest->viewTransform()->position();
        EXPECT_NEAR(cut.position.x, at.x, 0.02f);
        EXPECT_FLOAT_EQ(cut.radius, 0.31f);
    }
    EXPECT_EQ(unit->proceedStraight()->lowerSolider(), lowest);
    // The rays find the region just ahead: the first cut came before the soldier was over it.
    EXPECT_GT(events.cuts.front().position.y, 1.2f - 0.16f);
    EXPECT_LT(events.cuts.front().position.y, 1.2f + 0.16f);
}

TEST_F(UnitTest, WhenTheLowestSoldierDiesTheUnitCutsNothingUntilAnotherIsLower) {
    BuildRegion(0, -0.93f, 61, 61);  // solid from y = 2 the whole way down the field

    EnemyUnit* unit = BuildEnemyUnit("Prefabs/Units/EnemyArcherUnit", false);
    unit->SpawnUnit({0, 2.5f}, 180, UnitAttackType::StraightAttack);
    RunUntil([&] { return !events.cuts.empty(); }, 120);
    ASSERT_FALSE(events.cuts.empty());
    // lowerSolider gives a const pointer; the soldier itself was created non-const, so damaging it
    // through the cast is allowed.
    Solider* lowest = const_cast<Solider*>(unit->proceedStraight()->lowerSolider());
    // Its front-row neighbour walks level with it; the back row stays behind.
    const std::vector<Solider*>& list = unit->soliderList();
    ASSERT_EQ(lowest, list[0]);

    lowest->DamageFromActor(kHp);
    // Where it fell is the height to get below. The cuts made so far are dropped, so what is
    // checked later came after the death.
    const engine::Vector3 dead = lowest->viewTransform()->position();
    events.cuts.clear();
    RunUntil([&] { return lowest->canGenerate(); }, 120);
    ASSERT_TRUE(lowest->canGenerate());
    Run(10);
    ASSERT_FALSE(events.cuts.empty()) << "the neighbour, now lower, cuts";
    for (const auto& cut : events.cuts) {
        // The neighbour starts level with the dead soldier, so a cut is accepted only once it has
        // passed that height, and its x has to be over 0.3 away.
        EXPECT_LT(cut.position.y, dead.y);
        EXPECT_GT(std::abs(cut.position.x - dead.x), 0.3f) << "never around the dead soldier";
    }
    EXPECT_EQ(unit->proceedStraight()->lowerSolider(), list[1]);
}

TEST_F(UnitTest, TheManagerSpawnsOnlyUnitsOffTheFieldAndOwnUnitsPlaceNothing) {
    unitManager.AddUnit(std::make_unique<OwnUnit>());
    EnemyUnit* a = BuildEnemyUnit("Prefabs/Units/EnemyCavalryUnit", false);
    EnemyUnit* b = BuildEnemyUnit("Prefabs/Units/EnemyCavalryUnit", true);
    EXPECT_TRUE(b->isBattleField());
    int drawn[3] = {0, 0, 0};
    // The own unit and a are both off the field. Were they drawn evenly, 60 draws would miss one
    // of them with a chance of about 2 to the power -59.
    for (int i = 0; i < 60; ++i) {
        UnitBase* u = unitManager.GetSpawnUnit();
        ASSERT_NE(u, nullptr);
        ASSERT_NE(u, b) << "units on the field are not spawned";
        ++drawn[u == a ? 1 : 0];
    }
    EXPECT_GT(drawn[0], 0) << "the own unit is a candidate too";
    EXPECT_GT(drawn[1], 0);
    a->SpawnUnit({0, 3}, 180, UnitAttackType::StraightAttack);
    EXPECT_TRUE(a->isBattleField());
    UnitBase* own = unitManager.unitList()[0];
    own->SpawnUnit({0, 3}, 180, UnitAttackType::StraightAttack);
    EXPECT_FALSE(own->isBattleField());
    // With a and b on the field and the own unit still off it after its SpawnUnit, one candidate
    // is left and the draw is certain.
    EXPECT_EQ(unitManager.GetSpawnUnit(), own);
}

}  // namespace
}  // namespace HC::testing
