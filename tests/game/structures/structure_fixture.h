// A small battlefield for the structure tests: a real engine with the project's layers, physics
// and animation, the level's tuning and a recorder of the battle events that structures send.
// Structures are built from the real templates under Prefabs/Structures.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "game/definitions/battle_events.h"
#include "game/definitions/tuning_option_manager.h"
#include "game/soldiers/actor_interfaces.h"
#include "game/soldiers/actor_status.h"

namespace HC::structure_testing {

/// Records what castles, tents and cannons report, with the frame of each report.
class StructureEvents : public IBattleEvents {
  public:
    struct Landing {
        Canon* canon;
        engine::Vector2 position;
        int frame;
    };
    struct Spawn {
        engine::Vector2 position;
        float rotaionZ;
        int frame;
    };

    void OnContactCastle(Solider*, engine::SceneObject*) override {}
    void OnLandingCanon(Canon* canon, engine::Vector2 landingCanonPosition) override {
        landings.push_back({canon, landingCanonPosition, Frame()});
    }
    void OnDestroyedCastle(ArmyType armyType) override { destroyed.push_back(armyType); }
    void OnDamagedCastle(ArmyType, IActorBase*) override {}
    void OnKilledSolider(Solider*, engine::Vector3) override {}
    void OnDamagedSolider(Solider*, engine::Vector3) override {}
    void OnEnterGetInEntrance(engine::SceneObject*, Solider*) override {}
    void OnEnterGetInPlace(engine::SceneObject*, Solider*) override {}
    void OnEnterMultiplFloor(engine::SceneObject*, Solider*) override {}
    void OnCutDrawRegion(engine::Vector2, float) override {}
    void OnSpawnUnit(engine::Vector2 spawnPosition, float rotaionZ) override {
        spawns.push_back({spawnPosition, rotaionZ, Frame()});
    }

    /// The frame the test is in; advanced by the test's own frame loop.
    int frame = 0;
    std::vector<Landing> landings;
    std::vector<Spawn> spawns;
    std::vector<ArmyType> destroyed;

  private:
    int Frame() const { return frame; }
};

/// A status for a stand-in partner (a soldier that a cannon aims at).
class PartnerStatus : public ActorStatus {
    INKFRONT_COMPONENT(PartnerStatus)
    float hitPoints = 200;
    ActorType actorType() const override { return ActorType::Solider; }
    float attackableRange() const override { return 0; }
    float scaleRange() const override { return 0; }
    float attackTargetRange() const override { return 0; }
    void hp(float value) override { hitPoints = std::max(0.0f, hitPoints + value); }
    float hp() const override { return hitPoints; }
    float attack() const override { return 0; }
};

/// A stand-in partner that stands (or is moved) where the test puts it.
class Partner : public IActorBase {
  public:
    Partner(engine::Engine& eng, engine::Vector3 position) {
        object = eng.CreateObject("Partner");
        object->transform()->position(position);
        status = object->AddComponent<PartnerStatus>();
    }
    bool isBattleField() const override { return status->hitPoints > 0; }
    engine::Transform* viewTransform() const override { return object->transform(); }
    ActorStatus* actorStatus() const override { return status; }
    void DamageFromActor(float damage) override { status->hp(-damage); }

    engine::SceneObject* object;
    PartnerStatus* status;
};

class StructureTest : public ::testing::Test {
  protected:
    /// Called before the tuning is read; tests store preferences here.
    virtual void StorePrefs(engine::Prefs& prefs) { (void)prefs; }

    void SetUp() override {
        StorePrefs(eng.prefs());
        tuning = eng.CreateObject("Tuning")->AddComponent<TuningOptionManager>();
        tuning->Init();
    }

    /// A structure from its template under Prefabs/Structures, at `position`.
    engine::SceneObject* Make(const std::string& name, engine::Vector3 position = {},
                              engine::Transform* parent = nullptr) {
        const engine::Template* tmpl = eng.resources().Load("Prefabs/Structures/" + name);
        if (!tmpl) throw engine::GameError("no template Prefabs/Structures/" + name);
        engine::SceneObject* object = eng.Instantiate(*tmpl, parent);
        object->transform()->position(position);
        return object;
    }

    /// One frame: `update` in the Update slot's stead (as the play loop drives the models), then
    /// the engine's frame (animation events included).
    void Frame(const std::function<void()>& update) {
        ++events.frame;
        update();
        eng.Tick();
    }

    /// The message of the GameError `call` throws, or "(no failure)".
    static std::string FailureOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const engine::GameError& e) {
            return e.what();
        }
        return "(no failure)";
    }

    engine::Engine eng{engine::EngineOptions{}};
    TuningOptionManager* tuning = nullptr;
    StructureEvents events;
};

}  // namespace HC::structure_testing
