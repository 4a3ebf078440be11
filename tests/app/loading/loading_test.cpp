// The loading scene as shipped, with the real service object, against a configuration server
// on 127.0.0.1: it waits for the first fetch while the device is online, however that fetch
// ends, at most for the frames of the fetch's time limit, and goes on at once while offline.
#include "app/loading/loading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "services/config/config_data.h"
#include "services/manager/third_party_manager.h"
#include "services/support/local_http_server.h"
#include "services/support/real_service_assets.h"
#include "services/support/service_fixture.h"

using namespace ThirdParty;
using servicetest::HttpReply;

namespace {

class LoadingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        servicetest::CopyServiceAssets(assets);
        std::ifstream scene(std::filesystem::path(INKFRONT_ASSET_DIR) / "Scenes" / "Loading.json");
        assets.Write("Scenes/Loading.json", std::string(std::istreambuf_iterator<char>(scene), {}));
        assets.Write("Scenes/Main.json", R"({"objects": []})");
        server.On("/config.json", [this] { return HttpReply{200, kConfig, answerDelay}; });
    }

    /// Points the service settings at the test server and opens the loading scene.
    void Boot(engine::NetworkReachability network, float timeoutSeconds = kTimeoutSeconds) {
        const auto file = assets.root() / "Settings" / "Services.json";
        nlohmann::json settings = nlohmann::json::parse(std::ifstream(file));
        settings["remoteConfig"]["url"] = server.Url("/config.json");
        settings["remoteConfig"]["totalTimeoutSeconds"] = timeoutSeconds;
        std::ofstream(file) << settings.dump(2);
        eng.application().SetReachability(network);
        eng.LoadSceneImmediately("Loading");
    }
    /// Ticks until the manager is there: the frame of the network check.
    void TickToTheNetworkCheck() {
        ASSERT_TRUE(servicetest::TickUntil(eng, [] { return ThirdPartyManager::Instance(); }));
    }
    bool WaitForMain() {
        return servicetest::TickUntil(eng, [this] { return eng.activeSceneName() == "Main"; });
    }
    /// Ticks `frames` frames and tells whether the loading scene was still shown after each.
    bool StaysLoading(int frames) {
        for (int i = 0; i < frames; ++i) {
            eng.Tick();
            if (eng.activeSceneName() != "Loading") return false;
        }
        return true;
    }

    static constexpr const char* kConfig = R"({"AdInterval": 30})";
    static constexpr float kTimeoutSeconds = 0.5f;
    testsupport::TempAssets assets;
    servicetest::ScopedDataDir dataDir;
    engine::LogCapture log;
    servicetest::LocalHttpServer server;
    std::chrono::milliseconds answerDelay{300};
    engine::Engine eng{engine::EngineOptions{}};
};

TEST_F(LoadingTest, OnlineTheGameStartsWithTheFetchedConfiguration) {
    Boot(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    TickToTheNetworkCheck();
    EXPECT_TRUE(StaysLoading(3));
    ASSERT_TRUE(WaitForMain());
    EXPECT_EQ(ConfigData::Mode(), ConfigMode::Remote);
    EXPECT_EQ(ConfigData::GetValue<int>(Config::AdInterval), 30);
    EXPECT_EQ(server.requests(), 1);
}

TEST_F(LoadingTest, AServerThatNeverAnswersEndsTheWaitAtTheFetchTimeout) {
    answerDelay = std::chrono::minutes(1);
    Boot(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    TickToTheNetworkCheck();
    const auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(StaysLoading(3));
    ASSERT_TRUE(WaitForMain());
    // The fetch gave up at its timeout (the answer would have come a minute later).
    EXPECT_GE(std::chrono::steady_clock::now() - start,
              std::chrono::milliseconds(static_cast<int>(kTimeoutSeconds * 1000) - 50));
    EXPECT_EQ(ConfigData::Mode(), ConfigMode::Local);
    EXPECT_EQ(ConfigData::GetValue<int>(Config::AdInterval), 15);
    EXPECT_TRUE(log.Contains("Fetch encountered an error."));
}

// Frames that are not paced in real time (a scripted window run, the headless runner) end the
// wait after the same frames whatever the server does: the boot never outlasts its frame budget
// because a server is slow.
TEST_F(LoadingTest, AnUnpacedRunEndsTheWaitAfterTheFramesOfTheFetchLimit) {
    answerDelay = std::chrono::minutes(1);
    Boot(engine::NetworkReachability::ReachableViaLocalAreaNetwork, 60);
    TickToTheNetworkCheck();
    // The check ran in the frame that found the manager, or runs in the next one.
    const int limit = HyperCasualTemplate::Loading::kMaxFetchWaitFrames;
    EXPECT_TRUE(StaysLoading(limit - 2));
    EXPECT_FALSE(StaysLoading(2));
    EXPECT_EQ(eng.activeSceneName(), "Main");
    EXPECT_EQ(ConfigData::Mode(), ConfigMode::Local);
}

TEST_F(LoadingTest, TheNetworkDroppingAfterTheCheckStillWaitsForTheFetch) {
    Boot(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    TickToTheNetworkCheck();
    eng.application().SetReachability(engine::NetworkReachability::NotReachable);
    EXPECT_TRUE(StaysLoading(3));
    ASSERT_TRUE(WaitForMain());
    EXPECT_EQ(ConfigData::Mode(), ConfigMode::Remote);
    EXPECT_EQ(ConfigData::GetValue<int>(Config::AdInterval), 30);
}

TEST_F(LoadingTest, OfflineTheGameStartsAtOnceWithTheLocalValues) {
    Boot(engine::NetworkReachability::NotReachable);
    TickToTheNetworkCheck();
    // The load happens at the end of the frame that found the manager.
    EXPECT_EQ(eng.activeSceneName(), "Main");
    EXPECT_EQ(ConfigData::Mode(), ConfigMode::Local);
    EXPECT_EQ(ConfigData::GetValue<int>(Config::AdInterval), 15);
}

}  // namespace
