// Every stage and creative stage through the real stage choice and set-up: what each one puts
// on the field, that a player who does nothing loses it, and that rivers are crossed only where
// a bridge or a raft is.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "e2e/battle_support.h"
#include "engine/core/resources.h"
#include "engine/input/scripted_pointer.h"
#include "engine/ui/text.h"
#include "game/flow/stage_root.h"
#include "game/flow/stage_view.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_manager.h"
#include "game/structures/castle.h"
#include "game/structures/castle_manager.h"
#include "headless/child_process.h"
#include "headless/headless_game.h"
#include "headless/level_runner.h"
#include "support/temp_assets.h"

using namespace inkfront::headless;
using HC::GameDefine::GlobalState;

namespace {

// Sixty seconds of sixty frames: one minute of play counted in frames, so 3 * kMinute is 10800
// frames.
constexpr int kMinute = 60 * 60;

// Neither the object nor its text component is checked for null, so call this only after Boot has
// put a "LevelText" object into the scene.
std::string LevelText(HeadlessGame& game) {
    return game.engine().Find("LevelText")->GetComponent<engine::Text>()->text();
}

// Dereferences the stage view directly, so it needs a Boot that really built a stage. The test of
// a refused stage looks the view up by type instead.
HC::StageView& Stage(HeadlessGame& game) {
    return *game.main()->stageRoot()->stageView();
}

// What a stage puts on the field, as stage set-up collected it.
struct Layout {
    // The order matters: LayoutOf and the rows of kStages fill these fields by position. Units
    // come own first, defenders come enemy first, so in {2, 0, 0, 0, 0, 2, 3, 5, 0} the 5 means
    // enemy defenders.
    int tents, bridges, rafts, regions, floors, ownUnits, enemyUnits, enemyDefenders, ownDefenders;
    // Compares member by member, so a new field takes part at once, but it must also be added to
    // LayoutOf, to the printer and to the rows of kStages.
    bool operator==(const Layout&) const = default;
};

// GoogleTest prints both sides of a failed EXPECT_EQ through this operator; without it a mismatch
// would show only raw bytes.
std::ostream& operator<<(std::ostream& out, const Layout& l) {
    return out << "{tents " << l.tents << ", bridges " << l.bridges << ", rafts " << l.rafts
               << ", regions " << l.regions << ", floors " << l.floors << ", own units "
               << l.ownUnits << ", enemy units " << l.enemyUnits << ", enemy defenders "
               << l.enemyDefenders << ", own defenders " << l.ownDefenders << "}";
}

Layout LayoutOf(HC::StageView& s) {
    // The cast is needed because the braces below do not allow the narrowing from size_t to int.
    auto n = [](const auto& list) { return static_cast<int>(list.size()); };
    return {n(s.tentViews),
            n(s.bridgeViews),
            n(s.raftViews),
            n(s.regionGenerators),
            n(s.multipulFloorViews),
            n(s.ownUnitViews),
            n(s.enemyUnitViews),
            n(s.enemyCastleDefenderSoliderView),
            n(s.ownCastleDefenderSoliderView)};
}

// Exactly one of the two numbers is nonzero in each row of kStages, and a nonzero creative number
// wins wherever the kind of stage is chosen.
struct StageCase {
    int stage;     // regular stage, or 0
    int creative;  // creative stage, or 0
    Layout layout;
};

// Must give the very name of the stage's root object, since the load test compares the two: {11,
// 0, ...} becomes "Stage_11" and {0, 4, ...} becomes "CreativeStage_4".
std::string NameOf(const StageCase& c) {
    return c.creative ? "CreativeStage_" + std::to_string(c.creative)
                      : "Stage_" + std::to_string(c.stage);
}

// Castle defenders that hold the first stage while a newcomer looks (1), then one new element
// at a time: a region (2), a river with a bridge (3), rafts (4), floors (5),
// units and castle defenders (6), tents of three speeds (7), a pass between two regions (8),
// two rivers (9), all of them (10, 11).
const StageCase kStages[] = {
    {1, 0, {1, 0, 0, 0, 0, 0, 0, 0, 17}}, {2, 0, {1, 0, 0, 1, 0, 0, 0, 0, 0}},
    {3, 0, {1, 1, 0, 0, 0, 0, 2, 0, 0}},  {4, 0, {1, 0, 2, 0, 0, 0, 2, 0, 0}},
    {5, 0, {2, 0, 0, 1, 2, 0, 0, 0, 0}},  {6, 0, {2, 0, 0, 0, 0, 2, 3, 5, 0}},
    {7, 0, {3, 0, 0, 0, 0, 0, 1, 0, 0}},  {8, 0, {2, 0, 0, 2, 0, 0, 4, 3, 0}},
    {9, 0, {2, 4, 0, 0, 0, 0, 3, 4, 0}},  {10, 0, {2, 2, 0, 1, 2, 0, 1, 4, 0}},
    {11, 0, {3, 2, 2, 0, 1, 0, 5, 8, 0}}, {0, 1, {4, 0, 0, 0, 2, 7, 5, 0, 0}},
    {0, 2, {2, 3, 0, 0, 0, 5, 5, 0, 0}},  {0, 3, {3, 0, 0, 0, 1, 3, 0, 14, 0}},
    {0, 4, {1, 0, 0, 9, 0, 0, 0, 0, 0}},
};

TEST(StagesTest, EveryStageLoadsThroughTheStageChoice) {
    for (const StageCase& c : kStages) {
        SCOPED_TRACE(NameOf(c));
        // A new game for each row, so that the choice, the log and the scene of one stage cannot
        // colour the checks of the next.
        HeadlessGame game;
        if (c.creative)
            game.SelectCreative(c.creative);
        else
            game.SelectStage(c.stage);
        game.Boot();
        EXPECT_EQ(Stage(game).gameObject()->name(), NameOf(c));
        // The label carries the bare number for both kinds, so Stage_2 and CreativeStage_2 both
        // show "2"; the name check above is what tells them apart.
        EXPECT_EQ(LevelText(game), std::to_string(c.creative ? c.creative : c.stage));
        EXPECT_EQ(Stage(game).castleViews.size(), 2u);
        HC::CastleManager* castles = game.main()->castleManager();
        // Two views alone would not show that each army has its own castle. This fails if both
        // lookups end at the same castle, or if both find none.
        EXPECT_NE(castles->GetCastle(HC::ArmyType::Own), castles->GetCastle(HC::ArmyType::Enemy));
        EXPECT_GE(Stage(game).groundViews.size(), 2u);
        EXPECT_EQ(LayoutOf(Stage(game)), c.layout);
        EXPECT_TRUE(game.log().texts(engine::LogLevel::Error).empty());
    }
}

TEST(StagesTest, LevelsPastTheEleventhDrawFromAllElevenStages) {
    std::set<std::string> seen;
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        HeadlessGame game(seed);
        game.prefs().SetInt("ClearStageLevel", 12 + static_cast<int>(seed));
        // The same stored stage for each seed: if Boot simply played it again, `seen` would hold
        // one name and the count at the end would fail.
        game.prefs().SetInt("Stage", 3);
        game.Boot();
        EXPECT_EQ(LevelText(game), std::to_string(12 + seed));
        const std::string name = Stage(game).gameObject()->name();
        // A search from the end limited to position 0 is a test for a prefix, so "CreativeStage_3"
        // does not pass. It has to be an ASSERT, because the number is cut out behind these six
        // characters next.
        ASSERT_EQ(name.rfind("Stage_", 0), 0u) << name;
        const int stage = std::stoi(name.substr(6));
        EXPECT_GE(stage, 1);
        EXPECT_LE(stage, 11);
        seen.insert(name);
    }
    // Twelve draws from eleven stages landing on fewer than four would mean no real draw.
    EXPECT_GE(seen.size(), 4u);
}

