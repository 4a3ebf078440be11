// The fetch against a real HTTP server on 127.0.0.1, through the desktop service.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/core/log.h"
#include "services/config/config_data.h"
#include "services/platform/desktop_analytics.h"
#include "services/platform/desktop_remote_config.h"
#include "services/remote_config/remote_config_controller.h"
#include "services/remote_config/remote_config_model.h"
#include "services/remote_config/remote_config_presenter.h"
#include "services/support/local_http_server.h"
#include "services/support/self_signed_certificate.h"
#include "services/support/service_fixture.h"

using namespace ThirdParty;

namespace {

// Runs the remote config components against a real local HTTP server and checks what ends up in
// ConfigData, the model and the log. SetUp registers the server's answers; Start then builds the
// components on a fresh object, injects desktop services, subscribes to the model's events and
// calls Initialize, in that order. The listeners record the event order and a snapshot of the
// store in fixture members, which the tests compare after ticking the engine until the fetch is
// done. Tests that call Start repeatedly destroy the previous object first.
class RemoteConfigFetchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        using servicetest::HttpReply;
        // One valid value of each kind the store accepts here, a string where a boolean belongs
        // and a name it does not know, so a single reply covers both applied and skipped entries.
        server.On("/config.json", [] {
            return HttpReply{200, R"({"AdInterval": 30, "NotificationTime": "21:30",
                                      "is_gdpr_countries": "yes", "Unknown": 1})"};
        });
        // The body is valid JSON, so only the status code can make this fetch fail.
        server.On("/error", [] { return HttpReply{500, "{}"}; });
        // The 1500 ms delay is three times the 0.5 s total timeout set in Start, so the client
        // gives up before the answer comes.
        server.On("/slow", [] { return HttpReply{200, "{}", std::chrono::milliseconds(1500)}; });
        server.On("/notjson", [] { return HttpReply{200, "<html>maintenance</html>"}; });
        // Well-formed JSON with a usable AdInterval, but over 1,048,576 bytes against the 4096
        // allowed. If the size limit were not applied, AdInterval would become 30 and the failure
        // test would notice.
        server.On("/huge", [] {
            return HttpReply{
                200, "{\"AdInterval\": 30, \"pad\": \"" + std::string(1 << 20, 'x') + "\"}"};
        });
    }

    void Start(const std::string& url, const std::string& caFile = "") {
        RemoteConfigSettings settings;
        settings.url = url;
        settings.caFile = caFile;
        settings.connectTimeoutSeconds = 2;
        settings.totalTimeoutSeconds = 0.5f;
        settings.maxResponseBytes = 4096;
        settings.minimumFetchIntervalSeconds = 60;
        auto* obj = eng.CreateObject("Services");
        obj->AddComponent<ConfigData>();
        model = obj->AddComponent<RemoteConfigModel>();
        obj->AddComponent<RemoteConfigPresenter>();
        controller = obj->AddComponent<RemoteConfigController>();
        // The services must be in place before Initialize, which starts the work that uses them.
        // The asset root is passed along because relative file URLs and CA paths are resolved
        // against it.
        controller->UseServices(
            std::make_unique<DesktopRemoteConfig>(settings, assets.root()),
            std::make_unique<DesktopAnalytics>(dataDir.path() / "analytics.jsonl"));
        // Both listeners are attached before Initialize, so an outcome reported during that call
        // is recorded too.
        model->OnLastFetchStatus.AddListener(
            [this](LastFetchStatus) { order.push_back("status"); });
        // The store is sampled inside the callback, not after the wait: values applied only after
        // the flag was raised would show up here as the old ones.
        model->OnIsFetchDone.AddListener([this](bool done) {
            order.push_back("done");
            modeWhenDone = ConfigData::Mode();
            adIntervalWhenDone = ConfigData::GetValue<int>(Config::AdInterval);
            doneOnMainThread = std::this_thread::get_id() == mainThread;
            EXPECT_TRUE(done);
        });
        controller->Initialize();
    }

    // Keeps the engine ticking while the service works, and returns false after TickUntil's
    // default ten seconds, so a fetch that never ends fails the test instead of hanging it.
    bool WaitForDone() {
        return servicetest::TickUntil(eng, [this] { return controller->IsFetchDone(); });
    }

    // Members are built in this order and destroyed in reverse: the asset root and data folder are
    // set before the engine is constructed and stay until it is gone.
    testsupport::TempAssets assets;
    servicetest::ScopedDataDir dataDir;
    engine::Engine eng{engine::EngineOptions{}};
    engine::LogCapture log;
    servicetest::LocalHttpServer server;
    RemoteConfigModel* model = nullptr;
    RemoteConfigController* controller = nullptr;
    std::vector<std::string> order;
    ConfigMode modeWhenDone = ConfigMode::Local;
    // Neither the local 15 nor a served value, so a listener that never ran cannot pass for one
    // that did.
    int adIntervalWhenDone = -1;
    bool doneOnMainThread = false;
    std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(RemoteConfigFetchTest, ASuccessfulFetchAppliesValuesBeforeTheFlagIsSet) {
    Start(server.Url("/config.json"));
    ASSERT_TRUE(WaitForDone());
    EXPECT_EQ(order, (std::vector<std::string>{"status", "done"}));
    EXPECT_EQ(modeWhenDone, ConfigMode::Remote);
    EXPECT_EQ(adIntervalWhenDone, 30);
    EXPECT_TRUE(doneOnMainThread);
    EXPECT_EQ(model->lastFetchStatus(), LastFetchStatus::Success);
    EXPECT_TRUE(model->IsInitialized());
    EXPECT_EQ(ConfigData::GetValue<std::string>(Config::NotificationTime), "21:30");
    // Not defined by the server: the in-app default handed to the service.
    EXPECT_EQ(ConfigData::GetValue<int>(Config::ShowAppReviewMission), 3);
    // A string where a boolean belongs, and an unknown name: both ignored with a warning.
    EXPECT_FALSE(ConfigData::GetValue<bool>(Config::is_gdpr_countries));
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "\"is_gdpr_countries\""), 1);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "\"Unknown\""), 1);
    EXPECT_TRUE(log.Contains("Fetching data..."));
    EXPECT_TRUE(log.Contains("Fetch completed successfully!"));
    EXPECT_TRUE(log.Contains("Remote data loaded and ready (last fetch time "));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

