/*
 * Checks the debug panel's list of options and what happens when an option is read, written or
 * invoked. A test finds an option by name and uses its get, set or invoke, or calls the matching
 * accessor on DebugOptions, then compares the result with the preferences, ConfigData or
 * TuningOptionManager. The tests get the DebugOptions object from Current() and do not own it,
 * while the values live in the engine's preferences, so a new engine brings back the fallbacks.
 * The last two tests build engines of their own, one with a preferences file and one with the
 * service prefab.
 */
#include "app/debug/debug_options.h"

#include <gtest/gtest.h>

#include <set>

#include "app/data/data.h"
#include "app/debug/debug_capture_mode.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/definitions/tuning_keys.h"
#include "game/definitions/tuning_option_manager.h"
#include "services/config/config_data.h"
#include "services/manager/third_party_manager.h"
#include "services/support/real_service_assets.h"
#include "services/support/service_fixture.h"
#include "support/temp_assets.h"

namespace HyperCasualTemplate {
namespace {

using ThirdParty::Config;
using ThirdParty::ConfigData;
using ThirdParty::ConfigMode;

class DebugOptionsTest : public ::testing::Test {
  protected:
    // Looks up by the option's name, which can differ from its storage key: SoliderHP, for
    // example, is stored as SoliderHp.
    const DebugOption& Option(std::string_view name) const {
        const DebugOption* option = options.Find(name);
        EXPECT_NE(option, nullptr) << name;
        return *option;
    }

