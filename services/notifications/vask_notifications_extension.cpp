/*
 * Forwards notification requests by method name to a Java plugin object through a bridge. Awake
 * obtains the bridge, the activity and the plugin, so the other calls must come after it.
 */
#include "services/notifications/vask_notifications_extension.h"

#include "engine/core/registry.h"

namespace ThirdParty {

INKFRONT_REGISTER_COMPONENT(VaskNotificationsExtension);

VaskNotificationsExtension* VaskNotificationsExtension::s_instance = nullptr;

std::unique_ptr<IJavaBridge>& VaskNotificationsExtension::NextBridge() {
    static std::unique_ptr<IJavaBridge> next;
    return next;
}

// Holds the bridge for one Awake only; a second call before then replaces the first bridge.
void VaskNotificationsExtension::UseBridgeForNext(std::unique_ptr<IJavaBridge> bridge) {
    NextBridge() = std::move(bridge);
}

VaskNotificationsExtension::~VaskNotificationsExtension() {
    if (s_instance == this) s_instance = nullptr;
}

void VaskNotificationsExtension::Awake() {
    // The newest instance takes over the pointer. The comparison in OnDestroy and the destructor
    // lets an older one go without clearing it.
    s_instance = this;
    // Moving empties the slot, so a later instance gets the desktop bridge unless another is
    // supplied.
    _bridge = NextBridge() ? std::move(NextBridge()) : std::make_unique<DesktopJavaBridge>();
    _mContext = _bridge->CurrentActivity();
    // The activity must be fetched first, as it is the argument here.
    _plugin = _bridge->CallStatic(kPluginClass, "getInstance", {_mContext});
}

void VaskNotificationsExtension::OnDestroy() {
    if (s_instance == this) s_instance = nullptr;
}

void VaskNotificationsExtension::NotificationOptions(const std::string& channel, int badgeCount,
                                                     bool enableVibration, bool enableLights) {
    _bridge->Call(_plugin, "NotificationOptions",
                  {channel, int32_t{badgeCount}, enableVibration, enableLights});
}

void VaskNotificationsExtension::AndroidNotificationTimeIntervalTrigger(
    const std::string& title, const std::vector<std::string>& messages, int minute, int hour) {
    // Stops the earlier trigger before asking for its replacement.
    StopNotificationTimeIntervalTrigger();
    // Minute comes before hour, so 7:30 is passed as 30, 7. Both are integers, so a swap would
    // compile unnoticed.
    _bridge->Call(_plugin, "AndroidNotificationTimeIntervalTrigger",
                  {title, messages, int32_t{minute}, int32_t{hour}});
}

void VaskNotificationsExtension::StopNotificationTimeIntervalTrigger() {
    _bridge->Call(_plugin, "StopNotificationTimeIntervalTrigger", {});
}

void VaskNotificationsExtension::CancelNotifications() {
    _bridge->Call(_plugin, "CancelNotifications", {});
}

}  // namespace ThirdParty