TEST_F(RemoteConfigFetchTest, FailedFetchesStillEndWithTheFlagAndLeaveTheStoreLocal) {
    for (const char* path : {"/error", "/slow", "/notjson", "/huge", "/missing"}) {
        SCOPED_TRACE(path);
        // The error is expected exactly once per path, so the previous path's messages must go
        // first.
        log.Clear();
        order.clear();
        Start(server.Url(path));
        ASSERT_TRUE(WaitForDone());
        EXPECT_EQ(order, (std::vector<std::string>{"status", "done"}));
        EXPECT_EQ(modeWhenDone, ConfigMode::Local);
        EXPECT_EQ(model->lastFetchStatus(), LastFetchStatus::Failure);
        // The local default, as opposed to the 30 that the oversized reply carries.
        EXPECT_EQ(ConfigData::GetValue<int>(Config::AdInterval), 15);
        EXPECT_TRUE(log.Contains("Fetch encountered an error."));
        EXPECT_EQ(log.CountContaining(engine::LogLevel::Error,
                                      "[Quill RemoteConfig]Fetch failed for unknown reason."),
                  1);
        // Removes this round's components before Start creates another object of the same name.
        // The model and controller pointers must not be used again until Start reassigns them.
        eng.Destroy(controller->gameObject());
        eng.Tick();
    }
}

