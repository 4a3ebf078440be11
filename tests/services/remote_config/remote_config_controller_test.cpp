// The controller over a scripted service that answers from a thread of its own.
#include "services/remote_config/remote_config_controller.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "services/config/config_data.h"
#include "services/remote_config/remote_config_model.h"
#include "services/remote_config/remote_config_presenter.h"
#include "services/support/service_fixture.h"

using namespace ThirdParty;

namespace {

// What the two fakes were asked to do. The controller is given the fakes themselves, so they write
// into this struct by reference and a test can read it even after it has destroyed the controller.
struct Calls {
    int checks = 0, defaults = 0, fetches = 0, activations = 0;
    bool collection = false;
    std::chrono::seconds sessionTimeout{0};
    ConfigDefaults givenDefaults;
    /// When set, the service keeps its answers here instead of sending them from a thread at
    /// once: the test decides when they arrive.
    bool holdAnswers = false;
    std::vector<std::function<void()>> heldAnswers;
};

// Answers the dependency check and the fetch with results fixed when it is built, so a test
// chooses the whole course of a start-up beforehand. It counts the calls it gets in Calls.
class ScriptedRemoteConfig : public IRemoteConfig {
  public:
    ScriptedRemoteConfig(Calls& calls, DependencyStatus status, ConfigInfo info,
                         FetchOutcome outcome)
        : _calls(calls), _status(status), _info(info), _outcome(outcome) {}
    ~ScriptedRemoteConfig() override {
        // Held answers are sent now, as the service goes: a real one finishes (joins) the work
        // in flight when it is destroyed.
        for (auto& answer : _calls.heldAnswers) _threads.emplace_back(std::move(answer));
        // The answers have been moved into threads; emptying the list lets a test see that they
        // were sent.
        _calls.heldAnswers.clear();
        // Destroying a std::thread that is still joinable ends the program, so each is joined
        // here, whether it was started above or by Answer.
        for (auto& t : _threads) t.join();
    }
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override {
        ++_calls.checks;
        // The callback and the status are copied into the answer, so running it on another thread
        // touches nothing in this object.
        Answer([done, s = _status] { done(s); });
    }
    void SetDefaultsAsync(ConfigDefaults defaults) override {
        ++_calls.defaults;
        _calls.givenDefaults = std::move(defaults);
    }
    void FetchAsync(std::chrono::seconds, std::function<void(FetchOutcome)> done) override {
        ++_calls.fetches;
        Answer([done, o = _outcome] { done(o); });
    }
    ConfigInfo Info() const override { return _info; }
    void ActivateAsync() override { ++_calls.activations; }
    // Looks in three places: the two scripted remote values, then the defaults given earlier, then
    // an empty value. Any other key therefore has a value only after SetDefaultsAsync was called.
    ConfigValue GetValue(std::string_view key) const override {
        if (key == "AdInterval") return {int64_t{25}};
        if (key == "EnableProdDebug") return {true};
        for (auto& [name, value] : _calls.givenDefaults)
            if (name == key) return {value};
        return {};
    }

  private:
    // Starts a thread for the answer at once, or keeps it for the destructor when holdAnswers is
    // set. Either way the answer runs outside the main thread, so it is up to the controller to
    // bring the result back there.
    void Answer(std::function<void()> answer) {
        if (_calls.holdAnswers)
            _calls.heldAnswers.push_back(std::move(answer));
        else
            _threads.emplace_back(std::move(answer));
    }

    Calls& _calls;
    DependencyStatus _status;
    ConfigInfo _info;
    FetchOutcome _outcome;
    std::vector<std::thread> _threads;
};

// Keeps the last collection flag and session timeout it was given. Events are dropped, as no test
// here looks at them.
class RecordingAnalytics : public IAnalytics {
  public:
    explicit RecordingAnalytics(Calls& calls) : _calls(calls) {}
    void SetAnalyticsCollectionEnabled(bool on) override { _calls.collection = on; }
    void SetSessionTimeoutDuration(std::chrono::seconds t) override { _calls.sessionTimeout = t; }
    void LogEvent(std::string_view, const std::vector<AnalyticsParameter>&) override {}