TEST(StagesTest, APlayerWhoDoesNothingLosesEveryStageWithinMinutes) {
    for (const StageCase& c : kStages) {
        SCOPED_TRACE(NameOf(c));
        LevelOptions options;
        // A creative row has stage 0, so it hands over stage 1 together with its creative number:
        // CreativeStage_2 runs with stage 1 and creative 2.
        options.stage = c.stage ? c.stage : 1;
        options.creative = c.creative;
        options.maxFrames = 3 * kMinute;
        IdlePolicy idle;
        const LevelResult r = RunLevel(options, idle);
        EXPECT_EQ(r.result, "lose");
        // Shows that the level was lost because the castle fell, not merely that it ended with
        // that word.
        EXPECT_FLOAT_EQ(r.ownCastleHp, 0.0f);
        // Nobody draws: the only own soldiers ever on the field are the castle's defenders.
        if (c.layout.ownUnits == 0) {
            // Stage 1 must end with exactly its 17 defenders placed. Rows with own units are left
            // out, since ownPlaced would have to cover the soldiers of those units too.
            EXPECT_EQ(r.ownPlaced, c.layout.ownDefenders);
        }
        // The message after << is evaluated only when the check fails, so front() is never called
        // on an empty list.
        EXPECT_TRUE(r.errors.empty()) << r.errors.front();
    }
}

