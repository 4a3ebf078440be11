/*
 * Writes one small template into a temporary asset root and checks how templates are loaded and
 * instantiated from it by path, including what is logged when a lookup fails. The folder is shared
 * by the whole suite, while the engine, the log capture and the resource component are new for
 * each fixture test. SetUp points the asset root at the folder and TearDown puts the former one
 * back. The last test builds its own engine, because it needs one that has no resource component
 * yet.
 */
#include "game/frame/resource_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/frame/utility.h"
#include "game/scene/solider_effect_view.h"

namespace HC {
namespace {

using ::testing::ElementsAre;

/// An asset root of its own with one template, so the tests do not depend on game content.
class ResourceManagerTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // One folder per process: ctest runs each test of the suite in a process of its own.
        root = std::filesystem::temp_directory_path() /
               ("inkfront_resource_manager_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(root / "Resources" / "Prefabs");
        std::ofstream(root / "Resources" / "Prefabs" / "Spark.json") << R"({
            "name": "Spark",
            "transform": {"position": [1, 2, 3], "scale": [2, 2, 2]},
            "components": [{"type": "SoliderEffectView"}]})";
    }
    static void TearDownTestSuite() {
        // The error code overload does not throw, so a failed removal of the folder cannot fail
        // the suite.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    void SetUp() override { engine::SetAssetRoot(root); }
    void TearDown() override { engine::SetAssetRoot(previousRoot); }

    static inline std::filesystem::path root;
    // Read while the fixture is constructed, which is before SetUp switches the root; a later read
    // would save the temporary folder instead.
    std::filesystem::path previousRoot = engine::AssetRoot();
    engine::Engine eng{engine::EngineOptions{.loadProjectSettings = false}};
    engine::LogCapture log;
    ResourceManager* resources = eng.CreateObject("Resources")->AddComponent<ResourceManager>();
};

TEST_F(ResourceManagerTest, EmptyNameLogsOnceAndGivesNothing) {
    EXPECT_EQ(resources->LoadObject(""), nullptr);
    EXPECT_THAT(log.texts(engine::LogLevel::Error),
                ElementsAre("empty name for ResourcesManager.LoadObject"));
    EXPECT_EQ(resources->LoadObject("Prefabs/Missing"), nullptr);
    EXPECT_NE(resources->LoadObject("Prefabs/Spark"), nullptr);
}

TEST_F(ResourceManagerTest, InstantiateByPathResetsOrKeepsTheLocalTransform) {
    engine::Transform* parent = eng.CreateObject("Parent")->transform();
    parent->position({10, 0, 0});
    auto* reset = Utility::InstantiateObject<SoliderEffectView>("Prefabs/Spark", parent, true);
    ASSERT_NE(reset, nullptr);
    EXPECT_EQ(reset->transform()->parent(), parent);
    // Values are local to the parent at x = 10: with true, the template's (1, 2, 3) and scale 2
    // give way to zero and one.
    EXPECT_EQ(reset->transform()->localPosition(), engine::Vector3::zero());
    EXPECT_EQ(reset->transform()->localScale(), engine::Vector3::one());
    auto* kept = Utility::InstantiateObject<engine::SceneObject>("Prefabs/Spark", parent, false);
    ASSERT_NE(kept, nullptr);
    // With false the template's position is kept as an offset from the parent, which puts the
    // object at (11, 2, 3) in the world.
    EXPECT_EQ(kept->transform()->localPosition(), engine::Vector3(1, 2, 3));
}

TEST_F(ResourceManagerTest, MissingTemplateLogsAndGivesNothing) {
    EXPECT_EQ(Utility::InstantiateObject<SoliderEffectView>("Prefabs/Missing", nullptr, true),
              nullptr);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "template is null"), 1);
}

TEST(SingletonComponentTest, MissingInstanceWarnsWithTheFullTypeName) {
    engine::Engine eng{engine::EngineOptions{.loadProjectSettings = false}};
    engine::LogCapture log;
    EXPECT_EQ(ResourceManager::instance(), nullptr);
    EXPECT_THAT(log.texts(engine::LogLevel::Warning), ElementsAre("HC::ResourceManageris nothing"));
    auto* placed = eng.CreateObject("Resources")->AddComponent<ResourceManager>();
    EXPECT_EQ(ResourceManager::instance(), placed);
    EXPECT_FALSE(ResourceManager::IsInstanceEmpty());
}

}  // namespace
}  // namespace HC
