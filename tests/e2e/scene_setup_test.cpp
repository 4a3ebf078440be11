// The Main scene with broken stage set-up references, loaded as the game loads it: the scene
// is refused with the file and JSON path of the missing reference, and nothing crashes.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "game/scene/actor_root.h"
#include "support/temp_assets.h"

namespace {

// The shipped assets with the Main scene's ActorRoot settings edited by `edit`.
class EditedMainScene {
  public:
    template <class F>
    explicit EditedMainScene(F edit) {
        const std::filesystem::path shipped = engine::AssetRoot();
        for (const auto& entry : std::filesystem::directory_iterator(shipped))
            if (entry.path().filename() != "Scenes")
                std::filesystem::create_directory_symlink(entry.path(),
                                                          _dir.path() / entry.path().filename());
        std::filesystem::create_directories(_dir.path() / "Scenes");
        nlohmann::json scene = engine::ReadJsonFile(shipped / "Scenes" / "Main.json");
        for (auto& object : scene["objects"]) EditActorRoot(object, edit);
        std::ofstream(_dir.path() / "Scenes" / "Main.json") << scene.dump(1);
        engine::SetAssetRoot(_dir.path());
    }
    ~EditedMainScene() { engine::SetAssetRoot({}); }

  private:
    template <class F>
    static void EditActorRoot(nlohmann::json& object, F& edit) {
        if (object.contains("components"))
            for (auto& c : object["components"])
                if (c["type"] == "ActorRoot") edit(c["settings"]);
        if (object.contains("children"))
            for (auto& child : object["children"]) EditActorRoot(child, edit);
    }

    testsupport::TempDir _dir;
};

TEST(SceneSetUpTest, AMainSceneWithoutItsPoolTemplatesIsRefusedNotCrashed) {
    struct Case {
        const char* key;
        nlohmann::json value;  // null: the key removed
        const char* message;
    };
    const Case cases[] = {
        {"burningObj", nullptr,
         "/settings/burningObj: missing: a template whose root carries a BurningView"},
        {"enemyCanonObj",
         {{"template", "Prefabs/Soliders/OwnInfantrySolider"}},
         "/settings/enemyCanonObj: template \"Prefabs/Soliders/OwnInfantrySolider\" has no "
         "CanonView on its root"},
        {"poolCanonTransform", nullptr,
         "/settings/poolCanonTransform: missing: the pool's parent object"},
    };
    for (const Case& c : cases) {
        EditedMainScene assets([&](nlohmann::json& settings) {
            if (c.value.is_null())
                settings.erase(c.key);
            else
                settings[c.key] = c.value;
        });
        engine::LogCapture log;
        engine::Engine eng{engine::EngineOptions{}};
        // Loaded at the end of a frame, as the game does: the engine logs the error.
        eng.LoadScene("Main");
        eng.Tick();
        eng.Tick();
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, c.message), 1) << c.key;
        EXPECT_EQ(eng.FindObjectOfType<HC::ActorRoot>(true), nullptr)
            << c.key;  // nothing half-built
    }
}

}  // namespace
