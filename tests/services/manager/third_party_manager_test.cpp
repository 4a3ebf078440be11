// The real service object template in scenes of the test's own.
#include "services/manager/third_party_manager.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log.h"
#include "services/config/config_data.h"
#include "services/manager/check_thrid_party.h"
#include "services/support/real_service_assets.h"
#include "services/support/service_fixture.h"

using namespace ThirdParty;

namespace {

// An object whose only component refers to the manager's template. The Boot scene holds nothing
// else, so a manager found there was brought in by this guard.
constexpr const char* kGuard = R"({"name": "Guard", "components": [{"type": "CheckThridParty",
    "settings": {"manager": {"template": "Prefabs/ThirdPartyManager"}}}]})";

// Boot holds a guard alone, while Main holds a manager of its own plus a guard, so loading Main
// after Boot offers a second manager.
class ThirdPartyManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        servicetest::CopyServiceAssets(assets);
        assets.Write("Scenes/Boot.json", std::string(R"({"objects": [)") + kGuard + "]}");
        assets.Write("Scenes/Main.json", std::string(R"({"objects": [
            {"template": "Prefabs/ThirdPartyManager"}, )") +
                                             kGuard + "]}");
    }
    // Instance() is tested first because it is null until a manager exists. Gives up with false
    // after TickUntil's default ten seconds.
    bool WaitForFetch() {
        return servicetest::TickUntil(eng, [] {
            return ThirdPartyManager::Instance() && ThirdPartyManager::Instance()->IsFetchDone();
        });
    }
    // The reminder lines logged so far, oldest first; only lines that begin with the prefix count.
    std::vector<std::string> Reminders() const {
        std::vector<std::string> out;
        for (auto& line : log.texts(engine::LogLevel::Debug))
            if (line.rfind("push notification: ", 0) == 0) out.push_back(line);
        return out;
    }

    testsupport::TempAssets assets;
    // Declared before the engine, so the data folder variable is set before the engine is built
    // and put back only after it is destroyed.
    servicetest::ScopedDataDir dataDir;
    engine::LogCapture log;
    engine::Engine eng{engine::EngineOptions{}};
};

TEST_F(ThirdPartyManagerTest, TheServiceObjectStaysSingleAcrossSceneLoads) {
    eng.LoadSceneImmediately("Boot");
    eng.Tick();
    ThirdPartyManager* manager = ThirdPartyManager::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(WaitForFetch());
    EXPECT_EQ(ConfigData::Mode(), ConfigMode::Remote);  // the local file of the settings
    ConfigData* store = ConfigData::Instance();

    // Loading Main twice also covers a switch from Main to itself, with a newcomer each time.
    for (int load = 0; load < 2; ++load) {
        eng.LoadScene("Main");
        eng.Tick();
        eng.Tick();
        EXPECT_EQ(eng.activeSceneName(), "Main");
        EXPECT_EQ(ThirdPartyManager::Instance(), manager);
        EXPECT_EQ(ConfigData::Instance(), store);
        // The pointer checks alone would pass with a duplicate lying idle in the scene; the count
        // shows that it is gone.
        EXPECT_EQ(eng.FindObjectsOfType<ThirdPartyManager>().size(), 1u);
        EXPECT_TRUE(manager->gameObject()->persistent());
    }
    // The newcomers started nothing: one social start, one fetch.
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Debug, "social: initialised"), 1);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Info, "Fetching data..."), 1);
    // The record lies in the temporary data folder, so it holds this test's calls only.
    std::ifstream record(dataDir.path() / "analytics.jsonl");
    std::string all((std::istreambuf_iterator<char>(record)), {});
    EXPECT_NE(all.find(R"("call":"activate_app")"), std::string::npos);
    EXPECT_NE(all.find(R"("sdk":"attribution")"), std::string::npos);
}

TEST_F(ThirdPartyManagerTest, WithRemoteConfigurationOffTheFetchIsDoneAtStartAndTheStoreLocal) {
    // The switch is edited in the template file, so it must be set before the scene load that
    // reads it.
    servicetest::SetManagerSwitch(assets, "isRemoteConfig", false);
    eng.LoadSceneImmediately("Boot");
    eng.Tick();
    ASSERT_NE(ThirdPartyManager::Instance(), nullptr);
    EXPECT_TRUE(ThirdPartyManager::Instance()->IsFetchDone());
    // Runs on past the start, so that a fetch begun late would still show in the log.
    eng.Run(5);
    EXPECT_EQ(ConfigData::Mode(), ConfigMode::Local);
    EXPECT_FALSE(log.Contains("Fetching data..."));
}

TEST_F(ThirdPartyManagerTest, TheGuardReschedulesWhenTheFetchedTimeDiffers) {
    // Replaces the copied settings before the load, so the fetch yields a time other than the
    // 19:00 scheduled first.
    assets.Write("Settings/RemoteConfig.json", R"({"NotificationTime": "21:30"})");
    eng.LoadSceneImmediately("Boot");
    eng.Tick();
    ASSERT_EQ(Reminders().size(), 1u);
    EXPECT_NE(Reminders()[0].find("time = 19:00"), std::string::npos);
    ASSERT_TRUE(WaitForFetch());
    // One more frame lets the guard see the fetched time and schedule again.
    eng.Tick();
    ASSERT_EQ(Reminders().size(), 2u);
    EXPECT_NE(Reminders()[1].find("time = 21:30"), std::string::npos);
    // The count must stay at 2: once the times agree, further frames schedule nothing.
    eng.Run(10);
    EXPECT_EQ(Reminders().size(), 2u);
    EXPECT_EQ(eng.FindObjectOfType<CheckThridParty>()->currentNotificationTime(), "21:30");
    nlohmann::json schedule =
        nlohmann::json::parse(std::ifstream(dataDir.path() / "notifications.json"));
    EXPECT_EQ(schedule["daily"]["time"], "21:30");
}

TEST_F(ThirdPartyManagerTest, ASceneWithoutAGuardOrServicesStillReadsDefaults) {
    assets.Write("Scenes/Empty.json", R"({"objects": [{"name": "Nothing"}]})");
    eng.LoadSceneImmediately("Empty");
    eng.Tick();
    EXPECT_EQ(ThirdPartyManager::Instance(), nullptr);
    // With no manager in the scene the read still works and gives the default, 15.
    EXPECT_EQ(ConfigData::GetValue<int>(Config::AdInterval), 15);
}

}  // namespace
