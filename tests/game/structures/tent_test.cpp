/*
 * Checks an enemy tent's whole life: built from its template, hurt by direct hits and cannonballs,
 * hidden at zero hit points, and spawning units on a random countdown. Each helper makes a scene
 * object, gives a Tent model to the shared manager, ties the two through the view and binds the
 * event recorder. Spawning is driven by UpdateCheckCanSpawnUnit, which allows or withholds it, and
 * then one UpdateFromController per frame. Spawns come back through the recorder, stamped with the
 * frame that the fixture's frame loop advances.
 */
#include "game/structures/tent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/errors.h"
#include "engine/physics/collider2d.h"
#include "engine/ui/slider.h"
#include "game/scene/hp_gauge_view.h"
#include "game/structures/tent_manager.h"
#include "game/structures/tent_status.h"
#include "game/structures/tent_view.h"
#include "structure_fixture.h"

namespace HC {
namespace {

using structure_testing::StructureTest;

class TentTest : public StructureTest {
  protected:
    /// A tent from the real template, bound as stage set-up binds it.
    Tent* MakeTent(engine::Vector3 position) {
        engine::SceneObject* object = Make("EnemyTent", position);
        // The manager owns the tent from here on, and the returned pointer is valid only as long
        // as the manager is.
        Tent* tent = manager.AddTent(std::make_unique<Tent>());
        object->GetComponent<TentView>()->Init(tent, true);
        tent->Bind(&events);
        return tent;
    }

    /// A tent built from the template's JSON with one status setting changed.
    Tent* MakeTentWith(const std::string& key, const nlohmann::json& value) {
        // The JSON is held in a local value, so the change below does not reach the template that
        // other tents load.
        nlohmann::json json = eng.resources().Load("Prefabs/Structures/EnemyTent")->json();
        for (auto& component : json["components"])
            if (component["type"] == "TentStatus") component["settings"][key] = value;
        // This template lives only for this call, while the object made from it stays in the
        // engine. No position is set, so the tent stands where the template puts it.
        const engine::Template tmpl("TentTest", "tent_test.json", json);
        engine::SceneObject* object = eng.Instantiate(tmpl);
        Tent* tent = manager.AddTent(std::make_unique<Tent>());
        object->GetComponent<TentView>()->Init(tent, true);
        tent->Bind(&events);
        return tent;
    }

    // Reads the fill of the tent's gauge from 0 to 1. It is also used after the tent's object has
    // been switched off, so the slider has to be found then too.
    static float Bar(const Tent* tent) {
        auto* view = tent->viewTransform()->gameObject()->GetComponent<TentView>();
        return view->hpGaugeView()->GetComponentInChildren<engine::Slider>(true)->value();
    }

    /// Every countdown the tent draws over `frames` frames of spawning.
    std::vector<int> Countdowns(Tent* tent, int frames) {
        // Without this permission the countdown stands still and the loop would record nothing
        // more.
        manager.UpdateCheckCanSpawnUnit(true);
        // The countdown already running goes in first, so countdowns[i] is the wait that follows
        // spawn i - 1 and ends in spawn i.
        std::vector<int> countdowns{tent->restUnitSpawnFrame()};
        size_t seen = 0;
        for (int i = 0; i < frames; ++i) {
            Frame([&] { manager.UpdateFromController(); });
            // A longer spawn list means the tent spawned in this very frame. Its new countdown is
            // read now, before the next update can shorten it. This works for one spawning tent at
            // a time.
            if (events.spawns.size() > seen) {
                seen = events.spawns.size();
                countdowns.push_back(tent->restUnitSpawnFrame());
            }
        }
        return countdowns;
    }