// Follows the player's soldiers each frame: none may stand in the water outside `lanes`
// (centre x of each opening, half width), and it counts those that reached beyond `farBank`.
class RiverWatch {
  public:
    // One half width serves all lanes. The y range excludes both banks, and the lanes are centres:
    // {-1.2, 1.2} with 0.6 leaves x from -1.8 to -0.6 and from 0.6 to 1.8 open.
    RiverWatch(float waterFrom, float waterTo, std::vector<float> lanes, float halfWidth)
        : _from(waterFrom), _to(waterTo), _lanes(std::move(lanes)), _halfWidth(halfWidth) {}

    void Observe(HeadlessGame& game) {
        const auto& own = game.main()->soliderManager()->ownSoliderList();
        // The flags belong to positions in the soldier list. The first call sizes them, and any
        // later change of the list's length starts them all again, so crossed() counts from the
        // last such change.
        if (_crossed.size() != own.size()) _crossed.assign(own.size(), false);
        for (size_t i = 0; i < own.size(); ++i) {
            // The list also holds soldiers who are not on the field; their positions say nothing
            // about the river.
            if (!own[i]->isBattleField()) continue;
            const engine::Vector3 p = own[i]->viewTransform()->position();
            // The flag stays set once the soldier has been past the far bank, so one who falls
            // later or is off the field at the end still counts.
            if (p.y > _to) _crossed[i] = true;
            // A soldier exactly on a bank line stands on land. For the river of stage 3, y = 1.2
            // and y = 2.4 pass and y = 1.3 goes on to the lane check.
            if (p.y <= _from || p.y >= _to) continue;
            bool inLane = false;
            for (float x : _lanes) inLane = inLane || std::abs(p.x - x) <= _halfWidth;
            // Counts soldiers per frame, not soldiers: one man wading for ten frames adds ten. The
            // tests accept only zero, so the size of the number is just a hint when they fail.
            if (!inLane) ++_inWater;
        }
    }
    int crossed() const {
        return static_cast<int>(std::count(_crossed.begin(), _crossed.end(), true));
    }
    int inWater() const { return _inWater; }

  private:
    float _from, _to;
    std::vector<float> _lanes;
    float _halfWidth;
    std::vector<bool> _crossed;
    int _inWater = 0;
};

// Draws from `from` to `to` (field points) over `frames` frames and lifts the finger, ticking
// the game and the watch each frame. The screen point of each step is taken from the camera of
// that frame: the view widens and follows the soldiers while the stroke is under way.
void DrawWhileWatching(HeadlessGame& game, RiverWatch& watch, engine::Vector2 from,
                       engine::Vector2 to, int frames) {
    // Pressed before the first tick, so the starting point is taken from the camera as it stands
    // when the call begins.
    game.pointer().Press(e2e::ScreenOf(game, from));
    for (int i = 1; i <= frames; ++i) {
        // Tick first, then aim: the camera has moved by the time ScreenOf turns the field point
        // into a screen point. Aiming before the tick would use the view of the frame before, and
        // the stroke would drift off its line.
        game.Tick();
        watch.Observe(game);
        // Runs from 1/frames to exactly 1, so the last move lands on `to`. From x = -2.4 to 2.4
        // over 48 frames, each step is 0.1 long.
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        game.pointer().MoveTo(e2e::ScreenOf(game, from + (to - from) * t));
    }
    // No tick follows the release here, so the caller has to run on, as both river tests do with
    // WatchFor.
    game.pointer().Release();
}

