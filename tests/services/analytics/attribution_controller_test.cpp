/*
 * Checks how the attribution and social controllers start their services and how session data is
 * kept in the preferences. The attribution controller is built from a prefab naming two settings
 * files, gets a recording service before Initialize, and the key passed to Connect shows which
 * file was chosen. The session count and expiry are read back both through the controller and from
 * the stored preferences. The expiry is stored as US date text, so the formatter and parser are
 * checked here too. A social service that fails to start completes the set.
 */
#include "services/analytics/attribution_controller.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "services/analytics/social_sdk_controller.h"
#include "services/platform/us_date_time.h"
#include "support/temp_assets.h"

using namespace ThirdParty;

namespace {

// Writes the keys into a list owned by the test, because the recorder itself is handed over to the
// controller.
class Recorder : public IAttributionSdk {
  public:
    explicit Recorder(std::vector<std::string>& keys) : _keys(keys) {}
    void Connect(const std::string& apiKey) override { _keys.push_back(apiKey); }

  private:
    std::vector<std::string>& _keys;
};

class AttributionTest : public ::testing::Test {
  protected:
    // The settings files must be written before the component initialises, since the prefab refers
    // to them by path.
    AttributionController* Create() {
        assets.Write("Settings/Dev.json", R"({"apiKey": "dev-key"})");
        assets.Write("Settings/Prod.json", R"({"apiKey": "prod-key"})");
        assets.Write("Resources/Prefabs/A.json", R"({"name": "A", "components": [
            {"type": "AttributionController", "settings": {
              "devConfig": "Settings/Dev.json", "prodConfig": "Settings/Prod.json"}}]})");
        return eng.Instantiate(*eng.resources().Load("Prefabs/A"))
            ->GetComponent<AttributionController>();
    }
    testsupport::TempAssets assets;
    engine::Engine eng{engine::EngineOptions{}};
};

TEST_F(AttributionTest, TheBuildKindChoosesTheKey) {
    for (bool development : {true, false}) {
        // The build kind is set before the controller is created and initialised, so both steps
        // see it.
        eng.application().isDebugBuild(development);
        AttributionController* a = Create();
        std::vector<std::string> keys;
        a->UseSdk(std::make_unique<Recorder>(keys));
        a->Initialize();
        EXPECT_EQ(keys, std::vector<std::string>{development ? "dev-key" : "prod-key"});
    }
}

// An unset count reads as 1, and 63 is the highest value accepted: setting 64 leaves 63 in place.
TEST_F(AttributionTest, SessionCountStopsBelowSixtyFour) {
    AttributionController* a = Create();
    EXPECT_EQ(a->sessionCount(), 1);
    a->sessionCount(63);
    EXPECT_EQ(a->sessionCount(), 63);
    a->sessionCount(64);
    EXPECT_EQ(a->sessionCount(), 63);
    EXPECT_EQ(eng.prefs().GetInt("MarloSessionCount"), 63);
}

TEST_F(AttributionTest, SessionExpiryIsStoredOnceAsUsDateText) {
    AttributionController* a = Create();
    auto before = std::chrono::system_clock::now();
    auto expiry = a->sessionExpireDateTime();
    std::string stored = eng.prefs().GetString("MarloSessionExpireDatetime");
    // The text holds whole seconds, so this equality requires the returned expiry to have no
    // fraction of a second either.
    EXPECT_EQ(ParseUsDateTime(stored), expiry);
    // The session lasts 86400 seconds, one day; the 5 seconds allow for the dropped fraction and
    // the running time.
    EXPECT_NEAR(std::chrono::duration<double>(expiry - before).count(), 86400, 5);
    EXPECT_EQ(a->sessionExpireDateTime(), expiry);  // read back, not computed again
    // Unreadable text must not block the session: a warning is logged and a fresh, readable date
    // takes its place.
    eng.prefs().SetString("MarloSessionExpireDatetime", "garbage");
    engine::LogCapture log;
    a->sessionExpireDateTime();
    EXPECT_TRUE(log.Contains("unreadable MarloSessionExpireDatetime"));
    EXPECT_TRUE(ParseUsDateTime(eng.prefs().GetString("MarloSessionExpireDatetime")).has_value());
}

TEST(UsDateTimeTest, FormatsMonthDayYearWithAmOrPm) {
    std::tm t{};
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 2 mean March 2024.
    t.tm_year = 124;
    t.tm_mon = 2;
    t.tm_mday = 4;
    t.tm_hour = 17;
    t.tm_min = 7;
    t.tm_sec = 9;
    // A negative value lets mktime work out whether daylight saving applies.
    t.tm_isdst = -1;
    auto time = std::chrono::system_clock::from_time_t(std::mktime(&t));
    EXPECT_EQ(FormatUsDateTime(time), "3/4/2024 5:07:09 PM");
    // Hour 0 is written as 12 AM, while 17 above became 5 PM.
    t.tm_hour = 0;
    auto midnight = std::chrono::system_clock::from_time_t(std::mktime(&t));
    EXPECT_EQ(FormatUsDateTime(midnight), "3/4/2024 12:07:09 AM");
    EXPECT_EQ(ParseUsDateTime("3/4/2024 12:07:09 AM"), midnight);
    // Another date layout gives no value instead of a guess.
    EXPECT_FALSE(ParseUsDateTime("2024-03-04 17:07:09").has_value());
}

// Reports completion from within Init while IsInitialized stays false, so a controller that
// trusted the callback alone would activate the app.
class FailingSocial : public ISocialSdk {
  public:
    bool IsInitialized() const override { return false; }
    void Init(std::function<void()> done, std::function<void(bool)> hide) override {
        hide(false);
        done();
    }
    void ActivateApp() override { ++activations; }
    int activations = 0;
};

TEST(SocialSdkControllerTest, AFailedStartOnlyLogs) {
    testsupport::TempAssets assets;
    engine::Engine eng{engine::EngineOptions{}};
    engine::LogCapture log;
    auto* social = eng.CreateObject("S")->AddComponent<SocialSdkController>();
    auto sdk = std::make_unique<FailingSocial>();
    // Kept so the count can be read after ownership has moved to the controller.
    FailingSocial* raw = sdk.get();
    social->UseSdk(std::move(sdk));
    social->Initialize();
    EXPECT_EQ(raw->activations, 0);
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "Failed to Initialize the Sorrel SDK"),
              1);
    EXPECT_TRUE(log.Contains("False"));
}

}  // namespace
