/// The iOS notifier: the base behaviour (the daily trigger is logged, nothing is scheduled).
#pragma once

#include "services/notifications/local_push_notification_base.h"

namespace ThirdParty {

class LocalPushNotificationIos : public LocalPushNotificationBase {
    INKFRONT_COMPONENT(LocalPushNotificationIos)
};

}  // namespace ThirdParty
