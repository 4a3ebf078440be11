/*
 * Checks which layers collide, from JSON text to moving bodies. The first tests hand
 * PhysicsSettings::Parse literal JSON and read back the matrix or the error text. The next two go
 * through an Engine, where the physics object is parsed once the PhysicsWorld is first asked for.
 * The MatrixTest cases then throw a ball at a wall and judge by its final x, or by its contact
 * log, whether the pair of layers met.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/core/resources.h"
#include "physics_fixture.h"

using namespace engine;
using physicstest::ContactLog;
using ::testing::HasSubstr;

namespace {

// The position in this list is the layer number, so the bare numbers below read as 1 for Actor, 2
// for Castle and 3 for Ghost.
const std::vector<std::string> kLayers = {"Default", "Actor", "Castle", "Ghost"};

TEST(PhysicsSettingsTest, MatrixListsTheCollidingPairsBothWays) {
    auto s = PhysicsSettings::Parse(nlohmann::json::parse(R"({
        "gravity": [0, 0.098], "collisionMatrix": {"Actor": ["Actor", "Castle"]}})"),
                                    kLayers, "Project.json");
    EXPECT_FLOAT_EQ(s.gravity.y, 0.098f);
    EXPECT_TRUE(s.collisionMatrix.Collides(1, 1));
    // Castle has no entry of its own in the JSON, so (2, 1) can collide only because Parse mirrors
    // what Actor lists.
    EXPECT_TRUE(s.collisionMatrix.Collides(1, 2));
    EXPECT_TRUE(s.collisionMatrix.Collides(2, 1));
    EXPECT_FALSE(s.collisionMatrix.Collides(2, 2)) << "unlisted pairs do not collide";
    EXPECT_FALSE(s.collisionMatrix.Collides(0, 0));
    EXPECT_FALSE(s.collisionMatrix.Collides(1, 3));
    // Bit n of a mask stands for layer n: Actor with itself sets bit 1 and with Castle bit 2,
    // which gives 0b110.
    EXPECT_EQ(s.collisionMatrix.Mask(1), 0b110u);
}

TEST(PhysicsSettingsTest, WithoutAMatrixEveryPairCollides) {
    for (const char* text : {"null", "{}", R"({"gravity": [1, 2]})"}) {
        auto s = PhysicsSettings::Parse(nlohmann::json::parse(text), kLayers, "Project.json");
        // Layer 31 has no name in kLayers, so the default has to cover unnamed layers too.
        EXPECT_TRUE(s.collisionMatrix.Collides(0, 31)) << text;
        EXPECT_TRUE(s.collisionMatrix.Collides(3, 3)) << text;
    }
}

TEST(PhysicsSettingsTest, BadValuesNameTheFileAndPath) {
    struct Case {
        const char* json;
        const char* message;
    };
    const Case cases[] = {
        {R"([1, 2])", "Project.json: /physics: expected an object"},
        {R"({"gravity": "down"})", "Project.json: /physics/gravity: expected [x, y]"},
        {R"({"collisionMatrix": ["Actor"]})", "Project.json: /physics/collisionMatrix: expected"},
        {R"({"collisionMatrix": {"Actro": []}})",
         "Project.json: /physics/collisionMatrix/Actro: unknown layer \"Actro\""},
        {R"({"collisionMatrix": {"Actor": ["Castle", "Wall"]}})",
         "Project.json: /physics/collisionMatrix/Actor/1: unknown layer \"Wall\""},
        {R"({"collisionMatrix": {"Actor": "Castle"}})",
         "Project.json: /physics/collisionMatrix/Actor: expected an array of strings"},
    };
    // The messages are matched as substrings, so a case may give just the start of one. A number
    // at the end of a path is the index in the array: "Wall" is the second entry, hence /Actor/1.
    for (const Case& c : cases) {
        try {
            PhysicsSettings::Parse(nlohmann::json::parse(c.json), kLayers, "Project.json");
            ADD_FAILURE() << "no error for " << c.json;
        } catch (const AssetError& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.json;
        }
    }
}

TEST(ProjectSettingsAsset, HasEveryLayerTheGameNamesAndAValidPhysicsObject) {
    Engine eng;  // the shipped assets
    const char* names[] = {"Default",    "Actor",         "Castle", "Tent",         "GetInEntrance",
                           "GetInPlace", "MultipulFloor", "Ground", "DrawLineArea", "UI",
                           "Effect",     "Bullet",        "Canon",  "Burning"};
    for (const char* n : names) EXPECT_GE(eng.NameToLayer(n), 0) << n;
    // An unknown name gives -1 rather than an error, which is why the loop above tests for 0 or
    // more.
    EXPECT_EQ(eng.NameToLayer("NoSuchLayer"), -1);
    auto& world = eng.GetSystem<PhysicsWorld>();  // parses the physics object
    const int actor = eng.NameToLayer("Actor");
    // GetIgnoreLayerCollision is the opposite of Collides: false means that the two layers do
    // meet.
    for (const char* solid : {"Actor", "Castle", "Tent", "MultipulFloor", "DrawLineArea"})
        EXPECT_FALSE(world.GetIgnoreLayerCollision(actor, eng.NameToLayer(solid))) << solid;
    for (const char* passable : {"Ground", "GetInEntrance", "GetInPlace", "UI", "Effect"})
        EXPECT_TRUE(world.GetIgnoreLayerCollision(actor, eng.NameToLayer(passable))) << passable;
}

TEST(ProjectSettingsAsset, BadPhysicsObjectFailsWhenTheWorldIsMade) {
    testsupport::TempAssets assets;
    // The file has to be in place before the Engine below is made, since the engine reads it.
    assets.Write(
        "Settings/Project.json",
        R"({"layers": ["Default"], "physics": {"collisionMatrix": {"Default": ["Nope"]}}})");
    // Built outside the try block on purpose for the check: an error thrown here would escape and
    // fail the test, so the bad matrix must be reported by GetSystem.
    Engine eng;
    try {
        eng.GetSystem<PhysicsWorld>();
        ADD_FAILURE() << "no error";
    } catch (const AssetError& e) {
        EXPECT_THAT(e.what(), HasSubstr("Project.json: /physics/collisionMatrix/Default/0"));
    }
}

// Runs on a project whose matrix lists Actor with Castle and nothing else, so any other pair, such
// as Actor with Ghost, passes through. The JSON goes to the base constructor because the engine
// member reads it while being built.
class MatrixTest : public physicstest::PhysicsTest {
  protected:
    MatrixTest()
        : PhysicsTest(R"({"layers": ["Default", "Actor", "Castle", "Ghost"],
                         "physics": {"collisionMatrix": {"Actor": ["Castle"]}}})") {}

    // A body on `bodyLayer` sent at a wall on `wallLayer` 1 unit away; returns its x after 1 s.
    float Throw(const std::string& bodyLayer, const std::string& wallLayer, bool trigger,
                ContactLog** log = nullptr) {
        // The wall is 0.2 wide around x = 1, so its near face is at 0.9 and its far face at 1.1. A
        // ball of radius 0.2 that is stopped rests near 0.7, while a free one at 3 units per
        // second gets to about 3. The tests therefore compare with 0.9 and 1.5.
        BoxCollider2D* wall = Wall("Wall", {1, 0, 0}, {0.2f, 4}, trigger);
        wall->gameObject()->layer(eng.NameToLayer(wallLayer));
        Rigidbody2D* ball = Ball("Ball", {0, 0, 0}, 0.2f, {3, 0});
        ball->gameObject()->layer(eng.NameToLayer(bodyLayer));
        // Added before the steps so that no callback is missed. The object owns the log, and the
        // caller can read it after Throw returns.
        if (log) *log = ball->gameObject()->AddComponent<ContactLog>();
        Step(50);
        return ball->position().x;
    }
};

TEST_F(MatrixTest, ListedPairsCollideAndOthersPassThrough) {
    EXPECT_LT(Throw("Actor", "Castle", false), 0.9f);
}

TEST_F(MatrixTest, UnlistedPairPassesThrough) {
    EXPECT_GT(Throw("Actor", "Ghost", false), 1.5f);
}

TEST_F(MatrixTest, ListedPairReportsTriggers) {
    ContactLog* log = nullptr;
    Throw("Actor", "Castle", true, &log);
    // The ball touches the trigger at about x = 0.7 and leaves it at about 1.3, well within the
    // second, so both events are logged.
    EXPECT_EQ(log->events, (std::vector<std::string>{"enter Wall", "exit Wall"}));
}

TEST_F(MatrixTest, UnlistedPairReportsNoTriggers) {
    ContactLog* log = nullptr;
    Throw("Ghost", "Castle", true, &log);
    EXPECT_TRUE(log->events.empty());
}

TEST_F(MatrixTest, IgnoreLayerCollisionChangesThePairAtRunTime) {
    // Starts from the one pair the matrix lets collide, so passing through can only come from this
    // call.
    world().IgnoreLayerCollision(eng.NameToLayer("Actor"), eng.NameToLayer("Castle"));
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(1, 2));
    EXPECT_GT(Throw("Actor", "Castle", false), 1.5f);
}

TEST_F(MatrixTest, LayerChangedAfterJoiningIsUsedFromTheNextStep) {
    BoxCollider2D* wall = Wall("Wall", {1, 0, 0}, {0.2f, 4});
    wall->gameObject()->layer(eng.NameToLayer("Castle"));
    Rigidbody2D* ball = Ball("Ball", {0, 0, 0}, 0.2f, {3, 0});
    ball->gameObject()->layer(eng.NameToLayer("Actor"));
    Step(50);
    EXPECT_LT(ball->position().x, 0.9f);
    // The ball is resting against the wall by now, so the new layer has to take effect on a pair
    // that has already met, not just on a fresh approach.
    ball->gameObject()->layer(eng.NameToLayer("Ghost"));
    // The wall took the ball's speed, so it is sent off again to show whether the way is open.
    ball->velocity({3, 0});
    Step(50);
    EXPECT_GT(ball->position().x, 1.5f);
}

}  // namespace