// `frames` is an upper limit: the watch ends as soon as the battle leaves the Play state, and does
// nothing if it has already ended.
void WatchFor(HeadlessGame& game, RiverWatch& watch, int frames) {
    for (int frame = 0; frame < frames && game.state() == GlobalState::Play; ++frame) {
        game.Tick();
        watch.Observe(game);
    }
}

// Stage 3: a river from y 1.2 to 2.4, its bridge at x = 0 in an opening 1.2 wide. The view
// shows x from about -2.5 to 2.5 at the start.
TEST(StagesTest, SoldiersAlongTheWholeBankCrossByTheBridge) {
    HeadlessGame game;
    game.SelectStage(3);
    game.Boot();
    game.PressPlay();
    RiverWatch watch(1.2f, 2.4f, {0.0f}, 0.6f);
    // Drawn at y = 0.5, short of the bank at 1.2, and almost as wide as the view. Soldiers at the
    // ends stand 1.8 to the side of the opening's edge and must walk along the bank to reach it.
    DrawWhileWatching(game, watch, {-2.4f, 0.5f}, {2.4f, 0.5f}, 48);
    WatchFor(game, watch, 12 * 60);
    EXPECT_EQ(watch.inWater(), 0);
    // Keeps the check above from passing emptily: nobody would be in the water either if nobody
    // ever reached the river.
    EXPECT_GE(watch.crossed(), 5);
    EXPECT_TRUE(game.log().texts(engine::LogLevel::Error).empty());
}

// Stage 4: a raft river from y 2.8 to 5.4 with rafts at x = -1.2 and 1.2 in lanes 1.2 wide; the
// enemy holds the near bank at x = 0 with infantry, so the soldiers are drawn well left of it.
TEST(StagesTest, RaftsCarryTheSoldiersOverAndNobodyWades) {
    HeadlessGame game;
    game.SelectStage(4);
    game.Boot();
    game.PressPlay();
    RiverWatch watch(2.8f, 5.4f, {-1.2f, 1.2f}, 0.6f);
    // Three rows of soldiers, each from a stroke one unit long, with ten frames between the
    // strokes. The rows lie further and further behind the first.
    for (float y : {-1.0f, -1.4f, -1.8f}) {
        DrawWhileWatching(game, watch, {-2.4f, y}, {-1.4f, y}, 20);
        WatchFor(game, watch, 10);
    }
    // Up to 1800 frames, against 720 at the bridge, since the soldiers have to be carried over.
    WatchFor(game, watch, 30 * 60);
    EXPECT_EQ(watch.inWater(), 0);
    EXPECT_GE(watch.crossed(), 10);
    EXPECT_TRUE(game.log().texts(engine::LogLevel::Error).empty());
}

// `inkfront validate` as it is run from the command line: the program built beside the tests
// (build/cli/inkfront next to build/tests/).
std::filesystem::path InkfrontProgram() {
    // The link leads to the running test program, so the path does not depend on the working
    // directory: from build/tests/x, two steps up give build, then cli/inkfront.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "cli" /
           "inkfront";
}

// The assets are named through the environment of the child process, so the asset root of the test
// process itself stays as it is.
ChildResult RunValidate(const std::filesystem::path& assets) {
    return RunChild(InkfrontProgram(), {"validate"},
                    {{"INKFRONT_ASSETS=" + assets.string()}, true});
}

// A private copy of the whole asset tree that a test may break at will, while the shipped files
// stay untouched.
class StageAssets {
  public:
    StageAssets() {
        // Copies whatever the asset root is at this moment, so build this object before pointing
        // the root elsewhere. Without the recursive option the folders below would not come along.
        std::filesystem::copy(engine::AssetRoot(), _dir.path() / "assets",
                              std::filesystem::copy_options::recursive);
    }
    std::filesystem::path root() const { return _dir.path() / "assets"; }
    // Takes a resource name without its ending: "Prefabs/Stages/Stage_2" becomes
    // assets/Resources/Prefabs/Stages/Stage_2.json. Scenes lie outside Resources and cannot be
    // reached this way.
    std::filesystem::path File(const std::string& resource) const {
        return root() / "Resources" / (resource + ".json");
    }
    template <class F>
    void Edit(const std::string& resource, F edit) const {
        // The callback must take the document by reference, since its return value is ignored and
        // the changed document is written back over the file.
        nlohmann::json j = engine::ReadJsonFile(File(resource));
        edit(j);
        // The stream is a temporary, so it is flushed and closed at the end of this statement, and
        // a child process started next reads the complete file.
        std::ofstream(File(resource)) << j.dump(1);
    }