    engine::Engine eng{engine::EngineOptions{}};
    // Declared after the engine, so Current() is called when an engine already exists.
    DebugOptions& options = DebugOptions::Current();
};

TEST_F(DebugOptionsTest, ListsEveryOptionWithItsPanelData) {
    struct Row {
        const char* category;
        int sort;
        const char* name;
        DebugOptionKind kind;
        const char* key;
        // An empty value means that the option has no such limit or step; BurningMaxGenerateCount,
        // for one, has a range but no step.
        std::optional<float> min, max, step;
        const char* displayName;
    };
    using K = DebugOptionKind;
    // The rows stand in the exact order of the list: RemoteConfig before General, with rising sort
    // numbers inside each category. The gaps up to 200 and 900 are part of the expected data. A
    // new option needs a row at its own place here.
    const Row rows[] = {
        {"RemoteConfig", 0, "FetchRemoteData", K::Action, "", {}, {}, {}, "Fetch Remote Data"},
        {"RemoteConfig", 1, "configMode", K::Choice, "ConfigData.Mode", {}, {}, {}, "configMode"},
        {"RemoteConfig", 200, "AdInterval", K::Int, "AdInterval", {}, {}, {}, "AdInterval"},
        {"RemoteConfig",
         201,
         "ShowAppReviewMission",
         K::Int,
         "ShowAppReviewMission",
         {},
         {},
         {},
         "ShowAppReviewMission"},
        {"RemoteConfig",
         202,
         "NotificationTime",
         K::Text,
         "NotificationTime",
         {},
         {},
         {},
         "NotificationTime"},
        {"RemoteConfig",
         203,
         "is_gdpr_countries",
         K::Bool,
         "is_gdpr_countries",
         {},
         {},
         {},
         "GDPR"},
        {"RemoteConfig",
         900,
         "EnableProdDebug",
         K::Bool,
         "EnableProdDebug",
         {},
         {},
         {},
         "EnableProdDebug"},
        {"General", 0, "MediationDebugger", K::Action, "", {}, {}, {}, "MediationDebugger"},
        {"General", 1, "DeleteAll", K::Action, "", {}, {}, {}, "Reset Game"},
        {"General",
         2,
         "ToggleBannerAd",
         K::Bool,
         "ThirdPartyManager.IsShowBanner",
         {},
         {},
         {},
         "Toggle Banner Ad"},
        {"General", 3, "CaptureMode", K::Bool, "CaptureMode", {}, {}, {}, "CaptureMode"},
        {"General",
         4,
         "ReloadScene",
         K::Action,
         "",
         {},
         {},
         {},
         "設定した項目を読み込みステージ開始"},
        {"General", 5, "SelectStage", K::Int, "Stage", 1, 11, 1, "ステージレベル選択"},
        {"General",
         6,
         "OwnSolidersMoveToCastle",
         K::Bool,
         "SoliderMoveToCastle",
         {},
         {},
         {},
         "自軍の兵士が進軍の際に常に敵城へ向かう動きを行う"},
        {"General",
         7,
         "CastleSpawnEnemyUnit",
         K::Bool,
         "CastleSpawnEnemyUnit",
         {},
         {},
         {},
         "敵城から敵ユニットが出現する"},
        {"General", 8, "BurningGenerateCost", K::Float, "BurningGenerateCost", 0, 10, 1,
         "火計の生成コスト DrawGaugeに対して[0.1% - 10%]"},
        {"General",
         9,
         "BurningMaxGenerateCount",
         K::Int,
         "BurningMaxGenerateCount",
         5,
         100,
         {},
         "火計の生成最大数"},
        {"General", 10, "SoliderHP", K::Float, "SoliderHp", 10, 200, 10, "兵士のHP"},
        {"General", 11, "SoliderDrawCost", K::Int, "SoliderGenerateCost", 0, 20, 1,
         "兵士の生成コスト"},
        {"General",
         12,
         "SoliderMultipleColumnsGenerate",
         K::Bool,
         "MultipleColumnsSoliderGenerate",
         {},
         {},
         {},
         "３列での兵士を生成を行う"},
        {"General", 13, "SoliderMaxBattleFieldCount", K::Int, "MaxBattleFieldCount", 50, 150, 10,
         "兵士を戦場に配置できる最大数"},
        {"General", 14, "CreativeStageSelect", K::Int, "CreativeStage", 1, 4, 1,
         "動画広告用のステージ選択"},
        {"General", 15, "CanonHP", K::Float, "CanonHp", 100, 10300, 100, "大砲のHP"},
        {"General", 16, "CanonAttack", K::Float, "CanonAttack", 10, 1080, 10, "大砲の攻撃力"},
        {"General",
         17,
         "EnemyCannonInstallation",
         K::Bool,
         "EnemyCannonInstallation",
         {},
         {},
         {},
         "敵軍の大砲を設置"},
        {"General", 18, "DelayOffenceEnemySoliders", K::Float, "EnemySoliderDelayOffenceSec", 0, 5,
         0.1f, "敵兵士が遅れて攻め込んでくる秒数"},
    };
    // This has to stop the test, because the loop uses one index for both lists and would run past
    // the end of a shorter one.
    ASSERT_EQ(options.Options().size(), std::size(rows));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Row& r = rows[i];
        const DebugOption& o = options.Options()[i];
        SCOPED_TRACE(r.name);
        EXPECT_EQ(o.category, r.category);
        EXPECT_EQ(o.sortNumber, r.sort);
        EXPECT_EQ(o.name, r.name);
        EXPECT_EQ(o.kind, r.kind);
        EXPECT_EQ(o.storageKey, r.key);
        EXPECT_EQ(o.min, r.min);
        EXPECT_EQ(o.max, r.max);
        EXPECT_EQ(o.step, r.step);
        EXPECT_EQ(o.displayName, r.displayName);
        // An option has either invoke or the pair get and set, never both; an empty callable
        // converts to false.
        EXPECT_EQ(static_cast<bool>(o.invoke), r.kind == K::Action);
        EXPECT_EQ(static_cast<bool>(o.get), r.kind != K::Action);
        EXPECT_EQ(static_cast<bool>(o.set), r.kind != K::Action);
    }
    // The position in this list is the number that get and set use, so Remote is 0 and Local is 1.
    EXPECT_EQ(Option("configMode").choices, (std::vector<std::string>{"Remote", "Local"}));
}

TEST_F(DebugOptionsTest, EveryTuningKeyHasOneOptionWithTheTablesData) {
    // Goes from the game's table to the panel, so a tuning key added without an option fails here
    // even if the rows above were not extended.
    for (const HC::TuningKey& k : HC::TuningKeys()) {
        SCOPED_TRACE(std::string(k.key));
        // Collects all matches instead of stopping at the first, so that two options sharing one
        // key are noticed.
        std::vector<const DebugOption*> found;
        for (const DebugOption& o : options.Options())
            if (o.storageKey == k.key) found.push_back(&o);
        ASSERT_EQ(found.size(), 1u);
        const DebugOption& o = *found[0];
        EXPECT_EQ(o.min, k.panelMin);
        EXPECT_EQ(o.max, k.panelMax);
        EXPECT_EQ(o.step, k.step);
        EXPECT_EQ(o.displayName, k.label);
        // The table keeps each fallback as a number whatever the key's type, so it is first turned
        // into the kind that the option returns: nonzero becomes true for a switch, an int loses
        // its fraction, and the rest stays a float.
        const DebugValue fallback = k.type == HC::TuningType::Switch ? DebugValue{k.fallback != 0}
                                    : k.type == HC::TuningType::Int
                                        ? DebugValue{static_cast<int32_t>(k.fallback)}
                                        : DebugValue{k.fallback};
        EXPECT_EQ(o.get(), fallback);
    }
}

TEST_F(DebugOptionsTest, ValuesNeverWrittenReadTheirFallbacks) {
    // No ConfigData component exists in this test, yet the config options still answer with their
    // defaults, such as 15 for AdInterval. Fallbacks need not sit at the low end of a range:
    // SoliderHP starts at its maximum of 200, and CanonHP at 300 between 100 and 10300.
    const std::pair<const char*, DebugValue> fallbacks[] = {
        {"SelectStage", int32_t{1}},
        {"OwnSolidersMoveToCastle", false},
        {"CastleSpawnEnemyUnit", false},
        {"BurningGenerateCost", 10.0f},
        {"BurningMaxGenerateCount", int32_t{5}},
        {"SoliderHP", 200.0f},
        {"SoliderDrawCost", int32_t{5}},
        {"SoliderMultipleColumnsGenerate", false},
        {"SoliderMaxBattleFieldCount", int32_t{50}},
        {"CreativeStageSelect", int32_t{1}},
        {"CanonHP", 300.0f},
        {"CanonAttack", 80.0f},
        {"EnemyCannonInstallation", false},
        {"DelayOffenceEnemySoliders", 0.0f},
        {"CaptureMode", false},
        {"ToggleBannerAd", false},
        {"AdInterval", int32_t{15}},
        {"NotificationTime", std::string("19:00")},
    };
    for (const auto& [name, value] : fallbacks) EXPECT_EQ(Option(name).get(), value) << name;
}

TEST_F(DebugOptionsTest, WritesAreClampedToTheRangeAndSnappedToTheStep) {
    struct Case {
        const char* name;
        DebugValue set;
        const char* key;
        // Held as a float for both number kinds and cast back to int when the option stores an
        // int.
        float stored;
    };
    // SoliderHP runs from 10 to 200 in steps of 10: 15 lies half way and goes up to 20, 5 is
    // raised to 10, 999 is cut to 200, and text that is no number ends at 10. With steps of 100,
    // 149 is nearer to 100 than to 200. An option without a step keeps any value in its range, so
    // 57 stays 57. A fraction given to an int option is rounded and not cut off, so 7.6 becomes 8.
    const Case cases[] = {
        {"SoliderHP", 15.0f, "SoliderHp", 20},
        {"SoliderHP", 5.0f, "SoliderHp", 10},
        {"SoliderHP", 999.0f, "SoliderHp", 200},
        {"SoliderHP", std::string("nonsense"), "SoliderHp", 10},
        {"CanonHP", 149.0f, "CanonHp", 100},
        {"CanonAttack", int32_t{2000}, "CanonAttack", 1080},
        {"BurningGenerateCost", 3.4f, "BurningGenerateCost", 3},
        {"DelayOffenceEnemySoliders", 0.26f, "EnemySoliderDelayOffenceSec", 0.3f},
        {"DelayOffenceEnemySoliders", -1.0f, "EnemySoliderDelayOffenceSec", 0},
        {"SoliderMaxBattleFieldCount", int32_t{55}, "MaxBattleFieldCount", 60},
        {"SoliderMaxBattleFieldCount", int32_t{200}, "MaxBattleFieldCount", 150},
        {"BurningMaxGenerateCount", int32_t{57}, "BurningMaxGenerateCount", 57},
        {"BurningMaxGenerateCount", int32_t{3}, "BurningMaxGenerateCount", 5},
        {"SoliderDrawCost", 7.6f, "SoliderGenerateCost", 8},
        {"SelectStage", int32_t{0}, "Stage", 1},
        {"SelectStage", int32_t{12}, "Stage", 11},
        {"CreativeStageSelect", int32_t{9}, "CreativeStage", 4},
        // Text far beyond an int saturates before the range is applied.
        {"SoliderMaxBattleFieldCount", std::string("1e30"), "MaxBattleFieldCount", 150},
        {"SoliderDrawCost", std::string("-1e30"), "SoliderGenerateCost", 0},
    };
    for (const Case& c : cases) {
        const DebugOption& option = Option(c.name);
        option.set(c.set);
        // Floats and ints are read back with different getters. Floats get a tolerance because a
        // multiple of 0.1 has no exact binary form. No case expects -1, so a write that went to
        // another key fails.
        if (option.kind == DebugOptionKind::Float)
            EXPECT_NEAR(eng.prefs().GetFloat(c.key, -1), c.stored, 1e-4f) << c.name;
        else
            EXPECT_EQ(eng.prefs().GetInt(c.key, -1), static_cast<int>(c.stored)) << c.name;
    }
    // Switches are stored as 1 and 0.
    Option("EnemyCannonInstallation").set(true);
    EXPECT_EQ(eng.prefs().GetInt("EnemyCannonInstallation", -1), 1);
    EXPECT_TRUE(options.EnemyCannonInstallation());
    // A switch also takes a number, and 0 turns it off.
    Option("EnemyCannonInstallation").set(int32_t{0});
    EXPECT_EQ(eng.prefs().GetInt("EnemyCannonInstallation", -1), 0);
}

TEST_F(DebugOptionsTest, TheLastOfTheStageChoicesDecides) {
    options.SelectStage(4);
    options.CreativeStageSelect(2);
    // Each stage setter also writes this flag, which tells the two choices apart. The numbers
    // themselves stay side by side, so the earlier Stage of 4 is still stored but no longer
    // decides.
    EXPECT_EQ(eng.prefs().GetInt("SelectCreativeStage", -1), 1);
    EXPECT_EQ(eng.prefs().GetInt("Stage", -1), 4);
    EXPECT_EQ(eng.prefs().GetInt("CreativeStage", -1), 2);
    auto* tuning = eng.CreateObject("Tuning")->AddComponent<HC::TuningOptionManager>();
    tuning->Init();
    EXPECT_TRUE(tuning->selectCreativeStage());
    EXPECT_EQ(tuning->creativeStageLevel(), 2);

    // Goes through the option this time instead of the accessor, which shows that the panel's path
    // updates the flag too.
    Option("SelectStage").set(int32_t{6});
    EXPECT_EQ(eng.prefs().GetInt("SelectCreativeStage", -1), 0);
    // Init runs again so that the manager takes up the choice written since the first call.
    tuning->Init();
    EXPECT_FALSE(tuning->selectCreativeStage());
    EXPECT_EQ(tuning->stageNum(), 6);
}

TEST_F(DebugOptionsTest, TuningOverridesReachTheNextLevelsTuning) {
    Option("SoliderHP").set(120.0f);
    Option("SoliderDrawCost").set(int32_t{10});
    Option("SoliderMultipleColumnsGenerate").set(true);
    Option("CanonAttack").set(250.0f);
    // The overrides are written first, because the manager takes them from the preferences in
    // Init.
    auto* tuning = eng.CreateObject("Tuning")->AddComponent<HC::TuningOptionManager>();
    tuning->Init();
    EXPECT_FLOAT_EQ(tuning->soliderHp(), 120);
    // The panel's number is a percentage and the game uses a fraction, so 10 becomes 0.1.
    EXPECT_FLOAT_EQ(tuning->soliderGenerateCost(), 0.1f);
    EXPECT_TRUE(tuning->multipleColumnsSoliderGenerate());
    EXPECT_FLOAT_EQ(tuning->canonAttack(), 250);
}

TEST_F(DebugOptionsTest, ConfigModeSwitchesWhatEveryReadReturns) {
    eng.CreateObject("Services")->AddComponent<ConfigData>();
    // The two stores get different numbers, 40 and 25, so each later read shows which of them
    // answered.
    ConfigData::SetLocalValue(Config::AdInterval, int32_t{40});
    ConfigData::SetRemoteValue(Config::AdInterval, ThirdParty::ConfigValue{int64_t{25}});
    std::vector<std::string> changed;
    auto handle = options.PropertyChanged().AddListener(
        [&](std::string_view name) { changed.emplace_back(name); });
    int own = 0;
    auto ownHandle = options.DebugOptionsPropertyChanged().AddListener(
        [&](DebugOptions* sender, std::string_view) { own += sender == &options; });
    engine::LogCapture log;

    // Choice 0 is Remote, so reads that name no mode now return 25, and the panel's option follows
    // them.
    Option("configMode").set(int32_t{0});
    EXPECT_EQ(options.configMode(), ConfigMode::Remote);
    EXPECT_EQ(ConfigData::GetValue<int>(Config::AdInterval), 25);
    EXPECT_EQ(Option("AdInterval").get(), DebugValue{int32_t{25}});

    // An override written behind the store's back is read again on the switch to Local.
    eng.prefs().SetInt("AdInterval", 45);
    options.configMode(ConfigMode::Local);
    EXPECT_EQ(ConfigData::GetValue<int>(Config::AdInterval), 45);
    EXPECT_EQ(Option("configMode").get(), DebugValue{int32_t{1}});

    const std::vector<std::string> keys = ConfigData::GetConfigKeys();
    // Each switch announces every config key once, in the order of GetConfigKeys, so two switches
    // give the list twice over.
    std::vector<std::string> twice = keys;
    twice.insert(twice.end(), keys.begin(), keys.end());
    EXPECT_EQ(changed, twice);
    // Ten calls over two switches make five for each, as many as the panel has config values
    // besides the mode.
    EXPECT_EQ(own, 10);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "Refresh Option Panel"), 2);
    // The listeners hold references to locals of this test, while the options object is not the
    // test's own, so both must go before the locals do.
    options.PropertyChanged().RemoveListener(handle);
    options.DebugOptionsPropertyChanged().RemoveListener(ownHandle);
}