  private:
    Calls& _calls;
};

class RemoteConfigControllerTest : public ::testing::Test {
  protected:
    // Builds one object with the config data, model, presenter and controller and hands over both
    // fakes, but leaves Initialize to the test. It may be called again within a test once the
    // earlier object is destroyed; calls and doneEvents then go on counting.
    void Create(DependencyStatus status, ConfigInfo info, FetchOutcome outcome) {
        auto* obj = eng.CreateObject("Services");
        obj->AddComponent<ConfigData>();
        model = obj->AddComponent<RemoteConfigModel>();
        obj->AddComponent<RemoteConfigPresenter>();
        controller = obj->AddComponent<RemoteConfigController>();
        controller->UseServices(
            std::make_unique<ScriptedRemoteConfig>(calls, status, info, outcome),
            std::make_unique<RecordingAnalytics>(calls));
        model->OnIsFetchDone.AddListener([this](bool) {
            ++doneEvents;
            // Once false it stays false, so a single event on another thread is enough to fail the
            // check.
            onMainThread = onMainThread && std::this_thread::get_id() == mainThread;
        });
    }
    // Ticks the engine while it waits, because an answer from a worker thread takes effect only
    // when its turn comes in a frame.
    bool WaitForDone() {
        return servicetest::TickUntil(eng, [this] { return controller->IsFetchDone(); });
    }