  private:
    testsupport::TempDir _dir;
};

// Returns a reference into the document, so edits reach the file. Adding to the same "children"
// array may invalidate it. A name that is not there throws, so an edit cannot quietly miss its
// target.
nlohmann::json& Child(nlohmann::json& object, const std::string& name) {
    for (auto& child : object["children"])
        if (child["name"] == name) return child;
    throw std::runtime_error("no child " + name);
}

TEST(StagesTest, ValidateFindsNoProblemInTheShippedStages) {
    ASSERT_TRUE(std::filesystem::exists(InkfrontProgram())) << InkfrontProgram();
    const ChildResult run = RunValidate(engine::AssetRoot());
    EXPECT_EQ(run.exitCode, 0) << run.out;
    // The space in front matters: "10 problem(s)" must not count as zero.
    EXPECT_NE(run.out.find(" 0 problem(s)"), std::string::npos) << run.out;
}

TEST(StagesTest, ValidateNamesEveryBrokenStageByFileAndPath) {
    ASSERT_TRUE(std::filesystem::exists(InkfrontProgram())) << InkfrontProgram();
    StageAssets assets;
    assets.Edit("Prefabs/Stages/Stage_2", [](nlohmann::json& j) {
        auto& kids = j["children"];
        kids.erase(std::remove_if(kids.begin(), kids.end(),
                                  [](const auto& c) { return c["name"] == "EnemyCastle"; }),
                   kids.end());
    });
    // One edit with two findings: the piece has no valid tag, and the stage is left without any
    // ground tagged "Own". Both are expected below.
    assets.Edit("Prefabs/Stages/Stage_3",
                [](nlohmann::json& j) { j["children"][0]["children"][0]["tag"] = "Untagged"; });
    assets.Edit("Prefabs/Stages/Stage_6",
                [](nlohmann::json& j) { Child(j, "EnemyUnits").erase("transform"); });
    // The far river's left bridge moved to the right edge: soldiers at the near river's left
    // bank would be sent to the far river's right bridge.
    assets.Edit("Prefabs/Stages/Stage_9", [](nlohmann::json& j) {
        Child(Child(j, "RiverB"), "Bridge_0")["transform"]["position"][0] = 3.0;
    });
    // Breaks a unit instead of a stage, so the finding must come under the unit's own file name.
    assets.Edit("Prefabs/Units/OwnCavalryUnit", [](nlohmann::json& j) { j.erase("children"); });
    std::filesystem::remove(assets.File("Prefabs/Stages/Stage_11"));

    // One run over all the broken files: each of them must be named, so validate may not stop at
    // the first problem it meets.
    const ChildResult run = RunValidate(assets.root());
    EXPECT_EQ(run.exitCode, 1) << run.out;
    const std::string stages = (assets.root() / "Resources" / "Prefabs" / "Stages").string();
    // Fragments are searched one by one, which leaves out child numbers that an edit of the assets
    // could shift. The literals are wrapped in std::string because all elements of such a list
    // must have the same type.
    for (const std::string& expected : {
             stages + "/Stage_2.json: /: the stage has 0 castles of army Enemy",
             stages + "/Stage_3.json: /children/0/children/0: a ground piece must be tagged",
             stages + "/Stage_3.json: /: the stage has no ground tagged \"Own\"",
             stages + "/Stage_6.json: /children/",
             std::string("an enemy container must be turned 180 degrees about z"),
             stages + "/Stage_9.json: /children/",
             std::string("beside another river"),
             stages + "/Stage_11.json: missing",
             std::string("OwnCavalryUnit.json: /: a unit needs at least one soldier"),
         })
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;
    // The untouched stages pass.
    EXPECT_EQ(run.out.find(stages + "/Stage_1.json:"), std::string::npos) << run.out;
}

