/*
 * Drives the SendEvent functions on a running engine and checks what comes out: the event handed
 * to the analytics interface, the Info log line and the play-count JSON in the preferences. The
 * fixture builds a service object from a template it writes itself and swaps in an analytics
 * double that appends to a vector the tests read. Events pass only once ThirdPartyManager reports
 * its fetch done, which takes one Tick here, so a test that expects events ticks first. The last
 * test runs without a service object and expects the same debug line as a send made too early.
 */
#include "services/analytics/send_event.h"

#include <gtest/gtest.h>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "services/analytics/play_data.h"
#include "services/manager/third_party_manager.h"
#include "services/remote_config/remote_config_controller.h"
#include "services/support/service_fixture.h"

using namespace ThirdParty;

namespace {

struct RecordedEvent {
    std::string name;
    std::vector<AnalyticsParameter> parameters;
};

class RecordingAnalytics : public IAnalytics {
  public:
    explicit RecordingAnalytics(std::vector<RecordedEvent>& out) : _out(out) {}
    void SetAnalyticsCollectionEnabled(bool) override {}
    void SetSessionTimeoutDuration(std::chrono::seconds) override {}
    void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& p) override {
        // The name arrives as a view and the parameters by reference, so both are copied to stay
        // readable after the call returns.
        _out.push_back({std::string(name), p});
    }

  private:
    // A reference to the fixture's vector: the recorder itself is moved into the controller, and
    // the tests still need to see what it got.
    std::vector<RecordedEvent>& _out;
};

/// A service object with remote configuration switched off: the fetch counts as done at start.
class SendEventTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The template has to be on disk before Load, which names it without the Resources folder
        // and the extension.
        assets.Write("Resources/Prefabs/Services.json", R"({
          "name": "Services",
          "components": [
            {"type": "ConfigData"},
            {"type": "RemoteConfigModel"},
            {"type": "RemoteConfigPresenter"},
            {"type": "RemoteConfigController"},
            {"type": "ThirdPartyManager", "settings": {
              "remoteConfig": {"ref": ".", "component": "RemoteConfigController"},
              "isAds": false, "isSocial": false, "isAttribution": false,
              "isRemoteConfig": false}}
          ]})");
        auto* services = eng.Instantiate(*eng.resources().Load("Prefabs/Services"));
        services->GetComponent<RemoteConfigController>()->UseServices(
            nullptr, std::make_unique<RecordingAnalytics>(events));
    }
    // Newest Info line, or an empty string when there is none, so a missing line fails the
    // comparison instead of calling back() on an empty vector.
    std::string LastLogLine() const {
        auto lines = log.texts(engine::LogLevel::Info);
        return lines.empty() ? "" : lines.back();
    }

    testsupport::TempAssets assets;
    engine::Engine eng{engine::EngineOptions{}};
    engine::LogCapture log;
    std::vector<RecordedEvent> events;
};

TEST_F(SendEventTest, EventsBeforeTheFetchEndsAreDropped) {
    SendEvent::SendDadPlayInterstitial("retry_play");  // before the first frame: not done yet
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Debug, "Not complate initialize quill."), 1);
    eng.Tick();
    ASSERT_TRUE(ThirdPartyManager::Instance()->IsFetchDone());
    SendEvent::SendDadPlayInterstitial("retry_play");
    // One event, not two: the early send was dropped, not queued until the fetch ended.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "dad_play_interstitial");
    EXPECT_EQ(LastLogLine(), "Logging event - dad_play_interstitial: ad_type = retry_play");
}

