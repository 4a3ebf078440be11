// Window focus events reach the services' notifiers as the platform's focus message.
#include "client/platform/application_focus.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "services/notifications/local_push_notification_base.h"

namespace {

using inkfront::client::DeliverApplicationFocus;
using inkfront::client::FocusChange;

/// A notifier that notes the focus messages it gets.
class FocusSpy : public ThirdParty::LocalPushNotificationBase {
    INKFRONT_COMPONENT(FocusSpy)
  public:
    void OnApplicationFocus(bool hasFocus) override {
        // The flag is noted before the throw below, so a failing notifier can be checked for the
        // same two messages as the others.
        heard.push_back(hasFocus);
        if (throws) throw std::runtime_error("notifier failed");
    }
    std::vector<bool> heard;
    bool throws = false;
};

// Every field but the two set here is zero, so a case differs from the others only in its window
// event code.
SDL_Event WindowEvent(Uint8 what) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    return event;
}

// The optional tells three outcomes apart: true for focus gained, false for focus lost, and no
// value for an event that says nothing about focus. The key event guards the check of the event's
// type, since its window fields mean nothing.
TEST(ApplicationFocusTest, OnlyFocusEventsAreFocusChanges) {
    struct Case {
        SDL_Event event;
        std::optional<bool> change;
    };
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    for (const Case& c :
         {Case{WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), true},
          Case{WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), false},
          Case{WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED), std::nullopt},
          Case{WindowEvent(SDL_WINDOWEVENT_ENTER), std::nullopt}, Case{key, std::nullopt}})
        EXPECT_EQ(FocusChange(c.event), c.change)
            << int(c.event.type) << "/" << int(c.event.window.event);
}

TEST(ApplicationFocusTest, EveryNotifierHearsLossAndGainAndOneFailureStopsNoOther) {
    engine::Engine eng{engine::EngineOptions{}};
    engine::LogCapture log;
    auto* services = eng.CreateObject("Services");
    eng.DontDestroyOnLoad(services);
    auto* onService = services->AddComponent<FocusSpy>();
    // This spy's object is switched off before delivery, so the test requires that inactive
    // objects are reached too.
    auto* inactive = eng.CreateObject("Spare")->AddComponent<FocusSpy>();
    inactive->gameObject()->SetActive(false);
    auto* failing = eng.CreateObject("Failing")->AddComponent<FocusSpy>();
    failing->throws = true;

    DeliverApplicationFocus(eng, false);
    DeliverApplicationFocus(eng, true);
    for (FocusSpy* spy : {onService, inactive, failing})
        EXPECT_EQ(spy->heard, (std::vector<bool>{false, true})) << spy->gameObject()->name();
    // One thrower and two deliveries make two logged errors, so a swallowed or repeated failure
    // changes the count.
    EXPECT_EQ(log.CountContaining(engine::LogLevel::Error, "notifier failed"), 2);
}

}  // namespace
