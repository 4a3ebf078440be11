/// The window's keyboard focus as the game hears it: SDL's focus events become the platform's
/// focus message to the services' notifiers, which clear the reminders already delivered.
#pragma once

#include <SDL.h>

#include <optional>

namespace engine {
class Engine;
}

namespace inkfront::client {

/// True for a focus gain, false for a loss; nothing for any other event.
std::optional<bool> FocusChange(const SDL_Event& event);

/// Calls OnApplicationFocus(hasFocus) on every notifier in the scene, the service object's
/// included (inactive ones too: the message is the platform's, not a frame's).
void DeliverApplicationFocus(engine::Engine& engine, bool hasFocus);

}  // namespace inkfront::client
