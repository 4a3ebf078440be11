/// From window events to the engine's primary pointer and to the client's key commands.
#pragma once

#include <SDL.h>

#include <optional>

#include "engine/math/math.h"

namespace engine {
class DevicePointer;
}

namespace inkfront::client {

/// What a key asks the client to do.
enum class KeyCommand {
    Back,              // Esc: close the open panel, else quit
    ToggleDebugPanel,  // F1
    Screenshot,        // F12
    ToggleFullscreen,  // F11
    TogglePause,       // Space
    StepFrame,         // '.': one logic frame while paused (watch modes)
    Faster,            // '+': twice the speed, up to 8x (watch modes)
    Slower,            // '-': half the speed, down to 1/4x (watch modes)
    Generate1,         // 1..5: the five generate buttons, in play-screen order
    Generate2,
    Generate3,
    Generate4,
    Generate5,
};

/// The command of a key press; none for other keys.
std::optional<KeyCommand> CommandForKey(SDL_Keycode key);
/// 0..4 for the generate commands; -1 otherwise.
int GenerateIndex(KeyCommand command);

/// Feeds the left mouse button, mouse motion and touches to a DevicePointer, in engine screen
/// pixels (the framebuffer's pixels, origin bottom left). Touches drive the same pointer; the
/// mouse events SDL makes up from touches are ignored so that a touch counts once.
class InputRouter {
  public:
    /// The pointer to feed (owned by the engine's input system); null feeds nothing.
    void SetPointer(engine::DevicePointer* pointer) { _pointer = pointer; }
    /// The window's size in window coordinates and its framebuffer's size in pixels.
    void SetSizes(int windowWidth, int windowHeight, int drawableWidth, int drawableHeight);
    /// Takes pointer events; returns true when the event was one.
    bool Handle(const SDL_Event& event);
    /// Window coordinates (origin top left) to engine screen pixels.
    engine::Vector2 FromWindow(float x, float y) const;
    /// A touch's normalised coordinates (0..1, origin top left) to engine screen pixels.
    engine::Vector2 FromTouch(float x, float y) const;

  private:
    engine::DevicePointer* _pointer = nullptr;
    int _windowWidth = 1, _windowHeight = 1;
    int _drawableWidth = 1, _drawableHeight = 1;
    std::optional<SDL_FingerID> _finger;  // the touch that acts as the pointer
};

}  // namespace inkfront::client
