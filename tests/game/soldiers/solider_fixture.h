// A small battlefield for the soldier tests: a real engine with the project's layers, physics
// and animation, the level's tuning, the actor roots of both armies and a battle-events
// recorder. Soldiers are built from the real templates under Prefabs/Soliders.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "game/definitions/battle_events.h"
#include "game/definitions/tuning_option_manager.h"
#include "game/soldiers/actor_status.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_status.h"
#include "game/soldiers/solider_view.h"

namespace HC::testing {

/// Records every battle event; counts per soldier are what most tests check.
class RecordingBattleEvents : public IBattleEvents {
  public:
    struct SoliderEvent {
        Solider* solider;
        engine::Vector3 position;
    };
    struct ObjectEvent {
        engine::SceneObject* object;
        Solider* solider;
    };
    struct CastleHit {
        ArmyType army;
        IActorBase* actor;
    };
    struct Cut {
        engine::Vector2 position;
        float radius;
    };

    void OnContactCastle(Solider* solider, engine::SceneObject* hubObject) override {
        contactCastle.push_back({hubObject, solider});
    }
    void OnLandingCanon(Canon*, engine::Vector2) override {}
    void OnDestroyedCastle(ArmyType) override {}
    void OnDamagedCastle(ArmyType armyType, IActorBase* actor) override {
        damagedCastle.push_back({armyType, actor});
    }
    void OnKilledSolider(Solider* solider, engine::Vector3 position) override {
        killed.push_back({solider, position});
    }
    void OnDamagedSolider(Solider* solider, engine::Vector3 position) override {
        damaged.push_back({solider, position});
    }
    void OnEnterGetInEntrance(engine::SceneObject* entranceObj, Solider* solider) override {
        entrances.push_back({entranceObj, solider});
        if (onEntrance) onEntrance(entranceObj, solider);
    }
    void OnEnterGetInPlace(engine::SceneObject* getInPlaceObject, Solider* solider) override {
        places.push_back({getInPlaceObject, solider});
    }
    void OnEnterMultiplFloor(engine::SceneObject* floor, Solider* solider) override {
        floors.push_back({floor, solider});
    }
    void OnCutDrawRegion(engine::Vector2 cutPostion, float radius) override {
        cuts.push_back({cutPostion, radius});
    }
    void OnSpawnUnit(engine::Vector2, float) override {}

    int KilledCount(const Solider* s) const { return Count(killed, s); }
    int DamagedCount(const Solider* s) const { return Count(damaged, s); }

    std::vector<ObjectEvent> contactCastle, entrances, places, floors;
    std::vector<CastleHit> damagedCastle;
    std::vector<SoliderEvent> killed, damaged;
    std::vector<Cut> cuts;
    std::function<void(engine::SceneObject*, Solider*)> onEntrance;

  private:
    static int Count(const std::vector<SoliderEvent>& list, const Solider* s) {
        int n = 0;
        for (const auto& e : list)
            if (e.solider == s) ++n;
        return n;
    }
};

/// Runs a callback in the Update slot of every frame (where the play loop drives the models).
class FrameDriver : public engine::Component {
    INKFRONT_COMPONENT(FrameDriver)
    std::function<void()> onUpdate;

  protected:
    void Update() override {
        if (onUpdate) onUpdate();
    }
};

/// A status for the stand-in actors (tent, castle, cannon) that soldiers fight in these tests.
class StandInStatus : public ActorStatus {
    INKFRONT_COMPONENT(StandInStatus)
    ActorType type = ActorType::Tent;
    float size = 0;
    float hitPoints = 1000;
    ActorType actorType() const override { return type; }
    float attackableRange() const override { return 0; }
    float scaleRange() const override { return size; }
    float attackTargetRange() const override { return 0; }
    void hp(float value) override { hitPoints += value; }
    float hp() const override { return hitPoints; }
    float attack() const override { return 0; }
    void army(ArmyType value) { _armyType = value; }
};

/// A stand-in structure: stands where it is put and records the damage it takes.
class StandInActor : public IActorBase {
  public:
    StandInActor(engine::Engine& eng, ActorType type, float scaleRange, engine::Vector3 position,
                 ArmyType army = ArmyType::Enemy) {
        object = eng.CreateObject("StandIn");
        object->transform()->position(position);
        status = object->AddComponent<StandInStatus>();
        status->type = type;
        status->size = scaleRange;
        status->army(army);
    }
    bool isBattleField() const override { return onField; }
    engine::Transform* viewTransform() const override { return object->transform(); }
    ActorStatus* actorStatus() const override { return status; }
    void DamageFromActor(float damage) override {
        totalDamage += damage;
        ++blows;
    }