TEST_F(DebugOptionsTest, ConfigKeysAreWrittenAsLocalOverrides) {
    eng.CreateObject("Services")->AddComponent<ConfigData>();
    // Reads that name no mode follow the current one, so Local is chosen first to make the
    // overrides visible.
    options.configMode(ConfigMode::Local);
    Option("is_gdpr_countries").set(true);
    Option("NotificationTime").set(std::string("21:30"));
    EXPECT_TRUE(ConfigData::GetValue<bool>(Config::is_gdpr_countries));
    // A config override is stored under the key's own name, with a switch as 1 or 0.
    EXPECT_EQ(eng.prefs().GetInt("is_gdpr_countries", -1), 1);
    EXPECT_EQ(ConfigData::GetValue<std::string>(Config::NotificationTime), "21:30");
}

TEST_F(DebugOptionsTest, WithoutServicesTheServiceOptionsAnswerQuietly) {
    // Makes sure that no manager is left over from another test, since the checks below mean
    // something only without one.
    ASSERT_EQ(ThirdParty::ThirdPartyManager::Instance(), nullptr);
    engine::LogCapture log;
    Option("MediationDebugger").invoke();
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "ThirdPartyManager is not found."), 1);
    Option("FetchRemoteData").invoke();
    Option("ToggleBannerAd").set(true);
    // With no manager to take it, the write leaves the banner off, and reading it back gives
    // false.
    EXPECT_FALSE(options.ToggleBannerAd());
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(DebugOptionsTest, CaptureModeIsOnOnlyForAStoredOne) {
    // Only a stored 1 counts as on. 2 and -1 are nonzero but still read as off, so this differs
    // from an ordinary conversion to bool.
    for (auto [stored, on] : {std::pair{1, true}, {2, false}, {0, false}, {-1, false}}) {
        eng.prefs().SetInt("CaptureMode", stored);
        EXPECT_EQ(options.CaptureMode(), on) << stored;
    }
    std::vector<bool> emitted;
    // This event sends nothing on subscribing, so the list holds just the two changes made below.
    // They go through the option, which shows that the panel reaches the same event as the static
    // setter.
    auto watch = DebugCaptureMode::CaptureModeEvent().Subscribe(
        [&](const bool& v) { emitted.push_back(v); });
    Option("CaptureMode").set(true);
    Option("CaptureMode").set(false);
    EXPECT_EQ(emitted, (std::vector<bool>{true, false}));
    EXPECT_EQ(eng.prefs().GetInt("CaptureMode", -1), 0);
}

