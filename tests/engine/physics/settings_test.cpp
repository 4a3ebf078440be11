/*
 * Builds scene objects from JSON templates and checks that component settings reach the live
 * physics components, or that a bad value is refused with an error saying where it is. Build wraps
 * a list of components in a small prefab, writes it through the fixture's assets, then loads and
 * instantiates it in one go, so an AssetError from either stage reaches the test. One test reads
 * the settings back and probes the shapes with points; the other runs a table of faulty templates
 * through the same helper.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "physics_fixture.h"

using namespace engine;
using ::testing::HasSubstr;

namespace {

class ComponentSettingsTest : public physicstest::PhysicsTest {
  protected:
    // Each call writes a template of its own (loaded templates are cached by path).
    SceneObject* Build(const std::string& components) {
        const std::string path = "Prefabs/Thing" + std::to_string(_built++);
        assets.Write("Resources/" + path + ".json",
                     R"({"name": "Thing", "layer": "Actor", "components": [)" + components + "]}");
        return eng.Instantiate(*eng.resources().Load(path));
    }

  private:
    int _built = 0;
};

TEST_F(ComponentSettingsTest, SoldierTemplateBuildsItsBodyAndCapsule) {
    SceneObject* o = Build(R"(
        {"type": "Rigidbody2D", "settings": {"bodyType": "Dynamic", "mass": 2, "drag": 0.5,
                                             "gravityScale": -1, "velocity": [0, -1]}},
        {"type": "CapsuleCollider2D", "settings": {"size": [0.1, 0.3], "offset": [0, 0.05]}},
        {"type": "PolygonCollider2D", "settings": {"isTrigger": true,
                                                   "paths": [[[1, 1], [2, 1], [2, 2]]]}})");
    auto* body = o->GetComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    EXPECT_FLOAT_EQ(body->mass(), 2);
    EXPECT_FLOAT_EQ(body->drag(), 0.5f);
    EXPECT_FLOAT_EQ(body->gravityScale(), -1);
    EXPECT_FLOAT_EQ(body->velocity().y, -1);
    auto* capsule = o->GetComponent<CapsuleCollider2D>();
    EXPECT_EQ(capsule->size(), (Vector2{0.1f, 0.3f}));
    EXPECT_EQ(capsule->attachedRigidbody(), body);
    // The capsule is 0.3 tall, so centred on the object it would end at y = 0.15. The offset of
    // 0.05 lifts its top to 0.2, and 0.18 is inside only when the offset has been applied.
    EXPECT_TRUE(capsule->OverlapPoint({0, 0.18f})) << "the offset moves the shape up";
    auto* polygon = o->GetComponent<PolygonCollider2D>();
    EXPECT_TRUE(polygon->isTrigger());
    EXPECT_EQ(polygon->pathCount(), 1);
    // The path is the triangle below the diagonal from (1, 1) to (2, 2), and (1.8, 1.2) lies under
    // that diagonal because y is less than x.
    EXPECT_TRUE(polygon->OverlapPoint({1.8f, 1.2f}));
}

TEST_F(ComponentSettingsTest, BadSettingsNameTheFileAndPath) {
    struct Case {
        const char* components;
        // A substring the message must hold: the JSON path alone, or the path with the start of
        // the explanation. Indices count from 0, so paths/0/2 is the third point of the first
        // path.
        const char* path;
    };
    const Case cases[] = {
        {R"({"type": "Rigidbody2D", "settings": {"bodyType": "Flying"}})",
         "/components/0/settings/bodyType: expected \"Dynamic\""},
        {R"({"type": "Rigidbody2D", "settings": {"mass": 0}})", "/components/0/settings/mass"},
        {R"({"type": "Rigidbody2D", "settings": {"drag": "high"}})",
         "/components/0/settings/drag: expected a number"},
        {R"({"type": "CircleCollider2D", "settings": {"radius": -1}})",
         "/components/0/settings/radius"},
        {R"({"type": "BoxCollider2D", "settings": {"size": [1]}})",
         "/components/0/settings/size: expected [x, y]"},
        {R"({"type": "CapsuleCollider2D", "settings": {"direction": "Up"}})",
         "/components/0/settings/direction"},
        {R"({"type": "CircleCollider2D", "settings": {"isTrigger": 1}})",
         "/components/0/settings/isTrigger: expected true or false"},
        {R"({"type": "PolygonCollider2D", "settings": {"paths": [[[0, 0], [1, 0], [1]]]}})",
         "/components/0/settings/paths/0/2: expected [x, y]"},
        {R"({"type": "PolygonCollider2D", "settings": {"paths": [{"x": 1}]}})",
         "/components/0/settings/paths/0: expected an array"},
    };
    for (const Case& c : cases) {
        try {
            Build(c.components);
            // A non-fatal failure, so the remaining cases still run when one template is wrongly
            // accepted.
            ADD_FAILURE() << "no error for " << c.components;
        } catch (const AssetError& e) {
            // Only the prefix is matched, because the number Build appends differs for each case.
            EXPECT_THAT(e.what(), HasSubstr("Prefabs/Thing")) << c.components;
            EXPECT_THAT(e.what(), HasSubstr(c.path)) << c.components;
        }
    }
    // All nine cases share one world, so a collider left behind by any of them would still be
    // counted here.
    EXPECT_EQ(world().colliderCount(), 0) << "nothing of a failed template stays in the world";
}

}  // namespace