    engine::SceneObject* object;
    StandInStatus* status;
    bool onField = true;
    float totalDamage = 0;
    int blows = 0;
};

inline const char* KindName(int kind) {
    switch (kind) {
        case 0:
            return "Infantry";
        case 1:
            return "Archer";
        default:
            return "Cavalry";
    }
}

class SoliderTest : public ::testing::Test {
  protected:
    /// Called before the tuning is read; tests store preferences here.
    virtual void StorePrefs(engine::Prefs& prefs) { (void)prefs; }

    void SetUp() override {
        StorePrefs(eng.prefs());
        tuning = eng.CreateObject("Tuning")->AddComponent<TuningOptionManager>();
        tuning->Init();
        eng.GetSystem<engine::PhysicsWorld>().gravity(engine::Vector2(0, 0.098f));
        ownRoot = eng.CreateObject("OwnActorRoot")->transform();
        enemyRoot = eng.CreateObject("EnemyActorRoot")->transform();
        enemyRoot->eulerAngles(engine::Vector3(0, 0, 180));
        pool = eng.CreateObject("Pool")->transform();
        pool->position(engine::Vector3(0, -20, 0));
        enemyCastle = eng.CreateObject("EnemyCastle")->transform();
        enemyCastle->position(engine::Vector3(0, 7.5f, 0));
        ownCastle = eng.CreateObject("OwnCastle")->transform();
        ownCastle->position(engine::Vector3(0, -5.5f, 0));
        driver = eng.CreateObject("Driver")->AddComponent<FrameDriver>();
        driver->onUpdate = [this] {
            for (Solider* s : driven)
                if (s->isBattleField()) s->UpdateFromController();
        };
    }

    /// A soldier from its template. Off the field it waits hidden in the pool; on the field it
    /// stands at `position` (side and attack type as given) with no march begun.
    Solider* Make(ArmyType army, int kind, UnitSide side, bool onField,
                  engine::Vector3 position = {},
                  UnitAttackType attackType = UnitAttackType::StraightAttack) {
        const std::string path = std::string("Prefabs/Soliders/") +
                                 (army == ArmyType::Own ? "Own" : "Enemy") + KindName(kind) +
                                 "Solider";
        const engine::Template* tmpl = eng.resources().Load(path);
        EXPECT_NE(tmpl, nullptr) << path;
        engine::Transform* root = army == ArmyType::Own ? ownRoot : enemyRoot;
        // Pooled soldiers are made with their local transform reset, as stage set-up makes them;
        // soldiers standing on the field keep the template's pose.
        engine::SceneObject* object = eng.Instantiate(*tmpl, onField ? root : pool, !onField);
        object->transform()->position(position);
        auto solider = std::make_unique<Solider>(
            side, army, army == ArmyType::Own ? enemyCastle : ownCastle, attackType);
        Solider* raw = solider.get();
        if (adopt) {
            adopt(std::move(solider));
        } else {
            soliders.push_back(std::move(solider));
        }
        object->GetComponent<SoliderView>()->Init(raw, root, onField);
        raw->Bind(&events);
        driven.push_back(raw);
        return raw;
    }

    /// A soldier drawn onto the field at `position` (marching).
    Solider* Place(ArmyType army, int kind, engine::Vector3 position) {
        Solider* s = Make(army, kind, UnitSide::Offence, false);
        s->BeginBattleField(position, false);
        return s;
    }

    void Run(int frames) { eng.Run(frames); }
    /// Runs frames until `done` holds (at most `limit`); returns the frames run.
    int RunUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return i;
            eng.Tick();
        }
        return limit;
    }

    static engine::Rigidbody2D* Body(const Solider* s) {
        return s->viewTransform()->parent()->gameObject()->GetComponent<engine::Rigidbody2D>();
    }
    static engine::SceneObject* Object(const Solider* s) {
        return s->viewTransform()->parent()->gameObject();
    }
    static float Distance(const Solider* a, const IActorBase* b) {
        return engine::Vector2::Distance(a->viewTransform()->position().xy(),
                                         b->viewTransform()->position().xy());
    }

    engine::Engine eng{engine::EngineOptions{}};
    TuningOptionManager* tuning = nullptr;
    engine::Transform* ownRoot = nullptr;
    engine::Transform* enemyRoot = nullptr;
    engine::Transform* pool = nullptr;
    engine::Transform* enemyCastle = nullptr;
    engine::Transform* ownCastle = nullptr;
    FrameDriver* driver = nullptr;
    RecordingBattleEvents events;
    std::vector<std::unique_ptr<Solider>> soliders;
    std::vector<Solider*> driven;
    /// Takes the soldiers Make builds (a manager's list); the fixture keeps them when unset.
    std::function<void(std::unique_ptr<Solider>)> adopt;
};

}  // namespace HC::testing