// The settings of the first component of `type` in an object tree, depth first.
nlohmann::json* SettingsOf(nlohmann::json& object, const std::string& type) {
    // Looks at the object's own components before going down, and asks contains() first, because
    // [] on a missing key would add a null entry to the document that is written back.
    if (object.contains("components"))
        for (auto& c : object["components"])
            if (c["type"] == type) return &c["settings"];
    // Null means no such component in this branch, which the callers either test for or rule out
    // by the asset they picked.
    if (!object.contains("children")) return nullptr;
    for (auto& child : object["children"])
        if (auto* found = SettingsOf(child, type)) return found;
    return nullptr;
}

TEST(StagesTest, ValidateRefusesWhatTheEngineRefuses) {
    ASSERT_TRUE(std::filesystem::exists(InkfrontProgram())) << InkfrontProgram();
    StageAssets assets;
    // Read and written by hand, because StageAssets::Edit reaches only files under Resources.
    const auto mainScene = assets.root() / "Scenes" / "Main.json";
    nlohmann::json scene = engine::ReadJsonFile(mainScene);
    for (auto& object : scene["objects"])
        if (auto* actorRoot = SettingsOf(object, "ActorRoot")) actorRoot->erase("burningObj");
    std::ofstream(mainScene) << scene.dump(1);
    assets.Edit("Prefabs/Stages/Stage_1", [](nlohmann::json& j) {
        j["children"].push_back({{"template", "Prefabs/Stages/Stage_1"}});
    });
    assets.Edit("Prefabs/Stages/Stage_4", [](nlohmann::json& j) {
        j["children"].push_back({{"template", "/etc/passwd"}});
    });
    assets.Edit("Prefabs/Stages/Stage_5", [](nlohmann::json& j) {
        // A valid JSON number and a valid double, but beyond the largest float of about 3.4e38, so
        // it must be refused by its range before it becomes a coordinate.
        j["children"][0]["transform"]["position"] = {1e39, 0, 0};
    });

    const ChildResult run = RunValidate(assets.root());
    EXPECT_EQ(run.exitCode, 1) << run.out;
    const std::string stages = (assets.root() / "Resources" / "Prefabs" / "Stages").string();
    for (const std::string& expected : {
             mainScene.string() + ": /objects/",
             std::string(
                 "/settings/burningObj: missing: a template whose root carries a BurningView"),
             stages + "/Stage_1.json: /children/",
             std::string("/template: template \"Prefabs/Stages/Stage_1\" includes itself"),
             stages + "/Stage_4.json: /children/",
             std::string("/template: absolute path \"/etc/passwd\""),
             stages + "/Stage_5.json: /children/0/transform/position/0: expected a number from "
                      "-10000 to 10000",
         })
        EXPECT_NE(run.out.find(expected), std::string::npos) << expected << "\n" << run.out;
}

