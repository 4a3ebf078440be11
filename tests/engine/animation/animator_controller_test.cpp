/*
 * Checks how controller JSON turns into states, events and triggers, and how a bad controller is
 * reported at three entry points. The first two tests hand JSON straight to the parser, the third
 * goes through an animator's controller setter with files in a temporary asset tree, and the last
 * two instantiate a template whose settings name the controller. A fault found by the parser keeps
 * its file name and JSON path on the way up, and the template route adds the template's own file
 * and setting.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/animation.h"
#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "support/temp_assets.h"

using namespace engine;

namespace {

// Attack lists its events latest first (0.6, then 0.4), so the parsed order shows whether sorting
// took place. Shot leaves out "loop" and relies on the default of false. The Idle trigger uses the
// short string form, which sets no source states, while Attack uses the object form with a "from"
// list. The last test's arithmetic depends on Idle lasting 1.0.
const char* const kGood = R"({
  "defaultState": "Idle",
  "states": {
    "Idle": {"length": 1.0, "loop": true},
    "Attack": {"length": 0.8, "loop": true,
               "events": [{"time": 0.6, "operation": "Late"}, {"time": 0.4, "operation": "Blow"}]},
    "Shot": {"length": 0.5, "next": "Idle"}
  },
  "triggers": {"Idle": "Idle", "Attack": {"state": "Attack", "from": ["Idle"]}}
})";

TEST(AnimatorControllerTest, ParsesStatesEventsAndTriggers) {
    auto c = AnimatorController::Parse(nlohmann::json::parse(kGood), "Animation/Good.json");
    ASSERT_EQ(c->states().size(), 3u);
    EXPECT_EQ(c->states()[c->defaultState()].name, "Idle");
    const AnimatorState& attack = c->states()[c->FindState("Attack")];
    EXPECT_TRUE(attack.loop);
    ASSERT_EQ(attack.events.size(), 2u);
    EXPECT_EQ(attack.events[0].operation, "Blow");  // sorted by time
    const AnimatorState& shot = c->states()[c->FindState("Shot")];
    EXPECT_FALSE(shot.loop);
    // States refer to one another by index into states(), so "next" is compared with a looked-up
    // index and not with a name.
    EXPECT_EQ(shot.next, c->FindState("Idle"));
    // Without a "from" list a trigger is valid from any state, here even from Shot, which no
    // trigger mentions.
    const AnimatorTrigger& any = c->triggers()[c->FindTrigger("Idle")];
    EXPECT_TRUE(any.ValidFrom(c->FindState("Shot")));
    const AnimatorTrigger& fromIdle = c->triggers()[c->FindTrigger("Attack")];
    EXPECT_TRUE(fromIdle.ValidFrom(c->FindState("Idle")));
    EXPECT_FALSE(fromIdle.ValidFrom(c->FindState("Shot")));
    // An unknown trigger name gives -1 and no exception, so a result must be checked before it is
    // used as an index.
    EXPECT_EQ(c->FindTrigger("Run"), -1);
}

TEST(AnimatorControllerTest, BadControllersFailNamingFileAndJsonPath) {
    struct Case {
        const char* json;
        // Matched as a substring: the JSON path plus the start of the reason, which leaves the
        // rest of the wording free to change.
        const char* path;
    };
    // Array positions in the paths count from zero, as in /events/0/time. The "lenght" case both
    // misspells the key and lacks a length, and the unknown key is what must be reported.
    const Case cases[] = {
        // missing states
        {R"({"defaultState": "Idle"})", "/states: missing"},
        {R"({"defaultState": "Run", "states": {"Idle": {"length": 1}}})",
         "/defaultState: no state named \"Run\""},
        {R"({"states": {"Idle": {"length": 1}}})", "/defaultState: missing"},
        {R"({"defaultState": "Idle", "states": {"Idle": {"length": 1, "next": "Gone"}}})",
         "/states/Idle/next: no state named \"Gone\""},
        // bad types and values
        {R"({"defaultState": "Idle", "states": {"Idle": {"length": "long"}}})",
         "/states/Idle/length: expected a number"},
        {R"({"defaultState": "Idle", "states": {"Idle": {"length": 0}}})",
         "/states/Idle/length: a clip lasts"},
        {R"({"defaultState": "Idle", "states": {"Idle": {"length": 1, "loop": 1}}})",
         "/states/Idle/loop: expected true or false"},
        {R"({"defaultState": "Idle", "states": {"Idle": {"length": 1, "events": [{"time": 2, "operation": "X"}]}}})",
         "/states/Idle/events/0/time: an event lies within its clip"},
        {R"({"defaultState": "Idle", "states": {"Idle": {"length": 1, "events": [{"time": 0.5}]}}})",
         "/states/Idle/events/0/operation: missing"},
        {R"({"defaultState": "Idle", "states": {"Idle": {"lenght": 1}}})",
         "/states/Idle/lenght: unknown key"},
        {R"({"defaultState": "Idle", "states": {"Idle": {"length": 1, "loop": true, "next": "Idle"}}})",
         "/states/Idle/next: a looping state never ends"},
        {R"({"defaultState": "Idle", "states": []})", "/states: expected an object"},
        // triggers to unknown states
        {R"({"defaultState": "Idle", "states": {"Idle": {"length": 1}}, "triggers": {"Run": "Run"}})",
         "/triggers/Run: no state named \"Run\""},
        {R"({"defaultState": "Idle", "states": {"Idle": {"length": 1}}, "triggers": {"Run": {"state": "Idle", "from": ["Walk"]}}})",
         "/triggers/Run/from/0: no state named \"Walk\""},
        {R"({"defaultState": "Idle", "states": {"Idle": {"length": 1}}, "triggers": {"Run": 3}})",
         "/triggers/Run: expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            AnimatorController::Parse(nlohmann::json::parse(c.json), "Animation/Bad.json");
            // Reached only if parsing succeeds. The failure is non-fatal, so the remaining cases
            // still run.
            ADD_FAILURE() << "no error";
        } catch (const AssetError& e) {
            std::string message = e.what();
            // Searching backwards from position 0 can match only at the very start, so this
            // demands that the message begins with the file name.
            EXPECT_EQ(message.rfind("Animation/Bad.json: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.path), std::string::npos) << message;
        }
    }
}

// GoogleTest builds a new fixture for each test, so files written by one test do not reach the
// next. The engines are locals of the test bodies and are destroyed before the assets.
class ControllerAssetTest : public ::testing::Test {
  protected:
    testsupport::TempAssets assets;
};

TEST_F(ControllerAssetTest, LoadedControllersAreSharedAndBadAssetsNameTheirFile) {
    assets.Write("Animation/Good.json", kGood);
    assets.Write("Animation/Bad.json",
                 R"({"defaultState": "Idle", "states": {"Idle": {"length": 1}},
                     "triggers": {"Run": "Run"}})");
    Engine eng;
    auto* a = eng.CreateObject("a")->AddComponent<Animator>();
    auto* b = eng.CreateObject("b")->AddComponent<Animator>();
    a->controller("Animation/Good.json");
    b->controller("Animation/Good.json");
    // Both animators hold the same parsed controller, not equal copies.
    EXPECT_EQ(a->controller(), b->controller());
    // Assigning a controller enters its default state at once; no frame has run yet.
    EXPECT_EQ(a->currentStateName(), "Idle");
    try {
        a->controller("Animation/Bad.json");
        ADD_FAILURE() << "no error";
    } catch (const AssetError& e) {
        std::string message = e.what();
        EXPECT_NE(message.find("Animation/Bad.json"), std::string::npos) << message;
        EXPECT_NE(message.find("/triggers/Run"), std::string::npos) << message;
    }
    EXPECT_THROW(a->controller("Animation/Missing.json"), AssetError);
}

TEST_F(ControllerAssetTest, TemplateWithBadControllerFailsNamingBothFiles) {
    assets.Write("Animation/Bad.json",
                 R"({"defaultState": "Idle", "states": {"Idle": {"length": -1}}})");
    assets.Write("Resources/Prefabs/Model.json", R"({"name": "Model", "components": [
        {"type": "Animator", "settings": {"controller": "Animation/Bad.json"}}]})");
    Engine eng;
    // Loading sits outside the try block: the template itself loads, and the bad controller must
    // surface only when an object is made from it.
    const Template* t = eng.resources().Load("Prefabs/Model");
    ASSERT_NE(t, nullptr);
    try {
        eng.Instantiate(*t);
        ADD_FAILURE() << "no error";
    } catch (const AssetError& e) {
        std::string message = e.what();
        // Together these checks trace the fault from the template file through its setting to the
        // controller file and the place inside it; their order in the message is not checked.
        EXPECT_NE(message.find("Model.json"), std::string::npos) << message;
        EXPECT_NE(message.find("controller"), std::string::npos) << message;
        EXPECT_NE(message.find("Animation/Bad.json"), std::string::npos) << message;
        EXPECT_NE(message.find("/states/Idle/length"), std::string::npos) << message;
    }
}

TEST_F(ControllerAssetTest, TemplateSettingsChooseControllerAndSpeed) {
    assets.Write("Animation/Good.json", kGood);
    assets.Write("Resources/Prefabs/Model.json", R"({"name": "Model", "components": [
        {"type": "Animator", "settings": {"controller": "Animation/Good.json", "speed": 2}}]})");
    Engine eng;
    SceneObject* model = eng.Instantiate(*eng.resources().Load("Prefabs/Model"));
    auto* animator = model->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_FLOAT_EQ(animator->speed(), 2.0f);
    eng.Run(15);  // a quarter second at double speed: half of the 1 s idle clip
    // Normalized time is a share of the clip, not seconds: 15 frames at 60 a second, times speed
    // 2, give 0.5 s of a 1.0 s clip. The tolerance allows for rounding in the summed frame steps.
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-4f);
}

}  // namespace
