// A battle for the play loop's tests: the real scenes headless on a chosen stage, extra soldiers
// of any side made from the stage's own soldier templates before play begins, and helpers that
// stand actors at exact field points so that a contact pass can be run on its own.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "e2e/battle_support.h"
#include "game/flow/play_controller.h"
#include "game/frame/main.h"
#include "game/frame/utility.h"
#include "game/scene/actor_root.h"
#include "game/soldiers/actor_status.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_manager.h"
#include "game/soldiers/solider_view.h"
#include "game/structures/castle.h"
#include "game/structures/castle_manager.h"
#include "headless/headless_game.h"
#include "services/manager/third_party_manager.h"

namespace HC::testing {

/// Ticks until the remote fetch (a worker thread) has ended: analytics events are sent only
/// after it. Returns whether it ended.
inline bool WaitForFetch(inkfront::headless::HeadlessGame& game) {
    constexpr int kFrames = 5000;
    for (int i = 0; i < kFrames && !ThirdParty::ThirdPartyManager::Instance()->IsFetchDone(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        game.Tick();
    }
    return ThirdParty::ThirdPartyManager::Instance()->IsFetchDone();
}

/// A stage whose own castle stands alone (stage 1's defenders would count towards the field
/// limit and stand between the castle and what comes near it).
inline constexpr int kNoDefendersStage = 2;

class PlayTest : public ::testing::Test {
  protected:
    /// Boots `stage`; `beforePlay` runs on the begin screen, when the models exist but the play
    /// loop has not yet taken its lists.
    void Start(int stage, const std::function<void()>& beforePlay = {}) {
        game.SelectStage(stage);
        game.Boot();
        if (beforePlay) beforePlay();
        game.PressPlay();
    }

    PlayController* play() { return game.engine().FindObjectOfType<PlayController>(); }
    Main* main() { return game.main(); }
    SoliderManager* soliders() { return main()->soliderManager(); }

    /// A soldier of `side` on the field, as stage set-up makes castle defenders and units, parked
    /// far off the field until it is stood somewhere. Enemy soldiers must be made before play.
    Solider* AddSolider(ArmyType army, int kind, UnitSide side) {
        ActorRoot* actors = main()->actorRoot();
        const engine::Template* own[] = {actors->ownInfantrySoliderObject(),
                                         actors->ownArcherSoliderObject(),
                                         actors->ownCavalrySoliderObject()};
        const engine::Template* enemy[] = {actors->enemyInfantrySoliderObject(),
                                           actors->enemyArcherSoliderObject(),
                                           actors->enemyCavalrySoliderObject()};
        auto* view = Utility::InstantiateObject<SoliderView>(
            army == ArmyType::Own ? own[kind] : enemy[kind], actors->transform(), true);
        view->transform()->position({kParkX + kParkStep * static_cast<float>(_parked++), 0, 0});
        engine::Transform* castle = main()->castleManager()->GetAttackCastle(army)->viewTransform();
        auto solider =
            std::make_unique<Solider>(side, army, castle, UnitAttackType::StraightAttack);
        Solider* s = army == ArmyType::Own ? soliders()->AddOwnSolider(std::move(solider))
                                           : soliders()->AddEnemySolider(std::move(solider));
        view->Init(s, actors->transform(), true);
        actors->AddSoliderView(view);
        return s;
    }

    /// A soldier drawn onto the field at `p` (side Offence), from the pools.
    Solider* Draw(ArmyType army, int kind, engine::Vector2 p) {
        Solider* s = army == ArmyType::Own ? soliders()->GetOwnSolider(kind)
                                           : soliders()->GetPoolEnemySolider(kind);
        EXPECT_NE(s, nullptr);
        s->BeginBattleField({p.x, p.y, 0}, false);
        StandAt(s, p);
        return s;
    }

    /// Moves a soldier's object so that its view stands at `p`, keeping its side and state.
    static void StandAt(const IActorBase* actor, engine::Vector2 p) {
        engine::Transform* view = actor->viewTransform();
        engine::Transform* object = view->parent() ? view->parent() : view;
        engine::Vector3 shift = engine::Vector3(p.x, p.y, 0) - view->position();
        shift.z = 0;
        object->position(object->position() + shift);
    }

    static engine::Vector2 At(const IActorBase* actor) {
        return actor->viewTransform()->position().xy();
    }

    inkfront::headless::HeadlessGame game;

  private:
    static constexpr float kParkX = 100.0f;
    static constexpr float kParkStep = 10.0f;
    int _parked = 0;
};

}  // namespace HC::testing
