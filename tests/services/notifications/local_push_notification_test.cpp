/*
 * Tests the reminder components without a device: a recording backend turns each scheduling call
 * into a line of text for the tests to compare. The component picks one of its messages, takes the
 * text for the current language, reads the time from the NotificationTime setting and passes the
 * result to the backend, while the iOS variant is checked through its log line. Further tests
 * cover the message files and the random choice among several messages.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "services/config/config_data.h"
#include "services/notifications/local_push_notification_android.h"
#include "services/notifications/local_push_notification_ios.h"
#include "support/temp_assets.h"

using namespace ThirdParty;

namespace {

// Kept apart from the backend because the component takes over the backend through a unique_ptr;
// the test goes on reading the calls here.
struct Scheduled {
    std::vector<std::string> calls;
};

// Stands in for the platform's notifications and appends one line per call to the shared record,
// so the order of calls can be checked as well as their content.
class RecordingNotifications : public ILocalNotifications {
  public:
    explicit RecordingNotifications(Scheduled& s) : _s(s) {}
    void RegisterChannel(const std::string& id, const std::string&, const std::string&) override {
        _s.calls.push_back("channel " + id);
    }
    // Hour and minute are written without padding, so 19:00 shows up as "19:0".
    void ScheduleDaily(const NotificationContent& c, int hour, int minute) override {
        _s.calls.push_back("daily " + c.title + "|" + c.message + " " + std::to_string(hour) + ":" +
                           std::to_string(minute) + " badge " + std::to_string(c.badgeCount));
    }
    void ScheduleOnce(const NotificationContent& c, std::chrono::seconds delay) override {
        _s.calls.push_back("once " + c.message + " after " + std::to_string(delay.count()));
    }
    void CancelAll() override { _s.calls.push_back("cancel"); }

  private:
    Scheduled& _s;
};

// Gives a message with an English and a Japanese text; defaultLanguage keeps its initial value
// unless a test sets it.
LocalPushMessage Message(const char* english, const char* japanese) {
    LocalPushMessage m;
    m.title = "Inkfront";
    m.configs = {{SystemLanguage::English, english}, {SystemLanguage::Japanese, japanese}};
    return m;
}

class LocalPushNotificationTest : public ::testing::Test {
  protected:
    // The object gets its store along with the notifier because the reminder time is read from
    // ConfigData. Repeated calls make separate notifiers that all write to the same record.
    LocalPushNotificationAndroid* Create(bool withMessages = true) {
        auto* obj = eng.CreateObject("Services");
        obj->AddComponent<ConfigData>();
        auto* n = obj->AddComponent<LocalPushNotificationAndroid>();
        n->UseNotifications(std::make_unique<RecordingNotifications>(scheduled));
        if (withMessages) n->messages({Message("Come back!", "戻ってきて！")});
        return n;
    }
    testsupport::TempAssets assets;
    engine::Engine eng{engine::EngineOptions{}};
    engine::LogCapture log;
    Scheduled scheduled;
};

TEST_F(LocalPushNotificationTest, TheDailyReminderUsesTheConfiguredTimeAndLanguage) {
    // No CurrentLanguage preference is set yet, so the system language decides the text.
    eng.application().systemLanguage("Japanese");
    auto* n = Create();
    n->AddCalenderTrigger();
    EXPECT_EQ(scheduled.calls,
              std::vector<std::string>{"daily Inkfront|戻ってきて！ 19:0 badge 1"});
    EXPECT_TRUE(
        log.Contains("push notification: titie = Inkfront, message = 戻ってきて！, time = 19:00"));

    // The saved language is stored as the enum's number and goes before the system language, which
    // is still Japanese.
    eng.prefs().SetInt("CurrentLanguage", static_cast<int>(SystemLanguage::English));
    // A time without digits does not stop the reminder; hour and minute both become 0.
    ConfigData::SetLocalValue(Config::NotificationTime, std::string("no digits"));
    n->AddCalenderTrigger();
    EXPECT_EQ(scheduled.calls.back(), "daily Inkfront|Come back! 0:0 badge 1");
}

TEST_F(LocalPushNotificationTest, ALanguageWithoutTextFallsBackToTheDefaultLanguage) {
    LocalPushMessage m = Message("Come back!", "戻ってきて！");
    m.defaultLanguage = SystemLanguage::Japanese;
    EXPECT_EQ(m.Message(SystemLanguage::French), "戻ってきて！");
    EXPECT_EQ(m.Message(SystemLanguage::English), "Come back!");
    // This removes the Japanese entry, the last one, so neither French nor the default language
    // finds a text and the result is empty.
    m.configs.pop_back();
    EXPECT_EQ(m.Message(SystemLanguage::French), "");  // neither language has a text
}

TEST_F(LocalPushNotificationTest, WithoutMessagesNeitherReminderDoesAnything) {
    auto* n = Create(false);
    n->AddCalenderTrigger();
    n->TestNotification();
    // With no messages even the cancel of the test reminder is missing, so reminders that were
    // already set would stay.
    EXPECT_TRUE(scheduled.calls.empty());
    EXPECT_FALSE(log.Contains("push notification"));
}

TEST_F(LocalPushNotificationTest, TheTestReminderClearsAndSchedulesAfterSixtySeconds) {
    auto* n = Create();
    n->TestNotification();
    // The cancel has to come first; after the schedule call it would remove the reminder just set.
    EXPECT_EQ(scheduled.calls, (std::vector<std::string>{"cancel", "once Come back! after 60"}));
    EXPECT_TRUE(log.Contains("Set notification: 60"));
}

TEST_F(LocalPushNotificationTest, TheIosNotifierOnlyLogs) {
    auto* obj = eng.CreateObject("Ios");
    auto* ios = obj->AddComponent<LocalPushNotificationIos>();
    ios->messages({Message("Come back!", "戻ってきて！")});
    // This object has neither a store nor a recording backend, so the call has to manage with the
    // messages alone.
    ios->AddCalenderTrigger();
    EXPECT_TRUE(log.Contains("push notification: titie = Inkfront, message = Come back!"));
    EXPECT_TRUE(scheduled.calls.empty());
}

// The message file is listed with its full path and ending, while the prefab is loaded by its path
// below Resources. Both must be written before the load.
TEST_F(LocalPushNotificationTest, MessageAssetsLoadFromTheSettings) {
    assets.Write("Texts/Notifications/A.json", R"({"title": "T", "defaultLanguage": "English",
        "configs": [{"language": "English", "message": "hello"},
                    {"language": "Japanese", "message": "こんにちは"}]})");
    assets.Write("Resources/Prefabs/Notifier.json", R"({"name": "N", "components": [
        {"type": "LocalPushNotificationIos", "settings": {
          "messages": ["Texts/Notifications/A.json"], "notificationChannelId": "daily"}}]})");
    auto* obj = eng.Instantiate(*eng.resources().Load("Prefabs/Notifier"));
    auto* n = obj->GetComponent<LocalPushNotificationIos>();
    ASSERT_EQ(n->messages().size(), 1u);
    EXPECT_EQ(n->messages()[0].Message(SystemLanguage::Japanese), "こんにちは");
    EXPECT_EQ(n->notificationChannelId(), "daily");
}

TEST(NotificationAssetsTest, TheGamesMessagesHaveEnglishAndJapanese) {
    for (const char* name : {"Daily_01", "Daily_02", "Daily_03"}) {
        SCOPED_TRACE(name);
        auto file = std::filesystem::path(INKFRONT_ASSET_DIR) / "Texts" / "Notifications" /
                    (std::string(name) + ".json");
        auto m = LocalPushMessage::FromJson(engine::ReadJsonFile(file), file.string());
        EXPECT_FALSE(m.Title().empty());
        EXPECT_FALSE(m.Message(SystemLanguage::English).empty());
        EXPECT_FALSE(m.Message(SystemLanguage::Japanese).empty());
        // The two texts must differ, which catches an English text copied into the Japanese entry.
        EXPECT_NE(m.Message(SystemLanguage::English), m.Message(SystemLanguage::Japanese));
    }
}

// Measures which message is drawn by giving each a single letter and reading the letters back from
// the recorded calls.
class ReminderChoiceTest : public LocalPushNotificationTest {
  protected:
    LocalPushNotificationAndroid* CreateWithThree() {
        auto* n = Create(false);
        // Both languages carry the same letter, so the current language cannot affect the result.
        n->messages({Message("A", "A"), Message("B", "B"), Message("C", "C")});
        return n;
    }
    /// The messages of `count` daily reminders, one letter each.
    std::string Draw(LocalPushNotificationAndroid* n, int count) {
        // All notifiers share the record, so it is emptied first; otherwise the letters of an
        // earlier draw would be counted again.
        scheduled.calls.clear();
        for (int i = 0; i < count; ++i) n->AddCalenderTrigger();
        std::string letters;
        // A call reads like "daily Inkfront|B 19:0 badge 1", and the character after the bar is
        // the message.
        for (const std::string& call : scheduled.calls)
            letters += call.substr(call.find('|') + 1, 1);
        return letters;
    }
};

TEST_F(ReminderChoiceTest, AnInjectedSeedRepeatsAndTheDrawIsUniform) {
    auto* first = CreateWithThree();
    auto* second = CreateWithThree();
    // Both seeds are set before the first draw, since a draw made earlier would shift one sequence
    // against the other.
    first->SeedMessageChoice(42);
    second->SeedMessageChoice(42);
    const std::string drawn = Draw(first, 3000);
    EXPECT_EQ(Draw(second, 3000), drawn);
    for (char letter : {'A', 'B', 'C'}) {
        // With 3000 draws and a chance of 1/3 the standard deviation is sqrt(3000 * 1/3 * 2/3),
        // about 25.8, and the limits lie 120 from the mean. The seed is fixed, so the counts do
        // not change from run to run.
        const auto n = std::count(drawn.begin(), drawn.end(), letter);
        // 1000 expected; 4.5 standard deviations either way.
        EXPECT_GT(n, 880) << letter;
        EXPECT_LT(n, 1120) << letter;
    }
}

TEST_F(ReminderChoiceTest, WithoutASeedEachLaunchDrawsItsOwnSequence) {
    // Two notifiers made apart in time stand for two launches; equal sequences of 40 draws
    // would be a 1 in 3^40 chance.
    const std::string firstLaunch = Draw(CreateWithThree(), 40);
    // The pause keeps the two notifiers at least a millisecond apart, so that a seed taken from
    // the time can differ.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::string secondLaunch = Draw(CreateWithThree(), 40);
    EXPECT_NE(firstLaunch, secondLaunch);
}

}  // namespace