    // As a member of the derived fixture it is destroyed before the engine in the base class, so
    // the tents go before the scene objects.
    TentManager manager;
};

TEST_F(TentTest, TheCountdownDrawnAgainAsPlayBeginsDependsOnlyOnTheRestartedGenerator) {
    // What the generator gave before play (an earlier level, the boot) varies; the first
    // countdown of play must not.
    std::vector<int> firsts;
    for (int drawsBefore : {0, 1, 7}) {
        // Moves the generator on by a different amount each time, so the three tents start from
        // different generator states.
        for (int i = 0; i < drawsBefore; ++i) eng.random().NextU64();
        Tent* tent = MakeTent({0, 3, 0});
        // The order matters: the generator is restarted first and the countdown drawn second,
        // which makes the countdown the first draw after the restart.
        eng.RestartSimulationPhase();
        tent->RestartSpawnCountdown();
        firsts.push_back(tent->restUnitSpawnFrame());
    }
    EXPECT_EQ(firsts[1], firsts[0]);
    EXPECT_EQ(firsts[2], firsts[0]);
    // A new generator with the engine's seed repeats that first draw. The seconds become frames at
    // 60 a second, rounded to the nearest: 3.51 s is 210.6 and gives 211.
    engine::Random fresh(eng.seed());
    const float seconds = fresh.Range(3.5f, 4.5f);
    EXPECT_EQ(firsts[0], static_cast<int>(std::lround(seconds * 60)));
}

TEST_F(TentTest, TemplateTentStandsOnTheTentLayer) {
    Tent* tent = MakeTent({1, 2, 0});
    engine::SceneObject* object = tent->viewTransform()->gameObject();
    EXPECT_EQ(object->layer(), eng.NameToLayer("Tent"));
    EXPECT_NE(object->GetComponent<engine::Collider2D>(), nullptr);
    EXPECT_EQ(tent->armyType(), ArmyType::Enemy);
    EXPECT_TRUE(tent->isBattleField());
    EXPECT_EQ(tent->tentState(), TentState::Normal);
    const ActorStatus& status = *tent->actorStatus();
    EXPECT_EQ(status.actorType(), ActorType::Tent);
    EXPECT_FLOAT_EQ(status.hp(), 1000.0f);
    EXPECT_FLOAT_EQ(status.scaleRange(), 0.5f);
    EXPECT_FLOAT_EQ(status.attackTargetRange(), 0.75f);
    EXPECT_FLOAT_EQ(status.attackableRange(), 0.0f);
    // A tent has no attack value, and asking for one throws instead of giving 0, so code that
    // handles actors in general must not ask a tent for it.
    EXPECT_THROW(status.attack(), engine::NotImplementedError);
    EXPECT_EQ(manager.tentList(), (std::vector<Tent*>{tent}));
}

TEST_F(TentTest, HitOf80LeavesABarOf092) {
    Tent* tent = MakeTent({});
    // 1000 - 80 leaves 920 hit points, and the bar shows the share that is left: 920 / 1000 =
    // 0.92.
    tent->DamageFromActor(80);
    EXPECT_FLOAT_EQ(tent->actorStatus()->hp(), 920.0f);
    EXPECT_FLOAT_EQ(Bar(tent), 0.92f);
}

TEST_F(TentTest, HitToZeroHidesTheTentForGood) {
    Tent* tent = MakeTent({});
    tent->DamageFromActor(1000);
    EXPECT_FALSE(tent->isBattleField());
    EXPECT_EQ(tent->tentState(), TentState::Destroyed);
    EXPECT_FALSE(tent->viewTransform()->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Bar(tent), 0.0f);
    // It spawns no more.
    manager.UpdateCheckCanSpawnUnit(true);
    // 600 updates are more than two of the longest waits (270 + 1 frames each), so a tent still in
    // play would have spawned by now.
    for (int i = 0; i < 600; ++i) manager.UpdateFromController();
    EXPECT_TRUE(events.spawns.empty());
}

TEST_F(TentTest, CannonballHurtsEveryTentWithin08) {
    Tent* left = MakeTent({-0.25f, 0, 0});
    Tent* right = MakeTent({0.25f, 0, 0});
    Tent* far = MakeTent({3.0f, 0, 0});
    // The outer tents are 0.25 and 3.0 away from the landing point. One landing takes 80 from each
    // tent in reach, not only from the nearest.
    manager.CheckLandingCanonDamage(engine::Vector2(0, 0));
    EXPECT_FLOAT_EQ(left->actorStatus()->hp(), 920.0f);
    EXPECT_FLOAT_EQ(right->actorStatus()->hp(), 920.0f);
    EXPECT_FLOAT_EQ(far->actorStatus()->hp(), 1000.0f);
    // 0.5 + 0.3 reaches; a hundredth more does not.
    manager.CheckLandingCanonDamage(engine::Vector2(3.0f, 0.8f));
    // The limit itself counts as a hit: 0.8 away still costs 80.
    EXPECT_FLOAT_EQ(far->actorStatus()->hp(), 920.0f);
    manager.CheckLandingCanonDamage(engine::Vector2(3.0f, 0.81f));
    EXPECT_FLOAT_EQ(far->actorStatus()->hp(), 920.0f);
}

TEST_F(TentTest, EnemyTentSpawnsEvery210To270Frames) {
    Tent* tent = MakeTent({0, 4, 0});
    // At most 271 frames pass between spawns, so 30000 frames give at least 110 of them, enough
    // for the check on 100.
    const std::vector<int> countdowns = Countdowns(tent, 30000);
    ASSERT_GE(events.spawns.size(), 100u);
    for (size_t i = 1; i < events.spawns.size(); ++i)
        EXPECT_EQ(events.spawns[i].frame - events.spawns[i - 1].frame, countdowns[i] + 1);
    EXPECT_GE(*std::min_element(countdowns.begin(), countdowns.end()), 210);
    EXPECT_LE(*std::max_element(countdowns.begin(), countdowns.end()), 270);
    EXPECT_FLOAT_EQ(events.spawns[0].rotaionZ, 180.0f);
    // The tent stands at y = 4, so the spawn point lies 0.7 below it.
    EXPECT_NEAR(events.spawns[0].position.y, 3.3f, 1e-5f);  // the template's spawn point
}

TEST_F(TentTest, SpawnIntervalBaseComesFromTheTentSettings) {
    // The setting is the shortest wait in seconds, and the draw adds up to one second: 2.0 gives
    // 120 to 180 frames, where the template's own tent gives 210 to 270.
    Tent* tent = MakeTentWith("unitSpawnFramePerSec", 2.0f);
    const std::vector<int> countdowns = Countdowns(tent, 20000);
    ASSERT_GE(countdowns.size(), 100u);
    EXPECT_GE(*std::min_element(countdowns.begin(), countdowns.end()), 120);
    EXPECT_LE(*std::max_element(countdowns.begin(), countdowns.end()), 180);
    // The two checks above only keep the countdowns inside the range. These two make sure the
    // draws reach close to both ends, so a constant interval would fail.
    EXPECT_LT(*std::min_element(countdowns.begin(), countdowns.end()), 125);
    EXPECT_GT(*std::max_element(countdowns.begin(), countdowns.end()), 175);
}

TEST_F(TentTest, OwnTentsAndWithheldSpawnsDoNotCountDown) {
    Tent* own = MakeTentWith("armyType", "Own");
    Tent* enemy = MakeTent({});
    const int ownCountdown = own->restUnitSpawnFrame();
    const int enemyCountdown = enemy->restUnitSpawnFrame();
    manager.UpdateCheckCanSpawnUnit(false);
    for (int i = 0; i < 500; ++i) manager.UpdateFromController();
    EXPECT_EQ(enemy->restUnitSpawnFrame(), enemyCountdown);
    manager.UpdateCheckCanSpawnUnit(true);
    for (int i = 0; i < 2000; ++i) manager.UpdateFromController();
    EXPECT_EQ(own->restUnitSpawnFrame(), ownCountdown);
    // 2000 updates at no more than 271 per spawn give at least 7.
    EXPECT_GE(events.spawns.size(), 7u);  // all of them from the enemy tent
}

TEST_F(TentTest, NegativeSpawnIntervalFailsTheAsset) {
    // The error has to come out while MakeTentWith builds the tent, before any frame runs.
    EXPECT_THROW(MakeTentWith("unitSpawnFramePerSec", -1.0f), engine::AssetError);
}

}  // namespace
}  // namespace HC
