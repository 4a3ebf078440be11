/*
 * Exercises the configuration store through its static calls: built-in defaults, local overrides
 * kept in the engine's preferences, remote values, and the mode that chooses between them. The
 * fixture builds a new engine for each test, and a store exists only after CreateStore, so each
 * test decides whether its reads find one. Preferences written before CreateStore are seen by the
 * new store. A later direct write is followed by ReloadLocalValues, while SetLocalValue saves the
 * value and tells subscribers by itself.
 */
#include "services/config/config_data.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "support/temp_assets.h"

using namespace ThirdParty;

namespace {

class ConfigDataTest : public ::testing::Test {
  protected:
    // No Tick runs here, so the tests rely on the store being usable as soon as AddComponent
    // returns.
    ConfigData* CreateStore() {
        auto* obj = eng.CreateObject("Services");
        return obj->AddComponent<ConfigData>();
    }
    // Members are destroyed in reverse order: the log capture ends first, then the engine, and the
    // temporary assets outlive both.
    testsupport::TempAssets assets;
    engine::Engine eng{engine::EngineOptions{}};
    engine::LogCapture log;
};

TEST_F(ConfigDataTest, ReadsBeforeTheStoreExistsReturnDefaultsWithAWarning) {
    ASSERT_EQ(ConfigData::Instance(), nullptr);
    EXPECT_EQ(ConfigData::GetValue<int>(Config::AdInterval), 15);
    EXPECT_EQ(ConfigData::GetValue<std::string>(Config::NotificationTime), "19:00");
    EXPECT_FALSE(ConfigData::GetValue<bool>(Config::EnableProdDebug));
    // Three reads give three warnings, so the warning is repeated and not held back after the
    // first.
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "Config Data not initialized."), 3);
}

TEST_F(ConfigDataTest, SettingTheModeWithoutAStoreChangesNothing) {
    int emitted = 0;
    // The stream is static, so subscribing works before any store exists. The mode set below is
    // dropped, and the counter stays at 0.
    auto sub = ConfigData::ChangeConfigMode().Subscribe([&](const ConfigMode&) { ++emitted; });
    ConfigData::Mode(ConfigMode::Remote);
    EXPECT_EQ(ConfigData::Mode(), ConfigMode::Local);
    EXPECT_EQ(emitted, 0);
}

