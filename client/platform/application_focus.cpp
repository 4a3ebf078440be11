/*
 * Turns SDL window events into an optional focus flag and hands such a flag to the scene's
 * notification objects.
 */
#include "client/platform/application_focus.h"

#include "engine/core/engine.h"
#include "services/notifications/local_push_notification_base.h"

namespace inkfront::client {

// The type is checked first because event.window is a union member that holds meaning for window
// events only.
std::optional<bool> FocusChange(const SDL_Event& event) {
    if (event.type != SDL_WINDOWEVENT) return std::nullopt;
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) return true;
    if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) return false;
    return std::nullopt;
}

void DeliverApplicationFocus(engine::Engine& engine, bool hasFocus) {
    for (auto* notifier : engine.FindObjectsOfType<ThirdParty::LocalPushNotificationBase>(true))
        engine.Guard([&] { notifier->OnApplicationFocus(hasFocus); });
}

}  // namespace inkfront::client