TEST(DebugOptionsDeleteAllTest, WipesEveryKeyAndRestartsInMain) {
    testsupport::TempAssets assets;
    // The scene has a single object that exists nowhere else, so finding it at the end proves that
    // this scene was loaded.
    assets.Write("Scenes/Main.json", R"({"objects": [{"name": "Fresh"}]})");
    testsupport::TempDir dir;
    const auto file = dir.path() / "prefs.json";
    engine::Engine eng{engine::EngineOptions{.prefsFile = file}};
    auto* services = eng.CreateObject("Services");
    services->AddComponent<ConfigData>();
    // Keeps the config component alive when the restart replaces the scene.
    eng.DontDestroyOnLoad(services);
    DebugOptions& options = DebugOptions::Current();

    // The writes from here on fill the store from several sides: player data, a config override,
    // tuning and capture mode.
    Data::IsSoundOn(false);
    Data::SetValue(DataType::GdprCheckState, int32_t{2});
    ConfigData::SetLocalValue(Config::AdInterval, int32_t{99});
    options.SoliderHP(50);
    options.CreativeStageSelect(3);
    options.CaptureMode(true);
    // Written directly and not through any option, so a wipe that went only through the panel's
    // own keys would leave it behind.
    eng.prefs().SetInt("ClearStageLevel", 7);
    // Puts the values on disk first; otherwise the empty file checked below would prove nothing.
    eng.prefs().Save();

    {
        const DebugOption* reset = options.Find("DeleteAll");
        ASSERT_NE(reset, nullptr);
        reset->invoke();
    }
    EXPECT_TRUE(eng.prefs().values().empty());
    // A second store opened on the same file shows that the wipe reached the disk and not just
    // memory.
    EXPECT_TRUE(engine::Prefs(file).values().empty());
    EXPECT_TRUE(Data::IsSoundOn());
    // ConfigData had 99 as its local value, so 15 shows that it went back to its default together
    // with the preferences.
    EXPECT_EQ(ConfigData::GetValue<int>(Config::AdInterval, ConfigMode::Local), 15);
    // Invoking the option only asks for the restart. The count is taken before the tick, which
    // then performs exactly one load.
    const int loads = eng.sceneLoadCount();
    eng.Tick();
    EXPECT_EQ(eng.sceneLoadCount(), loads + 1);
    EXPECT_EQ(eng.activeSceneName(), "Main");
    EXPECT_NE(eng.Find("Fresh"), nullptr);
}