TEST_F(ConfigDataTest, LocalOverridesAreReadInLocalMode) {
    // Overrides are kept under the key's own name. They are written before the store exists, so
    // creating it has to pick them up.
    eng.prefs().SetInt("AdInterval", 30);
    eng.prefs().SetInt("is_gdpr_countries", 2);  // any nonzero integer is true
    eng.prefs().SetString("NotificationTime", "08:15");
    CreateStore();
    EXPECT_EQ(ConfigData::Mode(), ConfigMode::Local);
    EXPECT_EQ(ConfigData::GetValue<int>(Config::AdInterval), 30);
    EXPECT_TRUE(ConfigData::GetValue<bool>(Config::is_gdpr_countries));
    EXPECT_EQ(ConfigData::GetValue<std::string>(Config::NotificationTime), "08:15");
    EXPECT_EQ(ConfigData::GetValue<int>(Config::ShowAppReviewMission), 3);  // no override
    EXPECT_TRUE(log.Contains("AdInterval = 30"));
    EXPECT_TRUE(log.Contains("is_gdpr_countries = True"));
    // No warning means the store itself answered, even for the key without an override, and not
    // the fallback used when there is no store.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

TEST_F(ConfigDataTest, EntriesCarryNamesAndDisplayNames) {
    ConfigData* store = CreateStore();
    ASSERT_EQ(store->store().size(), 5u);
    for (const auto& [key, data] : store->store()) {
        EXPECT_EQ(data.name, ConfigName(key));
        EXPECT_EQ(data.config, key);
        // Only is_gdpr_countries has a display name of its own; the other four keys show their
        // plain name in its place.
        EXPECT_EQ(data.displayName, key == Config::is_gdpr_countries ? "GDPR" : data.name);
        EXPECT_TRUE(IsNone(data.remoteValue));
    }
}

TEST_F(ConfigDataTest, GetDefaultsYieldsExactlyFivePairsInDeclarationOrder) {
    // No store is created in this test: the defaults and the key list have to come from the
    // declarations alone.
    ConfigDefaults defaults = ConfigData::GetDefaults();
    ConfigDefaults expected = {{"AdInterval", int32_t{15}},
                               {"ShowAppReviewMission", int32_t{3}},
                               {"NotificationTime", std::string("19:00")},
                               {"is_gdpr_countries", false},
                               {"EnableProdDebug", false}};
    EXPECT_EQ(defaults, expected);
    EXPECT_EQ(ConfigData::GetConfigKeys(),
              (std::vector<std::string>{"AdInterval", "ShowAppReviewMission", "NotificationTime",
                                        "is_gdpr_countries", "EnableProdDebug"}));
}

TEST_F(ConfigDataTest, RemoteValuesAreReadInRemoteModeAndFallBackToTheDefault) {
    CreateStore();
    eng.prefs().SetInt("AdInterval", 30);
    // The store was already there when the preference was written, so the local values are read
    // again. The Local read at the end of the test then finds 30.
    ConfigData::ReloadLocalValues();
    // Before any remote value the debug panel may still pick Remote: defaults answer.
    EXPECT_EQ(ConfigData::GetValue<int>(Config::AdInterval, ConfigMode::Remote), 15);
    ConfigData::SetRemoteValue(Config::AdInterval, ConfigValue{int64_t{45}});
    ConfigData::SetRemoteValue(Config::is_gdpr_countries, ConfigValue{true});
    std::vector<ConfigMode> modes;
    auto sub =
        ConfigData::ChangeConfigMode().Subscribe([&](const ConfigMode& m) { modes.push_back(m); });
    // The subscription starts after the remote values are set, and this one change must produce
    // exactly one event.
    ConfigData::Mode(ConfigMode::Remote);
    EXPECT_EQ(modes, std::vector<ConfigMode>{ConfigMode::Remote});
    EXPECT_EQ(ConfigData::GetValue<int>(Config::AdInterval), 45);
    EXPECT_TRUE(ConfigData::GetValue<bool>(Config::is_gdpr_countries));
    // A mode passed to GetValue counts for that read only: the store is in Remote mode, yet the
    // local 30 comes back.
    EXPECT_EQ(ConfigData::GetValue<int>(Config::AdInterval, ConfigMode::Local), 30);
}

TEST_F(ConfigDataTest, SetLocalValueStoresSavesAndAnnouncesTheKey) {
    CreateStore();
    std::vector<Config> updated;
    auto sub = ConfigData::UpdateConfig().Subscribe([&](const Config& c) { updated.push_back(c); });
    ConfigData::SetLocalValue(Config::EnableProdDebug, true);
    ConfigData::SetLocalValue(Config::AdInterval, int32_t{20});
    ConfigData::SetLocalValue(Config::NotificationTime, std::string("07:05"));
    // A bool is saved as the integer 1. The fallback of -1 would show that nothing had been saved.
    EXPECT_EQ(eng.prefs().GetInt("EnableProdDebug", -1), 1);
    EXPECT_EQ(eng.prefs().GetInt("AdInterval", -1), 20);
    EXPECT_EQ(eng.prefs().GetString("NotificationTime"), "07:05");
    EXPECT_EQ(updated, (std::vector<Config>{Config::EnableProdDebug, Config::AdInterval,
                                            Config::NotificationTime}));
    EXPECT_TRUE(ConfigData::GetValue<bool>(Config::EnableProdDebug));
    EXPECT_EQ(ConfigData::GetValue<int>(Config::AdInterval), 20);
}

TEST_F(ConfigDataTest, ASecondStoreDoesNotTakeTheFirstOnesPlace) {
    // The first store holds the static instance. Destroying the second must leave it alone, and
    // only the end of the first sets it back to null.
    ConfigData* first = CreateStore();
    ConfigData* second = CreateStore();
    EXPECT_EQ(ConfigData::Instance(), first);
    eng.Destroy(second->gameObject());
    // The instance is checked after a Tick, which gives the engine a frame to finish the Destroy.
    eng.Tick();
    EXPECT_EQ(ConfigData::Instance(), first);
    eng.Destroy(first->gameObject());
    eng.Tick();
    EXPECT_EQ(ConfigData::Instance(), nullptr);
}

TEST_F(ConfigDataTest, RemoteValuesAreConvertedToTheKeysKind) {
    CreateStore();
    // (1LL << 32) + 7 is 4294967303; its low 32 bits are 7, which is what an int key reads back.
    ConfigData::SetRemoteValue(Config::AdInterval, ConfigValue{int64_t{(1LL << 32) + 7}});
    ConfigData::SetRemoteValue(Config::NotificationTime, ConfigValue{std::string("21:30")});
    // A remote text is accepted for a bool key: "true" reads as true, although its case differs
    // from the "True" that ToText writes.
    ConfigData::SetRemoteValue(Config::EnableProdDebug, ConfigValue{std::string("true")});
    ConfigData::Mode(ConfigMode::Remote);
    EXPECT_EQ(ConfigData::GetValue<int>(Config::AdInterval), 7);  // cut to 32 bits
    EXPECT_EQ(ConfigData::GetValue<std::string>(Config::NotificationTime), "21:30");
    EXPECT_TRUE(ConfigData::GetValue<bool>(Config::EnableProdDebug));
}

}  // namespace
