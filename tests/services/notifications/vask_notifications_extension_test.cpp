/*
 * Runs the notifications component twice: over a recording Java bridge, where the exact calls and
 * their order are compared, and with no bridge supplied, where calls are refused with a warning.
 * The fake bridge is handed over through a static function before the component is added. It
 * writes into a vector owned by the test, so the record can be read although the fake itself has
 * been given away.
 */
#include "services/notifications/vask_notifications_extension.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "support/temp_assets.h"

using namespace ThirdParty;

namespace {

// Hands out fixed ids, 7 for the activity and 42 for what a static call returns, so a recorded
// line shows which object was passed or called.
class RecordingBridge : public IJavaBridge {
  public:
    explicit RecordingBridge(std::vector<std::string>& calls) : _calls(calls) {}
    JavaObject CurrentActivity() override { return {7}; }
    JavaObject CallStatic(const std::string& cls, const std::string& method,
                          const std::vector<JavaArgument>& args) override {
        // Both at(0) and std::get throw on a mismatch, so a static call whose first argument is
        // not a Java object fails the test.
        _calls.push_back(cls + "." + method + " activity " +
                         std::to_string(std::get<JavaObject>(args.at(0)).id));
        return {42};
    }
    void Call(JavaObject target, const std::string& method,
              const std::vector<JavaArgument>& args) override {
        std::string line = std::to_string(target.id) + " " + method;
        // Only int32_t arguments are written down; the expected trigger line therefore shows 30
        // and 19 but says nothing about the texts.
        for (const auto& a : args)
            if (auto* i = std::get_if<int32_t>(&a)) line += " " + std::to_string(*i);
        _calls.push_back(line);
    }

  private:
    std::vector<std::string>& _calls;
};

TEST(VaskNotificationsExtensionTest, CallsThePluginInTheBridgesOrder) {
    testsupport::TempAssets assets;
    engine::Engine eng{engine::EngineOptions{}};
    std::vector<std::string> calls;
    // Has to come before AddComponent, as the ids checked below come from this bridge.
    VaskNotificationsExtension::UseBridgeForNext(std::make_unique<RecordingBridge>(calls));
    auto* bridge = eng.CreateObject("Bridge")->AddComponent<VaskNotificationsExtension>();
    EXPECT_EQ(VaskNotificationsExtension::instance(), bridge);
    EXPECT_EQ(bridge->mContext().id, 7);
    EXPECT_EQ(bridge->VaskPushNotifications().id, 42);
    bridge->AndroidNotificationTimeIntervalTrigger("Inkfront", {"a", "b"}, 30, 19);
    bridge->CancelNotifications();
    // One trigger call makes two lines, a stop and then the new trigger. Comparing the whole list
    // also catches extra calls.
    EXPECT_EQ(calls,
              (std::vector<std::string>{
                  "com.vask.vasknotifications.Vask_PushNotifications.getInstance activity 7",
                  "42 StopNotificationTimeIntervalTrigger",
                  "42 AndroidNotificationTimeIntervalTrigger 30 19", "42 CancelNotifications"}));
}

TEST(VaskNotificationsExtensionTest, OnTheDesktopEveryCallIsRefusedOnce) {
    testsupport::TempAssets assets;
    engine::Engine eng{engine::EngineOptions{}};
    engine::LogCapture log;
    auto* bridge = eng.CreateObject("Bridge")->AddComponent<VaskNotificationsExtension>();
    bridge->CancelNotifications();
    bridge->CancelNotifications();
    EXPECT_FALSE(bridge->VaskPushNotifications());
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Warning, "CancelNotifications not called"), 1);
}

}  // namespace
