// A small world for the physics tests: an engine on throw-away assets with a few layers, and
// helpers that build bodies and colliders in code.
#pragma once

#include <box2d/b2_contact.h>
#include <box2d/b2_world.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/physics/physics.h"
#include "support/temp_assets.h"

namespace physicstest {

/// Records every physics callback its object receives, as "enter Name", "exit Name",
/// "stay Name".
class ContactLog : public engine::Component {
    INKFRONT_COMPONENT(ContactLog)
  public:
    std::vector<std::string> events;
    std::vector<engine::Collision2D> stays;  // contacts span cleared (valid only in the call)
    std::vector<engine::ContactPoint2D> lastPoints;
    int stayCount = 0;
    bool worldLockedInCallback = false;

    void OnTriggerEnter2D(engine::Collider2D* other) override {
        Note();
        events.push_back("enter " + other->gameObject()->name());
    }
    void OnTriggerExit2D(engine::Collider2D* other) override {
        Note();
        events.push_back("exit " + other->gameObject()->name());
    }
    void OnCollisionStay2D(const engine::Collision2D& c) override {
        Note();
        ++stayCount;
        engine::Collision2D copy = c;
        lastPoints.assign(c.contacts.begin(), c.contacts.end());
        copy.contacts = {};
        stays.push_back(copy);
    }

  private:
    void Note() {
        auto* world = engine().FindSystem<engine::PhysicsWorld>();
        if (world && world->box2d().IsLocked()) worldLockedInCallback = true;
    }
};

/// Writes the project settings into the assets before the engine that reads them exists.
struct ProjectFile {
    ProjectFile(const testsupport::TempAssets& assets, const std::string& json) {
        assets.Write("Settings/Project.json", json);
    }
};

inline constexpr const char* kProject = R"({
  "layers": ["Default", "Actor", "Castle", "Ghost", "Ground"],
  "physics": {"gravity": [0, 0]}})";

class PhysicsTest : public ::testing::Test {
  protected:
    explicit PhysicsTest(const std::string& projectJson = kProject)
        : project(assets, projectJson) {}

    engine::PhysicsWorld& world() { return eng.GetSystem<engine::PhysicsWorld>(); }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i) world().FixedStep(engine::Engine::kFixedDeltaTime);
    }

    engine::SceneObject* Object(const std::string& name, engine::Vector3 position,
                                engine::Transform* parent = nullptr) {
        engine::SceneObject* o = eng.CreateObject(name, parent);
        o->transform()->position(position);
        return o;
    }
    /// A dynamic body without gravity, moving at `velocity`, with a disc of `radius`.
    engine::Rigidbody2D* Ball(const std::string& name, engine::Vector3 position, float radius,
                              engine::Vector2 velocity = {}) {
        engine::SceneObject* o = Object(name, position);
        auto* body = o->AddComponent<engine::Rigidbody2D>();
        body->gravityScale(0);
        body->velocity(velocity);
        o->AddComponent<engine::CircleCollider2D>()->radius(radius);
        return body;
    }
    /// A static box (no body).
    engine::BoxCollider2D* Wall(const std::string& name, engine::Vector3 position,
                                engine::Vector2 size, bool trigger = false) {
        auto* box = Object(name, position)->AddComponent<engine::BoxCollider2D>();
        box->size(size);
        box->isTrigger(trigger);
        return box;
    }

    testsupport::TempAssets assets;
    ProjectFile project;  // before the engine, which reads it
    engine::Engine eng;
};

}  // namespace physicstest