// One rule for what the game accepts: each broken asset below is named by validate, and the game
// refuses to start on it with the same line and status 2 (before, sim played on, some of them
// with a changed battle).
TEST(StagesTest, WhatValidateRefusesTheGameRefusesWithTheSameLine) {
    ASSERT_TRUE(std::filesystem::exists(InkfrontProgram())) << InkfrontProgram();
    // `said` has two uses: it must occur in validate's output, and it picks out the whole line
    // that the game must then repeat.
    struct Case {
        const char* name;
        std::string resource;
        std::function<void(nlohmann::json&)> edit;
        std::string said;
    };
    // The return type is spelled out because a plain lambda would return a copy, and the edits
    // would be lost. It relies on the stage view being the first component of the stage's root.
    auto stageView = [](nlohmann::json& j) -> nlohmann::json& {
        return j["components"][0]["settings"];
    };
    const Case cases[] = {
        {"castle far away", "Prefabs/Stages/Stage_1",
         [](nlohmann::json& j) { Child(j, "EnemyCastle")["transform"]["position"][1] = -1000; },
         "a castle at (0.00, -1000.00) lies off the field"},
        {"ground far away", "Prefabs/Stages/Stage_1",
         [](nlohmann::json& j) {
             Child(Child(j, "Ground"), "EnemyGround_0")["transform"]["position"][0] = 900;
         },
         "a ground piece at (900.00, 4.50) lies off the field"},
        {"walls far away", "Prefabs/Stages/Stage_1",
         [](nlohmann::json& j) {
             // Replaces the whole transform, not just the position, so it works whether or not the
             // object has one.
             Child(j, "FieldEdges")["transform"] = {{"position", {0, -500, 0}}};
         },
         "stands away from the ground"},
        {"a container far away", "Prefabs/Stages/Stage_1",
         [](nlohmann::json& j) {
             Child(j, "OwnUnits")["transform"]["position"] = {0, 300, 0};
         },
         "an object at (0.00, 300.00) lies far off the field"},
        {"two tents on one spot", "Prefabs/Stages/Stage_1",
         [](nlohmann::json& j) {
             // A copy, not a reference: the twin gets its own name, and the push below may move
             // the array's elements. Only the name differs, so both tents share one position.
             nlohmann::json twin = Child(j, "Tent_0");
             twin["name"] = "Tent_1";
             j["children"].push_back(twin);
         },
         "a tent on the very spot of another at /children/5"},
        {"a null trigger flag", "Prefabs/Stages/Stage_9",
         [](nlohmann::json& j) {
             // The two indices are the same as those in the expected message, so a change in the
             // order of this stage's children has to be made in both places. The flag is set to
             // null here, not removed.
             j["children"][5]["children"][4]["components"][0]["settings"]["isTrigger"] = nullptr;
         },
         "/children/5/children/4: an entrance marker needs a trigger collider"},
        {"tent without a transform", "Prefabs/Stages/Stage_1",
         [](nlohmann::json& j) { Child(j, "Tent_0").erase("transform"); },
         "/children/5: a tent needs a transform with a position"},
        {"null position", "Prefabs/Stages/Stage_1",
         [](nlohmann::json& j) { Child(j, "OwnCastle")["transform"]["position"] = nullptr; },
         "/children/3/transform/position: expected [x, y, z]"},
        {"template including itself", "Prefabs/Structures/EnemyTent",
         [](nlohmann::json& j) {
             // The extra braces make an array holding one object; with one pair fewer, "children"
             // would become an object itself.
             j["children"] = {{{"template", "Prefabs/Structures/EnemyTent"}}};
         },
         "template \"Prefabs/Structures/EnemyTent\" includes itself"},
        {"unknown component type", "Prefabs/Soliders/OwnInfantrySolider",
         [](nlohmann::json& j) {
             j["components"].push_back({{"type", "NoSuchComponent"}});
         },
         "unknown component type \"NoSuchComponent\""},
        {"nesting too deep", "Prefabs/Stages/Stage_1",
         [](nlohmann::json& j) {
             nlohmann::json deep = {{"name", "Deep"}};
             // Each pass wraps the former object as the only child of a new one, so 40 passes give
             // a chain of 41 objects.
             for (int i = 0; i < 40; ++i) deep = {{"name", "Deep"}, {"children", {deep}}};
             j["children"].push_back(deep);
         },
         "templates nest too deep"},
        {"empty reference", "Prefabs/Stages/Stage_1",
         [&](nlohmann::json& j) { stageView(j)["ownUnitTransform"]["ref"] = ""; },
         "StageView setting \"ownUnitTransform\" does not name an object of the stage"},
        {"the root as a container", "Prefabs/Stages/Stage_1",
         [&](nlohmann::json& j) { stageView(j)["enemyUnitTransform"]["ref"] = "."; },
         "an enemy container must be turned 180 degrees about z"},
        {"a tent without its settings", "Prefabs/Structures/EnemyTent",
         [](nlohmann::json& j) {
             for (auto& c : j["components"])
                 if (c["type"] == "TentView") c.erase("settings");
         },
         "a tent needs its soliderSpawnTransform"},
        {"a unit of 500", "Prefabs/Units/OwnArcherUnit",
         [](nlohmann::json& j) {
             // Copied before the next line empties the array; a reference would be left dangling.
             // The copy is then pushed as Solider_0 to Solider_499.
             nlohmann::json first = j["children"][0];
             j["children"] = nlohmann::json::array();
             for (int i = 0; i < 500; ++i) {
                 first["name"] = "Solider_" + std::to_string(i);
                 j["children"].push_back(first);
             }
         },
         "a unit of 500 soldiers; a unit holds at most 50"},
        {"a consent page that is the dialog itself", "Prefabs/UI/Consent",
         [](nlohmann::json& j) { (*SettingsOf(j, "GDPR_UI"))["pages"][0]["ref"] = "."; },
         "/settings/pages/0: a page is the dialog itself; pages are groups below it"},
        {"the archer button without its components", "Prefabs/UI/PlayScreen",
         [](nlohmann::json& j) {
             Child(Child(j, "GenerateButtons"), "GenerateArcherButton").erase("components");
         },
         "PlayScreen.json: the play screen has no GenerateArcherButton"},
        {"a castle without its settings", "Prefabs/Structures/OwnCastle",
         [](nlohmann::json& j) { SettingsOf(j, "CastleView")->clear(); },
         "a castle needs its soliderSpawnTransform"},
        {"a cannon without its own animation", "Prefabs/Structures/OwnCanon",
         [](nlohmann::json& j) { SettingsOf(j, "CanonView")->erase("ownCanonAnimation"); },
         "OwnCanon.json: /components/2/settings/ownCanonAnimation: missing: a cannon view needs "
         "both looks"},
        {"a drawn line without its components", "Prefabs/Drawing/DrawLine",
         [](nlohmann::json& j) { j.erase("components"); },
         "Main.json: /objects/6/components/0/settings: DrawRoot has no DrawLineView below it"},
        {"a gauge without its image", "Prefabs/UI/PlayScreen",
         [](nlohmann::json& j) { SettingsOf(j, "DrawGaugeView")->erase("drawGaugeImage"); },
         "PlayScreen.json: the play screen has no draw gauge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh tree for each case, so that each refusal comes from one single break.
        StageAssets assets;
        assets.Edit(c.resource, c.edit);
        const ChildResult validate = RunValidate(assets.root());
        EXPECT_EQ(validate.exitCode, 1) << validate.out;
        const size_t at = validate.out.find(c.said);
        ASSERT_NE(at, std::string::npos) << validate.out;
        // Cuts out the full line around the hit. On the first line rfind finds nothing, and npos +
        // 1 wraps to 0, the start of the text. In "ab\ncd X ef\n" the X is at 6, start is 3, and
        // the line is "cd X ef".
        const size_t start = validate.out.rfind('\n', at) + 1;
        const std::string line = validate.out.substr(start, validate.out.find('\n', at) - start);
        // Stage 1 is asked for even when the break is in Stage_9, so the game has to check more
        // than the stage it is about to play. Five frames keep the run short should it start after
        // all.
        const ChildResult sim =
            RunChild(InkfrontProgram(), {"sim", "--stage", "1", "--max-frames", "5"},
                     {{"INKFRONT_ASSETS=" + assets.root().string()}, true});
        EXPECT_EQ(sim.exitCode, 2) << sim.out;
        EXPECT_NE(sim.out.find(line), std::string::npos) << line << "\n" << sim.out;
    }
}

// The begin screen itself refuses a stage the rules refuse: nothing of it is built.
TEST(StagesTest, TheBeginScreenRefusesABrokenStage) {
    // Comes before SetAssetRoot, because the constructor copies from the current root.
    StageAssets assets;
    assets.Edit("Prefabs/Stages/Stage_2", [](nlohmann::json& j) {
        Child(j, "EnemyCastle")["transform"]["position"][1] = -1000;
    });
    engine::SetAssetRoot(assets.root());
    {
        // The inner block destroys the game while the root still points at the copied tree; the
        // root is changed only afterwards.
        HeadlessGame game;
        game.SelectStage(2);
        try {
            // Both ways out of Boot are accepted here, a throw or a return; the checks below
            // decide whether the stage was refused.
            game.Boot();  // the begin screen never shows its play button
        } catch (const std::runtime_error&) {
        }
        EXPECT_EQ(game.engine().FindObjectOfType<HC::StageView>(true), nullptr);
        const auto errors = game.log().texts(engine::LogLevel::Error);
        // An ASSERT, because front() below needs at least one entry. Reading the first error also
        // demands that the refusal is logged before any other error.
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.front().find("Stage_2.json: /children/"), std::string::npos)
            << errors.front();
        EXPECT_NE(errors.front().find("lies off the field"), std::string::npos) << errors.front();
    }
    // The root is shared by the whole process, so it must not go on pointing at the broken copy
    // when other tests run.
    engine::SetAssetRoot({});
}

}  // namespace