TEST_F(RemoteConfigFetchTest, ASecondFetchTooSoonIsThrottled) {
    Start(server.Url("/config.json"));
    ASSERT_TRUE(WaitForDone());
    order.clear();
    controller->FetchRemoteConfig();
    // Waits for two new events instead of the done flag, which the first fetch has already raised.
    ASSERT_TRUE(servicetest::TickUntil(eng, [this] { return order.size() == 2; }));
    // Still one request: the second fetch, well inside the 60 second minimum interval, is turned
    // down without contacting the server.
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(model->lastFetchStatus(), LastFetchStatus::Failure);
    EXPECT_EQ(
        log.CountContaining(engine::LogLevel::Error, "[Quill RemoteConfig]Fetch throttled until "),
        1);
    // The values of the first fetch stay in force.
    EXPECT_EQ(modeWhenDone, ConfigMode::Remote);
    EXPECT_EQ(ConfigData::GetValue<int>(Config::AdInterval), 30);
}

TEST_F(RemoteConfigFetchTest, AFileUrlRelativeToTheAssetsIsRead) {
    assets.Write("Settings/RemoteConfig.json", R"({"ShowAppReviewMission": 5})");
    Start("file:Settings/RemoteConfig.json");
    ASSERT_TRUE(WaitForDone());
    EXPECT_EQ(modeWhenDone, ConfigMode::Remote);
    EXPECT_EQ(ConfigData::GetValue<int>(Config::ShowAppReviewMission), 5);
}

TEST_F(RemoteConfigFetchTest, WithoutAUrlTheServiceCannotStartAndTheFetchCountsAsDone) {
    Start("");
    ASSERT_TRUE(WaitForDone());
    // No status event comes, because no fetch was begun; the done flag is still raised so that
    // waiting code can go on.
    EXPECT_EQ(order, (std::vector<std::string>{"done"}));
    EXPECT_FALSE(model->IsInitialized());
    EXPECT_EQ(model->status(), DependencyStatus::UnavailableMissing);
    EXPECT_EQ(ConfigData::Mode(), ConfigMode::Local);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error,
                                  "Could not resolve all Quill dependencies: UnavailableMissing"),
              1);
    EXPECT_FALSE(log.Contains("Fetching data..."));
}

TEST_F(RemoteConfigFetchTest, OtherSchemesAreRefused) {
    Start("ftp://127.0.0.1/config.json");
    ASSERT_TRUE(WaitForDone());
    // An unsupported scheme is reported as invalid, whereas an empty URL is reported as missing.
    EXPECT_EQ(model->status(), DependencyStatus::UnavailableInvalid);
    EXPECT_EQ(server.requests(), 0);
}

// The same service against an https server whose certificate no system authority signed: the
// settings' CA file decides whether it is trusted (a relative path is read from the assets).
TEST_F(RemoteConfigFetchTest, HttpsIsTrustedOnlyThroughTheSettingsCaFile) {
    servicetest::TlsIdentity identity = servicetest::MakeSelfSignedIdentity(assets.root());
    servicetest::LocalHttpServer tls(identity);
    tls.On("/config.json", [] { return servicetest::HttpReply{200, R"({"AdInterval": 45})"}; });
    const std::string relative =
        std::filesystem::relative(identity.certificate, assets.root()).string();
    struct Case {
        const char* name;
        std::string caFile;
        ConfigMode mode;
        int adInterval;
    };
    for (const Case& c :
         {Case{"system authorities", "", ConfigMode::Local, 15},
          Case{"absolute CA file", identity.certificate.string(), ConfigMode::Remote, 45},
          Case{"CA file in the assets", relative, ConfigMode::Remote, 45}}) {
        SCOPED_TRACE(c.name);
        // Each round gets a new service, so the 60 second interval does not hold back the third
        // case after the second has succeeded.
        Start(tls.Url("/config.json"), c.caFile);
        ASSERT_TRUE(WaitForDone());
        EXPECT_EQ(modeWhenDone, c.mode);
        EXPECT_EQ(ConfigData::GetValue<int>(Config::AdInterval), c.adInterval);
        eng.Destroy(controller->gameObject());
        eng.Tick();
    }
    // The refused handshake never got as far as a request.
    EXPECT_EQ(tls.requests(), 2);
}

}  // namespace
