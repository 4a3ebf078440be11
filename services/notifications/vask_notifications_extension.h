/// A thin bridge to the device-side notification plug-in (the Java class
/// "com.vask.vasknotifications.Vask_PushNotifications"): options, a daily trigger with a list of
/// messages, a stop and a cancel call. Nothing in the game calls it; on the desktop every call
/// is refused by the bridge.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "services/platform/java_bridge.h"

namespace ThirdParty {

class VaskNotificationsExtension : public engine::Component {
    INKFRONT_COMPONENT(VaskNotificationsExtension)
  public:
    static constexpr const char* kPluginClass = "com.vask.vasknotifications.Vask_PushNotifications";

    ~VaskNotificationsExtension() override;

    /// The live bridge; null when none exists.
    static VaskNotificationsExtension* instance() { return s_instance; }

    void NotificationOptions(const std::string& channel, int badgeCount, bool enableVibration,
                             bool enableLights);
    /// Stops the running trigger first. Note the order: minute, then hour.
    void AndroidNotificationTimeIntervalTrigger(const std::string& title,
                                                const std::vector<std::string>& messages,
                                                int minute, int hour);
    void StopNotificationTimeIntervalTrigger();
    void CancelNotifications();

    /// Replaces the bridge (tests); call before the component wakes.
    static void UseBridgeForNext(std::unique_ptr<IJavaBridge> bridge);
    JavaObject mContext() const { return _mContext; }
    JavaObject VaskPushNotifications() const { return _plugin; }

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    static VaskNotificationsExtension* s_instance;
    static std::unique_ptr<IJavaBridge>& NextBridge();
    std::unique_ptr<IJavaBridge> _bridge;
    JavaObject _mContext;
    JavaObject _plugin;
};

}  // namespace ThirdParty