    testsupport::TempAssets assets;
    engine::Engine eng{engine::EngineOptions{}};
    engine::LogCapture log;
    Calls calls;
    RemoteConfigModel* model = nullptr;
    RemoteConfigController* controller = nullptr;
    int doneEvents = 0;
    bool onMainThread = true;
    std::thread::id mainThread = std::this_thread::get_id();
};

// Shortens the rows and calls below; the reason can be left out where the status is not a failure.
ConfigInfo Status(LastFetchStatus s, FetchFailureReason r = FetchFailureReason::Invalid) {
    ConfigInfo info;
    info.lastFetchStatus = s;
    info.lastFetchFailureReason = r;
    return info;
}

TEST_F(RemoteConfigControllerTest, StartUpSetsDefaultsFetchesAndTurnsAnalyticsOn) {
    Create(DependencyStatus::Available, Status(LastFetchStatus::Success), FetchOutcome::Completed);
    controller->Initialize();
    ASSERT_TRUE(WaitForDone());
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(calls.checks, 1);
    EXPECT_EQ(calls.defaults, 1);
    // The service must be given the full set of defaults, not only the keys a test happens to
    // read.
    EXPECT_EQ(calls.givenDefaults, ConfigData::GetDefaults());
    EXPECT_EQ(calls.fetches, 1);
    EXPECT_EQ(calls.activations, 1);
    EXPECT_TRUE(calls.collection);
    EXPECT_EQ(calls.sessionTimeout, std::chrono::minutes(30));
    EXPECT_EQ(ConfigData::Mode(), ConfigMode::Remote);
    // 25 and true are scripted in the fake's GetValue. The notification time is not, so "19:00"
    // can only be its default.
    EXPECT_EQ(ConfigData::GetValue<int>(Config::AdInterval), 25);
    EXPECT_TRUE(ConfigData::GetValue<bool>(Config::EnableProdDebug));
    EXPECT_EQ(ConfigData::GetValue<std::string>(Config::NotificationTime), "19:00");

    controller->Initialize();  // already started: nothing
    // Five frames give anything a second start might have queued the time to show up in the
    // counts.
    eng.Run(5);
    EXPECT_EQ(calls.checks, 1);
    EXPECT_EQ(calls.fetches, 1);
    EXPECT_EQ(doneEvents, 1);
}

TEST_F(RemoteConfigControllerTest, ACallWhileTheCheckRunsStartsNothingMore) {
    Create(DependencyStatus::Available, Status(LastFetchStatus::Success), FetchOutcome::Completed);
    controller->Initialize();
    // No frame runs between the two calls, so the first start cannot have finished yet.
    controller->Initialize();
    ASSERT_TRUE(WaitForDone());
    EXPECT_EQ(calls.checks, 1);
    EXPECT_EQ(calls.fetches, 1);
}

TEST_F(RemoteConfigControllerTest, EachOutcomeLogsItsLineAndEndsWithTheFlag) {
    struct Row {
        FetchOutcome outcome;
        ConfigInfo info;
        const char* taskLine;
        engine::LogLevel level;
        const char* statusLine;  // empty: none at that level
    };
    // The outcome decides the task line; the fetch status and its reason decide the second line,
    // looked for at the given level. Lines are matched by a part of their text, so the throttled
    // one can stop before the time that follows "until".
    for (const Row& row : {
             Row{FetchOutcome::Canceled, Status(LastFetchStatus::Pending), "Fetch canceled.",
                 engine::LogLevel::Warning, "[Quill RemoteConfig]Latest Fetch call sill pending."},
             Row{FetchOutcome::Faulted,
                 Status(LastFetchStatus::Failure, FetchFailureReason::Throttled),
                 "Fetch encountered an error.", engine::LogLevel::Error,
                 "[Quill RemoteConfig]Fetch throttled until "},
             Row{FetchOutcome::Faulted, Status(LastFetchStatus::Failure, FetchFailureReason::Error),
                 "Fetch encountered an error.", engine::LogLevel::Error,
                 "[Quill RemoteConfig]Fetch failed for unknown reason."},
             Row{FetchOutcome::Faulted,
                 Status(LastFetchStatus::Failure, FetchFailureReason::Invalid),
                 "Fetch encountered an error.", engine::LogLevel::Error, ""},
         }) {
        SCOPED_TRACE(row.taskLine);
        // All rows share one fixture, and entries left by an earlier row would spoil the counts.
        log.Clear();
        Create(DependencyStatus::Available, row.info, row.outcome);
        controller->Initialize();
        ASSERT_TRUE(WaitForDone());
        EXPECT_TRUE(log.Contains(row.taskLine));
        // An empty statusLine asks for no entry at all at that level. In the last row the task
        // line must therefore be logged, but not as an error.
        if (*row.statusLine)
            EXPECT_EQ(log.CountContaining(row.level, row.statusLine), 1);
        else
            EXPECT_EQ(log.Count(row.level), 0);
        EXPECT_EQ(model->lastFetchStatus(), row.info.lastFetchStatus);
        // Without a completed fetch nothing is activated and the game stays on its local values.
        // The activation count is never reset, so 0 here covers the earlier rows as well.
        EXPECT_EQ(ConfigData::Mode(), ConfigMode::Local);
        EXPECT_EQ(calls.activations, 0);
        eng.Destroy(controller->gameObject());
        // Destroy takes effect only with this frame, and the old object has to be gone before the
        // next row builds its own.
        eng.Tick();
    }
}

TEST_F(RemoteConfigControllerTest, AFailedDependencyCheckEndsTheWaitWithoutAFetch) {
    Create(DependencyStatus::UnavailablePermission, Status(LastFetchStatus::Success),
           FetchOutcome::Completed);
    controller->Initialize();
    // A failed check must still set the done flag, or whatever waits for it would wait forever.
    // The fake would complete a fetch, so 0 fetches shows that none was tried.
    ASSERT_TRUE(WaitForDone());
    EXPECT_EQ(calls.fetches, 0);
    EXPECT_FALSE(model->IsInitialized());
    EXPECT_EQ(model->status(), DependencyStatus::UnavailablePermission);
    EXPECT_TRUE(log.Contains("Could not resolve all Quill dependencies: UnavailablePermission"));
}

TEST_F(RemoteConfigControllerTest, DisablingSetsTheFlagWithoutAnyServiceCall) {
    Create(DependencyStatus::Available, Status(LastFetchStatus::Success), FetchOutcome::Completed);
    controller->DisableRemoteConfig();
    // Set within the call itself; no frame has run since.
    EXPECT_TRUE(controller->IsFetchDone());
    EXPECT_EQ(doneEvents, 1);
    eng.Run(3);
    // Counts cannot be negative, so a sum of 0 means that each of the three is 0.
    EXPECT_EQ(calls.checks + calls.defaults + calls.fetches, 0);
    EXPECT_EQ(ConfigData::Mode(), ConfigMode::Local);
}

TEST_F(RemoteConfigControllerTest, AnAnswerArrivingAfterTheControllerWentIsDropped) {
    // Has to be set before Initialize, because Answer reads it at the moment the check is
    // requested.
    calls.holdAnswers = true;
    Create(DependencyStatus::Available, Status(LastFetchStatus::Success), FetchOutcome::Completed);
    controller->Initialize();
    ASSERT_EQ(calls.heldAnswers.size(), 1u);  // the dependency check, not answered yet
    eng.Destroy(controller->gameObject());
    // The controller goes at the end of this frame; its service, going with it, sends the
    // answer from its worker thread only then.
    eng.Tick();
    // Empty means the service's destructor has run in that frame; since it joins its threads, the
    // answer has been sent by now.
    EXPECT_TRUE(calls.heldAnswers.empty());
    eng.Run(5);  // the posted answer's turn comes; it must not reach the destroyed controller
    // The held answer says Available, which would lead to a fetch if it still reached the
    // controller.
    EXPECT_EQ(calls.fetches, 0);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
}

}  // namespace
