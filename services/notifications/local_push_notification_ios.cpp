/*
 * Registers the component; its behaviour comes from the base class.
 */
#include "services/notifications/local_push_notification_ios.h"

#include "engine/core/registry.h"

namespace ThirdParty {

INKFRONT_REGISTER_COMPONENT(LocalPushNotificationIos);

}  // namespace ThirdParty
