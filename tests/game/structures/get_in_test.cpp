/*
 * Runs bridges and rafts from the real templates together with real soldiers. A GetInManager owns
 * the crossings, picks one for a soldier, and drives the rafts one frame per UpdateFromController
 * call. A raft goes from boarding to a waiting period, moves across, lets its soldiers go, waits
 * again and returns empty to boarding. Most tests call the manager alone, so the frame counts are
 * exact; the last one ticks the whole engine and plays the part of the play loop. Soldiers aboard
 * are children of the raft's boarding place, which is what carries them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/errors.h"
#include "game/definitions/game_define.h"
#include "game/soldiers/solider_fixture.h"
#include "game/structures/bridge.h"
#include "game/structures/bridge_view.h"
#include "game/structures/departure.h"
#include "game/structures/get_in_manager.h"
#include "game/structures/raft.h"
#include "game/structures/raft_status.h"
#include "game/structures/raft_view.h"

namespace HC {
namespace {

/// Crossings from the real templates, and real soldiers to carry.
class GetInTest : public HC::testing::SoliderTest {
  protected:
    engine::SceneObject* Instantiate(const std::string& name, engine::Vector3 position) {
        const engine::Template* tmpl = eng.resources().Load("Prefabs/Structures/" + name);
        EXPECT_NE(tmpl, nullptr) << name;
        engine::SceneObject* object = eng.Instantiate(*tmpl);
        object->transform()->position(position);
        return object;
    }
    Bridge* MakeBridge(engine::Vector3 position) {
        engine::SceneObject* object = Instantiate("Bridge", position);
        // AddGetIn hands back the object it was just given as the base type, so the cast down to
        // Bridge is certain to fit.
        auto* bridge = static_cast<Bridge*>(manager.AddGetIn(std::make_unique<Bridge>()));
        object->GetComponent<BridgeView>()->Init(bridge);
        return bridge;
    }
    Raft* MakeRaft(engine::Vector3 position) {
        engine::SceneObject* object = Instantiate("Raft", position);
        auto* raft = static_cast<Raft*>(manager.AddGetIn(std::make_unique<Raft>()));
        // The view's Init connects the raft to its scene object, so it has to run before any
        // transform of the raft is used.
        object->GetComponent<RaftView>()->Init(raft);
        return raft;
    }
    /// Soldiers standing on the field (no march begun), ready to board.
    std::vector<Solider*> Soliders(int count) {
        std::vector<Solider*> out;
        // Lays the soldiers out in rows of five: number 7 is column 2 of row 1, at x 0.10 and y
        // -0.2.
        for (int i = 0; i < count; ++i)
            out.push_back(Make(ArmyType::Own, 0, UnitSide::Offence, true,
                               {0.05f * float(i % 5), -0.3f + 0.1f * float(i / 5), -0.005f}));
        return out;
    }
    void Board(Raft* raft, const std::vector<Solider*>& soliders) {
        // Boards directly, without the entrance marker or the physics contact that would normally
        // lead here.
        for (Solider* s : soliders) raft->GotInSolider(s);
    }
    void Update(int frames) {
        // The engine is not ticked, so the soldiers do not march and only the raft's own timing
        // advances.
        for (int i = 0; i < frames; ++i) manager.UpdateFromController();
    }
    static bool Shown(engine::Transform* transform) {
        return transform->gameObject()->activeSelf();
    }
    static RaftStatus& Status(Raft* raft) {
        // The status sits on the template's root, which is the parent of the boarding place.
        return *raft->getInTransform()->parent()->gameObject()->GetComponent<RaftStatus>();
    }
    static engine::Transform* Child(Raft* raft, const char* name) {
        // Searches below the boarding place, where the walls "Front" and "Back" are found.
        return raft->getInTransform()->Find(name);
    }
    // A bare transform is enough to stand in for a soldier, since choosing a crossing needs only a
    // position.
    engine::Transform* Point(const char* name) {
        auto* object = eng.CreateObject(name);
        return object->transform();
    }

    // As a member of the derived fixture it is destroyed before the inherited engine, so the
    // crossings go before the scene they refer to.
    GetInManager manager;
};

TEST_F(GetInTest, TemplatesCarryTheirMarkersAndPlaces) {
    Bridge* bridge = MakeBridge({-2, 0, 0});
    Raft* raft = MakeRaft({2, 0, 0});
    const int place = GameDefine::Layer::GetInPlace();
    EXPECT_EQ(bridge->getInTransform()->gameObject()->tag(), "Bridge");
    EXPECT_EQ(bridge->getInTransform()->gameObject()->layer(), place);
    EXPECT_EQ(raft->getInTransform()->gameObject()->tag(), "Raft");
    EXPECT_EQ(raft->getInTransform()->gameObject()->layer(), place);
    EXPECT_EQ(bridge->targetPointTransform().size(), 2u);
    EXPECT_TRUE(bridge->canGetIn());
    EXPECT_TRUE(raft->canGetIn());
    EXPECT_EQ(raft->currentState(), &raft->boardingState());
    ASSERT_NE(raft->entrancePointTransform(), nullptr);
    int ownMarkers = 0, enemyMarkers = 0;
    for (engine::Transform* root :
         {bridge->getInTransform()->parent(), raft->getInTransform()->parent()})
        for (engine::Transform* child : root->children())
            if (child->gameObject()->layer() == GameDefine::Layer::GetInEntrance()) {
                // CompareTag yields a bool, so each match adds one.
                ownMarkers += child->gameObject()->CompareTag("Own");
                enemyMarkers += child->gameObject()->CompareTag("Enemy");
            }
    EXPECT_EQ(ownMarkers, 2);
    // Two crossings but one enemy marker: only one of them has an entrance for the enemy army.
    EXPECT_EQ(enemyMarkers, 1);
}

TEST_F(GetInTest, NearestTakingCrossingWithBridgesFirstOnTies) {
    Bridge* bridge = MakeBridge({-2, 0, 0});
    Raft* raft = MakeRaft({2, 0, 0});
    struct Case {
        engine::Vector3 solider;
        GetIn* expected;
    };
    // The crossings stand at x -2 and 2. A soldier at x 0 is equally far from both and gets the
    // bridge, also from y 20; at x 0.5 the raft is nearer, 1.5 against 2.5.
    for (const Case& c : {Case{{0, 0, 0}, bridge}, Case{{0.5f, 0, 0}, raft},
                          Case{{-0.5f, 0, 0}, bridge}, Case{{0, 20, 0}, bridge}}) {
        engine::Transform* solider = Point("Solider");
        solider->position(c.solider);
        // The cast picks the overload that searches by position; the other one takes a scene
        // object and looks for an exact match.
        EXPECT_EQ(manager.GetInObject(static_cast<const engine::Transform*>(solider)), c.expected)
            << c.solider.x << ", " << c.solider.y;
    }
    // A raft on a trip takes nobody: the bridge is chosen even when the raft is nearer.
    raft->BeginDepature();
    engine::Transform* nearRaft = Point("Solider");
    // Only 0.1 from the raft and 3.9 from the bridge, so distance alone would choose the raft.
    nearRaft->position({1.9f, 0, 0});
    EXPECT_EQ(manager.GetInObject(static_cast<const engine::Transform*>(nearRaft)), bridge);
}

TEST_F(GetInTest, NoCrossingWhenNoneTakesSoldiers) {
    Raft* raft = MakeRaft({0, 0, 0});
    raft->BeginDepature();
    engine::Transform* solider = Point("Solider");
    // Finding no crossing for a position is a normal outcome and gives null, while the look-up by
    // object throws.
    EXPECT_EQ(manager.GetInObject(static_cast<const engine::Transform*>(solider)), nullptr);
    GetInManager empty;
    EXPECT_EQ(empty.GetInObject(static_cast<const engine::Transform*>(solider)), nullptr);
}

TEST_F(GetInTest, BoardingPlaceLookUpByObject) {
    Bridge* bridge = MakeBridge({-2, 0, 0});
    Raft* raft = MakeRaft({2, 0, 0});
    EXPECT_EQ(manager.GetInObject(raft->getInTransform()->gameObject()), raft);
    EXPECT_EQ(manager.GetInObject(bridge->getInTransform()->gameObject()), bridge);
    // Turns the outcome into text, with "(found)" as the marker that nothing was thrown.
    auto failure = [&](engine::SceneObject* object) {
        try {
            manager.GetInObject(static_cast<const engine::SceneObject*>(object));
        } catch (const engine::GameError& e) {
            return std::string(e.what());
        }
        return std::string("(found)");
    };
    // The centre and the root belong to the raft too, but only the boarding place itself
    // identifies it.
    EXPECT_EQ(failure(raft->centerTransform()->gameObject()), "nothing get in object");
    EXPECT_EQ(failure(raft->getInTransform()->parent()->gameObject()), "nothing get in object");
}

TEST_F(GetInTest, RaftWaitsForTenSoldiersAndLeaves90FramesLater) {
    Raft* raft = MakeRaft({0, 0, 0});
    const std::vector<Solider*> soliders = Soliders(10);
    Board(raft, {soliders.begin(), soliders.begin() + 9});
    // Nine soldiers are one short, and no amount of waiting makes the raft leave without the
    // tenth.
    Update(500);
    EXPECT_TRUE(raft->canGetIn());
    EXPECT_EQ(raft->currentState(), &raft->boardingState());
    EXPECT_EQ(raft->getInTransform()->position(), engine::Vector3(0, 0, 0));
    EXPECT_FALSE(Shown(Status(raft).dockTransform()));

    raft->GotInSolider(soliders[9]);
    Update(1);  // the boarding check starts the trip at once
    EXPECT_FALSE(raft->canGetIn());
    EXPECT_TRUE(raft->isUpperLimitCount());
    EXPECT_EQ(raft->currentState(), &raft->depatureState());
    // The trip has begun and boarding is closed, but the raft still stands at the bank during its
    // wait.
    EXPECT_EQ(raft->depatureState().state(), Departure::State::Wait);
    EXPECT_TRUE(Shown(Status(raft).dockTransform()));
    EXPECT_EQ(raft->depatureState().restMoveFrame(), 480);  // 2.6 / 0.0054166666
    // The raft is still in place after these 89 updates and takes its first step in the next one,
    // the 90th after the update that began the trip.
    Update(89);
    EXPECT_EQ(raft->getInTransform()->position(), engine::Vector3(0, 0, 0));
    EXPECT_FALSE(Shown(Child(raft, "Back")));
    Update(1);
    EXPECT_GT(raft->getInTransform()->position().y, 0.0f);
    // The back wall appears with the first step, not when the trip begins.
    EXPECT_TRUE(Shown(Child(raft, "Back")));
    EXPECT_EQ(raft->depatureState().state(), Departure::State::Move);
}

TEST_F(GetInTest, TripTakes480MovementFramesAndLetsTheSoldiersGo) {
    Raft* raft = MakeRaft({0, 0, 0});
    const std::vector<Solider*> soliders = Soliders(10);
    Board(raft, soliders);
    for (Solider* s : soliders) EXPECT_EQ(Object(s)->transform()->parent(), raft->getInTransform());
    // Taken after boarding, so it is the height from which the raft carries the soldier.
    const float startY = soliders[0]->viewTransform()->position().y;
    // One update begins the trip and the 90th after it makes the first step, which is why the
    // count below starts at 1.
    Update(91);  // the wait, then the first step
    int movementFrames = 1;
    // The list is emptied on arrival, which ends the loop; the limit of 1000 keeps a raft that
    // never arrives from hanging the test.
    while (raft->gotInSoliderList().size() == 10u && movementFrames < 1000) {
        Update(1);
        ++movementFrames;
    }
    // 480 steps, then the arrival in the next frame.
    EXPECT_EQ(movementFrames, 481);
    EXPECT_NEAR(raft->getInTransform()->position().y, 2.6f, 1e-5f);
    // The soldier travels exactly as far as the raft, keeping its place aboard.
    EXPECT_NEAR(soliders[0]->viewTransform()->position().y, startY + 2.6f, 1e-4f);
    EXPECT_TRUE(raft->gotInSoliderList().empty());
    // On arrival the soldiers go back under their army's root, so the returning raft does not take
    // them along.
    for (Solider* s : soliders) EXPECT_EQ(Object(s)->transform()->parent(), ownRoot);
    EXPECT_FALSE(Shown(Child(raft, "Front")));
    EXPECT_FALSE(raft->canGetIn());
    // Arrival already prepares the way back: the direction is turned round and the wait is set to
    // 2 * 90 = 180, with boarding still closed.
    EXPECT_EQ(raft->depatureState().moveType(), Departure::MoveType::Back);
    EXPECT_EQ(raft->depatureState().restDepartureWatiFrame(), 180);
}

TEST_F(GetInTest, RaftComesBackEmptyAndBoardsAgain) {
    Raft* raft = MakeRaft({0, 0, 0});
    Board(raft, Soliders(10));
    // The 1 begins the trip, the 90 end with the first step, and the 480 are the other 479 steps
    // plus the arrival, 571 updates in all.
    Update(1 + 90 + 480);  // wait, move, arrive at the far bank
    // These updates use up the wait exactly, so the raft is still at the far bank and moves in the
    // next one.
    Update(180);           // the return waits twice as long
    EXPECT_NEAR(raft->getInTransform()->position().y, 2.6f, 1e-5f);
    Update(1 + 479);  // 480 steps back
    // The last step alone does not reopen boarding; that takes the arrival in the update after it.
    EXPECT_FALSE(raft->canGetIn());
    Update(1);  // arrival at the near bank
    EXPECT_EQ(raft->getInTransform()->position(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(raft->canGetIn());
    EXPECT_EQ(raft->currentState(), &raft->boardingState());
    // The walls and the dock are back as they were before the trip, so soldiers can walk on again.
    EXPECT_TRUE(Shown(Child(raft, "Front")));
    EXPECT_FALSE(Shown(Child(raft, "Back")));
    EXPECT_FALSE(Shown(Status(raft).dockTransform()));
    EXPECT_EQ(raft->depatureState().state(), Departure::State::StayPlace);
    // The wait is back from 180 to the shorter one used for leaving the near bank.
    EXPECT_EQ(raft->depatureState().restDepartureWatiFrame(), 90);
}

TEST_F(GetInTest, SoldierKilledAboardIsDroppedAtTheNextFrame) {
    Raft* raft = MakeRaft({0, 0, 0});
    const std::vector<Solider*> soliders = Soliders(10);
    Board(raft, soliders);
    // Far more than a soldier can take, so one of the ten is dead before the raft is updated.
    soliders[3]->DamageFromActor(10000);
    ASSERT_FALSE(soliders[3]->isBattleField());
    Update(1);
    // The fallen are removed before the boarding check counts: ten were aboard, nine remain, and
    // the trip does not begin.
    EXPECT_EQ(raft->gotInSoliderList().size(), 9u);
    EXPECT_TRUE(raft->canGetIn());
    EXPECT_EQ(raft->currentState(), &raft->boardingState());
}

TEST_F(GetInTest, BoardingIgnoresRepeatsTheFallenAndTheRaftAway) {
    Raft* raft = MakeRaft({0, 0, 0});
    std::vector<Solider*> soliders = Soliders(12);
    raft->GotInSolider(soliders[0]);
    // Boarding the same soldier twice must not count twice, or the raft would leave with fewer
    // than ten.
    raft->GotInSolider(soliders[0]);
    EXPECT_EQ(raft->gotInSoliderList().size(), 1u);
    // The last argument is false, so this soldier is not on the field and is turned away.
    Solider* pooled = Make(ArmyType::Own, 0, UnitSide::Offence, false);
    raft->GotInSolider(pooled);
    EXPECT_EQ(raft->gotInSoliderList().size(), 1u);
    // Nine more join soldier 0, which makes ten and lets the next update begin the trip.
    Board(raft, {soliders.begin() + 1, soliders.begin() + 10});
    Update(1);
    ASSERT_FALSE(raft->canGetIn());
    raft->GotInSolider(soliders[10]);  // reaches the boarding place while the raft is away
    EXPECT_EQ(raft->gotInSoliderList().size(), 10u);
    // The refused soldier also keeps its parent, so the raft cannot drag it along.
    EXPECT_EQ(Object(soliders[10])->transform()->parent(), ownRoot);
}

TEST_F(GetInTest, MarchingSoldierIsSentOverTheMarkerOntoTheRaftAndStopsAtItsFront) {
    Raft* raft = MakeRaft({0, 0, 0});
    // What the play loop does with the two reports of a marching soldier.
    events.onEntrance = [&](engine::SceneObject*, Solider* s) {
        GetIn* getIn =
            manager.GetInObject(static_cast<const engine::Transform*>(s->viewTransform()));
        // A failed ASSERT leaves only this callback, so the soldier is then not sent on but the
        // test itself continues.
        ASSERT_EQ(getIn, raft);
        // From here the soldier heads for the raft's entrance point instead of marching on.
        s->BeginMoveToTarget(raft->entrancePointTransform());
    };
    // Starts 2 below the raft, so it has to march over the entrance marker by itself.
    Solider* solider = Place(ArmyType::Own, 0, {0.2f, -2.0f, 0});
    size_t placesSeen = 0;
    for (int frame = 0; frame < 240; ++frame) {
        eng.Tick();
        // The index outlives the frame loop, so each report is handled once, after the tick that
        // produced it.
        for (; placesSeen < events.places.size(); ++placesSeen) {
            GetIn* getIn = manager.GetInObject(
                static_cast<const engine::SceneObject*>(events.places[placesSeen].object));
            // The tag is checked before the cast, because a bridge is found by the same look-up
            // and must not be treated as a raft.
            if (getIn->getInTransform()->gameObject()->CompareTag("Raft"))
                static_cast<Raft*>(getIn)->GotInSolider(events.places[placesSeen].solider);
        }
    }
    ASSERT_EQ(events.entrances.size(), 1u);
    EXPECT_EQ(events.entrances[0].object->name(), "OwnEntrance");
    // More than one report is allowed, since boarding ignores a soldier who is already aboard.
    ASSERT_GE(events.places.size(), 1u);
    EXPECT_EQ(events.places[0].object, raft->getInTransform()->gameObject());
    EXPECT_EQ(raft->gotInSoliderList(), (std::vector<Solider*>{solider}));
    EXPECT_EQ(Object(solider)->transform()->parent(), raft->getInTransform());
    // The front wall holds the soldier on the raft.
    const engine::Vector3 position = solider->viewTransform()->position();
    // Above the raft's middle but short of 0.5: the soldier has walked on and was stopped before
    // leaving at the front.
    EXPECT_GT(position.y, 0.0f);
    EXPECT_LT(position.y, 0.5f);
    EXPECT_LT(std::abs(position.x), 0.5f);
}

}  // namespace
}  // namespace HC
