/*
 * Builds objects from JSON templates and scenes written to a temporary asset folder, and checks
 * both the result and the errors. Linked takes one setting of each kind under test, so that
 * references, lists, numbers and template names pass through Configure as they would for a game
 * component. Loading and building are separate steps: Load parses a file, and Instantiate reports
 * what is wrong inside it. A failed build must name the file and the JSON path and leave the
 * engine without objects. The later tests cover resource names, absent files and changing scenes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "support/temp_assets.h"

using namespace engine;

namespace {

class Linked : public Component {
    INKFRONT_COMPONENT(Linked)
  public:
    float speed = 0;
    SceneObject* target = nullptr;
    Linked* peer = nullptr;
    const Template* spawn = nullptr;
    std::vector<SceneObject*> targets;
    // Tells whether Configure ran before Awake. speed starts at 0 and Configure gives it at least
    // its default of 1, so a nonzero speed in Awake means the settings had arrived. A template
    // that sets speed to 0 would make this false.
    bool awokeWithSettings = false;
    // Settings may be left out: a template can give target alone, and speed then falls back to 1.
    // References are looked up by path, peer also needs a component type name, and spawn names a
    // template file.
    void Configure(Settings& s) override {
        speed = s.Float("speed", 1.0f);
        target = s.Object("target");
        targets = s.Objects("targets");
        peer = s.Ref<Linked>("peer");
        spawn = s.TemplateRef("spawn");
    }

  protected:
    void Awake() override { awokeWithSettings = speed != 0; }
};
// Makes the type known under the name that templates write in "type"; without it the build fails
// as it does for "Nope".
INKFRONT_REGISTER_COMPONENT(Linked);

class TemplateTest : public ::testing::Test {
  protected:
    struct Case {
        const char* json;
        // A piece of the expected message, usually a JSON path and the reason. The file name is
        // checked separately.
        const char* fragment;
    };

    /// Writes each case as Prefabs/Bad<n> and expects building it to fail with the file, the
    /// case's fragment, and nothing left of the half-built object.
    template <size_t N>
    void ExpectRefused(const Case (&cases)[N]) {
        int n = 0;
        for (const Case& c : cases) {
            // Numbering restarts at 0 with each call, so a case that refers to its own file name
            // depends on its place in the array.
            std::string path = "Prefabs/Bad" + std::to_string(n++);
            assets.Write("Resources/" + path + ".json", c.json);
            // A new engine for each case starts with no objects, which lets the checks below
            // expect exactly 0.
            Engine eng;
            const Template* t = eng.resources().Load(path);
            // Loading must succeed even for a bad template, as these mistakes come to light during
            // Instantiate.
            ASSERT_NE(t, nullptr);
            try {
                eng.Instantiate(*t);
                ADD_FAILURE() << "no error for " << c.json;
            } catch (const AssetError& e) {
                std::string what = e.what();
                EXPECT_NE(what.find(path + ".json: "), std::string::npos) << what;
                EXPECT_NE(what.find(c.fragment), std::string::npos) << what;
            }
            // The objects made before the error have to be gone at once, without a Tick to clear
            // them away.
            EXPECT_EQ(eng.objectCount(), 0);
            EXPECT_TRUE(eng.rootObjects().empty());
        }
    }

    testsupport::TempAssets assets;
};

TEST_F(TemplateTest, NestedChildrenAndReferencesResolve) {
    assets.Write("Resources/Prefabs/Bullet.json", R"({"name": "Bullet"})");
    assets.Write("Resources/Prefabs/Unit.json", R"({
      "name": "Unit", "tag": "Enemy", "layer": "Actor",
      "transform": {"position": [1, 2, 0], "euler": [0, 0, 180]},
      "components": [{"type": "Linked", "settings": {
          "speed": 2.5, "target": {"ref": "Body/Head"},
          "peer": {"ref": "Body", "component": "Linked"},
          "spawn": {"template": "Prefabs/Bullet"}}}],
      "children": [
        {"name": "Body", "components": [{"type": "Linked", "settings": {"target": {"ref": "."}}}],
         "children": [{"name": "Head", "active": false}]},
        {"template": "Prefabs/Bullet", "name": "Shot", "transform": {"position": [0, 1, 0]}}
      ]})");
    Engine eng;
    const Template* t = eng.resources().Load("Prefabs/Unit");
    ASSERT_NE(t, nullptr);
    SceneObject* unit = eng.Instantiate(*t);
    EXPECT_EQ(unit->name(), "Unit");
    EXPECT_EQ(unit->tag(), "Enemy");
    // The template gives the layer by name; "Actor" is number 1 here.
    EXPECT_EQ(unit->layer(), 1);
    auto* linked = unit->GetComponent<Linked>();
    ASSERT_NE(linked, nullptr);
    EXPECT_FLOAT_EQ(linked->speed, 2.5f);
    EXPECT_TRUE(linked->awokeWithSettings);  // settings come before Awake
    // Head is inactive and still found, both by the reference and by Find.
    EXPECT_EQ(linked->target, unit->transform()->Find("Body/Head")->gameObject());
    EXPECT_FALSE(linked->target->activeSelf());
    ASSERT_NE(linked->peer, nullptr);
    // Body's reference is ".", yet it yields Unit: paths start at the root of the template, not at
    // the object that holds the component.
    EXPECT_EQ(linked->peer->target, unit);
    // The same pointer comes back for the same name, so a loaded template is shared instead of
    // being read again.
    EXPECT_EQ(linked->spawn, eng.resources().Load("Prefabs/Bullet"));
    // The child's own "name" replaces the one in the template it includes, so it is found as Shot
    // and not as Bullet.
    SceneObject* shot = unit->transform()->Find("Shot")->gameObject();
    // The parent stands at y = 2 and is turned by 180 degrees, so the child's local y of 1 points
    // down: 2 - 1 = 1. Without the turn it would be 3.
    EXPECT_NEAR(shot->transform()->position().y, 1.0f, 1e-5f);  // turned 180 about z
    // Instantiated under a parent with a reset local transform.
    auto* holder = eng.CreateObject("holder");
    SceneObject* second = eng.Instantiate(*t, holder->transform(), true);
    EXPECT_EQ(second->transform()->parent(), holder->transform());
    EXPECT_EQ(second->transform()->localPosition(), Vector3::zero());
}

TEST_F(TemplateTest, BadTemplatesFailNamingFileAndPathAndLeaveNothing) {
    // Each path leads from the top of the file to the faulty value. In the list of targets the
    // first reference resolves and the second fails, so the message ends in /1. A peer without a
    // component name is refused at /peer/component, because an object path alone does not say
    // which component is meant.
    Case cases[] = {
        {R"({"name": "A", "components": [{"type": "Nope"}]})",
         "/components/0/type: unknown component type \"Nope\""},
        {R"({"name": "A", "children": [{"name": "B", "components": [{"type": "Linked", "settings": {"target": {"ref": "Missing"}}}]}]})",
         "/children/0/components/0/settings/target: no object at \"Missing\""},
        {R"({"name": "A", "components": [{"type": "Linked", "settings": {"speed": "fast"}}]})",
         "/components/0/settings/speed: expected a number"},
        {R"({"name": "A", "layer": "Nowhere"})", "/layer: unknown layer \"Nowhere\""},
        {R"({"name": "A", "components": [{"type": "Linked", "settings": {"spawn": {"template": "Prefabs/None"}}}]})",
         "settings/spawn: no template \"Prefabs/None\""},
        {R"({"name": "A", "components": [{"type": "Linked", "settings": {"targets": [{"ref": "."}, {"ref": "Gone"}]}}]})",
         "/components/0/settings/targets/1: no object at \"Gone\""},
        {R"({"name": "A", "components": [{"type": "Linked", "settings": {"peer": {"ref": ".", "component": "Nope"}}}]})",
         "/components/0/settings/peer: no component \"Nope\" on \"A\""},
        {R"({"name": "A", "components": [{"type": "Linked", "settings": {"peer": {"ref": "."}}}]})",
         "/components/0/settings/peer/component: expected a component type name"},
    };
    ExpectRefused(cases);
}

TEST_F(TemplateTest, BadNumbersAndTemplatePathsAreRefusedWithFileAndPath) {
    // Each is written as Prefabs/Bad<n>; Prefabs/Bad0 includes itself.
    const Case cases[] = {
        {R"({"name": "A", "children": [{"template": "Prefabs/Bad0"}]})",
         "/children/0/template: template \"Prefabs/Bad0\" includes itself"},
        {R"({"name": "A", "children": [{"template": "/etc/passwd"}]})",
         "/children/0/template: absolute path \"/etc/passwd\""},
        {R"({"name": "A", "children": [{"template": "Prefabs/../../Outside"}]})",
         "/children/0/template: path \"Prefabs/../../Outside\" leaves its folder"},
        {R"({"name": "A", "components": [{"type": "Linked", "settings": {"spawn": {"template": "/tmp/x"}}}]})",
         "/components/0/settings/spawn/template: absolute path \"/tmp/x\""},
        {R"({"name": "A", "transform": {"position": [1e39, 0, 0]}})",
         "/transform/position/0: expected a number from -10000 to 10000"},
        {R"({"name": "A", "transform": {"scale": [1, -1, 1]}})",
         "/transform/scale/1: expected a number from 0 to 1000"},
        {R"({"name": "A", "transform": {"euler": [0, 0, 1e300]}})",
         "/transform/euler/2: expected a number from -3600 to 3600"},
        {R"({"name": "A", "components": [{"type": "Linked", "settings": {"speed": 1e39}}]})",
         "/components/0/settings/speed: expected a number from -1e+06 to 1e+06"},
    };
    ExpectRefused(cases);
}

TEST_F(TemplateTest, NestingStopsAtTheDepthLimit) {
    // Children nested one level deeper than the limit allows.
    std::string json = R"({"name": "Leaf"})";
    // Each pass wraps the text in one more parent. After 33 passes Leaf lies 33 levels below the
    // root, one more than the 32 allowed.
    for (int i = 0; i < 33; ++i) json = R"({"name": "N", "children": [)" + json + "]}";
    assets.Write("Resources/Prefabs/Deep.json", json);
    Engine eng;
    try {
        eng.Instantiate(*eng.resources().Load("Prefabs/Deep"));
        ADD_FAILURE() << "no error";
    } catch (const AssetError& e) {
        // The path starts at the first nested child, which shows that the error was found while
        // descending and not at the root.
        EXPECT_NE(std::string(e.what()).find("Deep.json: /children/0"), std::string::npos)
            << e.what();
        EXPECT_NE(std::string(e.what()).find("templates nest too deep (more than 32 levels)"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_EQ(eng.objectCount(), 0);
}

TEST_F(TemplateTest, ResourcesRefuseNamesOutsideTheirFolder) {
    Engine eng;
    // A badly formed name throws, unlike a well-formed name without a file, for which Load returns
    // null. Besides absolute paths and "..", a doubled slash and a "." part are refused.
    for (const char* name : {"/etc/passwd", "../Settings/Project", "Prefabs//A", "./A", ""})
        EXPECT_THROW(eng.resources().Load(name), AssetError) << name;
    EXPECT_THROW(eng.resources().LoadJson("/etc/hostname"), AssetError);
    EXPECT_THROW(eng.resources().LoadJson("Settings/../../x.json"), AssetError);
}

TEST_F(TemplateTest, MissingAndNonJsonFiles) {
    Engine eng;
    EXPECT_EQ(eng.resources().Load("Prefabs/Absent"), nullptr);
    // Written after the engine was created, so resources are looked up on disk when asked for and
    // not listed at the start.
    assets.Write("Resources/Prefabs/Broken.json", "{ not json");
    try {
        eng.resources().Load("Prefabs/Broken");
        ADD_FAILURE();
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("Broken.json: not JSON"), std::string::npos);
    }
    // A missing scene is an error, whereas a missing template above just gives null.
    EXPECT_THROW(eng.LoadSceneImmediately("NoSuchScene"), AssetError);
}

TEST_F(TemplateTest, SceneLoadAtEndOfFrameKeepsPersistentObjects) {
    assets.Write("Scenes/First.json", R"({"objects": [{"name": "One"},
        {"name": "Two", "components": [{"type": "Linked", "settings": {"target": {"ref": "One"}}}]}]})");
    assets.Write("Scenes/Second.json", R"({"objects": [{"name": "Three"}]})");
    Engine eng;
    eng.LoadSceneImmediately("First");
    auto* two = eng.Find("Two");
    ASSERT_NE(two, nullptr);
    // In a scene file a reference starts from the scene's top-level objects, so "One" finds a
    // sibling of Two.
    EXPECT_EQ(two->GetComponent<Linked>()->target, eng.Find("One"));
    auto* keeper = eng.CreateObject("Keeper");
    eng.DontDestroyOnLoad(keeper);
    // Just asks for the change. The scene is replaced at the end of the next Tick, unlike with
    // LoadSceneImmediately above.
    eng.LoadScene("Second");
    EXPECT_EQ(eng.activeSceneName(), "First");
    EXPECT_NE(eng.Find("One"), nullptr);  // not before the frame ends
    eng.Tick();
    EXPECT_EQ(eng.activeSceneName(), "Second");
    EXPECT_EQ(eng.Find("One"), nullptr);
    EXPECT_NE(eng.Find("Three"), nullptr);
    // The pointer is compared, not just the name: the object itself survives the change and is not
    // created anew.
    EXPECT_EQ(eng.Find("Keeper"), keeper);
    // Three from the new scene and Keeper; One and Two went with the old one.
    EXPECT_EQ(eng.objectCount(), 2);
}

}  // namespace