TEST(DebugOptionsServicesTest, ActionsReachTheServiceObject) {
    testsupport::TempAssets assets;
    // The assets and the data directory are set up before the engine, so the service prefab finds
    // them when it loads.
    servicetest::CopyServiceAssets(assets);
    servicetest::ScopedDataDir dataDir;
    engine::LogCapture log;
    engine::Engine eng{engine::EngineOptions{}};
    eng.Instantiate(*eng.resources().Load("Prefabs/ThirdPartyManager"));
    // The fetch can take several ticks, and the instance can still be null during the first ones,
    // so the condition tests the pointer before using it. The assertion ends the test if the fetch
    // never finishes, because the actions below need a manager.
    ASSERT_TRUE(servicetest::TickUntil(eng, [] {
        return ThirdParty::ThirdPartyManager::Instance() &&
               ThirdParty::ThirdPartyManager::Instance()->IsFetchDone();
    }));
    DebugOptions& options = DebugOptions::Current();
    options.MediationDebugger();
    // The capture began before the engine was built, so one match means a single such line since
    // start-up.
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "house ads: started"), 1);
    options.ToggleBannerAd(true);
    EXPECT_TRUE(options.ToggleBannerAd());
    options.ToggleBannerAd(false);
    // Read from the manager and not through the option, so the change is known to have reached the
    // service.
    EXPECT_FALSE(ThirdParty::ThirdPartyManager::Instance()->IsShowBanner());
}

}  // namespace
}  // namespace HyperCasualTemplate