TEST_F(SendEventTest, PlayCountsFollowStartsAndEnds) {
    eng.Tick();
    // A start stores a row for the level with count 0 and reports that count; it adds nothing.
    SendEvent::SendLevelStart(3);
    EXPECT_EQ(LastLogLine(),
              "Logging event - level_start: level_name = 3, level_number = 3, play_count = 0");
    EXPECT_EQ(eng.prefs().GetString(kPlayDataKey), R"({"details":[{"Level":3,"PlayCount":0}]})");
    // The end adds one before it reports, so the first end of level 3 says 1 and the second says
    // 2.
    SendEvent::SendLevelEnd(3, false);
    EXPECT_EQ(LastLogLine(),
              "Logging event - level_end: level_name = 3, level_number = 3, "
              "play_count = 1, is_clear = False");
    SendEvent::SendLevelStart(3);
    EXPECT_EQ(LastLogLine(),
              "Logging event - level_start: level_name = 3, level_number = 3, play_count = 1");
    SendEvent::SendLevelEnd(3, true);
    EXPECT_EQ(LastLogLine(),
              "Logging event - level_end: level_name = 3, level_number = 3, "
              "play_count = 2, is_clear = True");
    // Still a single row for level 3: the second round updated it in place.
    EXPECT_EQ(eng.prefs().GetString(kPlayDataKey), R"({"details":[{"Level":3,"PlayCount":2}]})");
}

TEST_F(SendEventTest, ParametersReachTheServiceTyped) {
    eng.Tick();
    SendEvent::SendLevelStart(1, "table-7");
    SendEvent::SendLevelEnd(1, true);
    ASSERT_EQ(events.size(), 2u);
    const auto& start = events[0].parameters;
    ASSERT_EQ(start.size(), 4u);
    EXPECT_EQ(start[0].name, "level_name");
    EXPECT_EQ(std::get<std::string>(start[0].value), "1");
    // std::get throws when the variant holds another type, so these lines check the type as well
    // as the value.
    EXPECT_EQ(std::get<int64_t>(start[1].value), 1);
    EXPECT_EQ(std::get<int64_t>(start[2].value), 0);
    EXPECT_EQ(start[3].name, "level_table_id");
    EXPECT_EQ(std::get<std::string>(start[3].value), "table-7");
    const auto& end = events[1].parameters;
    ASSERT_EQ(end.size(), 4u);  // no table id given: none sent
    EXPECT_EQ(end[2].name, "play_count");
    EXPECT_EQ(std::get<int64_t>(end[2].value), 1);
    EXPECT_EQ(end[3].name, "is_clear");
    EXPECT_EQ(std::get<int64_t>(end[3].value), 1);  // a boolean goes as 1 or 0

    // A float must arrive as a double, and 0.5 converts exactly, so plain equality works. 1 << 40
    // does not fit in 32 bits and would change if it were narrowed on the way.
    SendEvent::Send("custom", {{"ratio", 0.5f}, {"big", int64_t{1} << 40}});
    EXPECT_EQ(std::get<double>(events.back().parameters[0].value), 0.5);
    EXPECT_EQ(std::get<int64_t>(events.back().parameters[1].value), int64_t{1} << 40);
}

TEST_F(SendEventTest, AMissingValueIsRefusedAndNothingIsSent) {
    eng.Tick();
    try {
        // The valid parameter comes first, to show that an event is refused whole and not sent
        // with the part that converted.
        SendEvent::Send("broken", {{"ok", 1}, {"missing", BoxedValue{}}});
        FAIL() << "expected a GameError";
    } catch (const engine::GameError& e) {
        EXPECT_STREQ(e.what(), "The type of the parameter value is an unsupported type.");
    }
    EXPECT_TRUE(events.empty());
}

TEST_F(SendEventTest, ALevelEndWithoutItsStartCountsFromAFreshRow) {
    eng.Tick();
    // No start has stored a row for level 5, so the count begins at 0 and this end makes it 1.
    SendEvent::SendLevelEnd(5, false);
    EXPECT_EQ(eng.prefs().GetString(kPlayDataKey), R"({"details":[{"Level":5,"PlayCount":1}]})");
}

// A plain TEST, because the fixture's SetUp would create the service object that must be absent
// here.
TEST(SendEventWithoutManagerTest, EventsAreDropped) {
    testsupport::TempAssets assets;
    engine::Engine eng{engine::EngineOptions{}};
    engine::LogCapture log;
    SendEvent::SendUnlockAchievement("first_win");
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Debug, "Not complate initialize quill."), 1);
}

}  // namespace
