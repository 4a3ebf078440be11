/*
 * Maps SDL key codes to client commands and turns mouse and finger events into calls on one engine
 * pointer. Handle converts positions with FromWindow or FromTouch, which both scale to framebuffer
 * pixels and flip y. They rely on the sizes from SetSizes, so it has to be called before the first
 * event and again after a resize. The remembered finger id decides which touch drives the pointer.
 */
#include "client/platform/input_router.h"

#include "engine/input/device_pointer.h"

namespace inkfront::client {

std::optional<KeyCommand> CommandForKey(SDL_Keycode key) {
    switch (key) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return KeyCommand::Back;
        case SDLK_F1:
            return KeyCommand::ToggleDebugPanel;
        case SDLK_F12:
            return KeyCommand::Screenshot;
        case SDLK_F11:
            return KeyCommand::ToggleFullscreen;
        case SDLK_SPACE:
            return KeyCommand::TogglePause;
        case SDLK_PERIOD:
        case SDLK_KP_PERIOD:
            return KeyCommand::StepFrame;
        case SDLK_PLUS:
        // A key code ignores Shift, so on layouts where plus is Shift and equals the press arrives
        // as SDLK_EQUALS.
        case SDLK_EQUALS:
        case SDLK_KP_PLUS:
            return KeyCommand::Faster;
        case SDLK_MINUS:
        case SDLK_KP_MINUS:
            return KeyCommand::Slower;
        case SDLK_1:
        case SDLK_KP_1:
            return KeyCommand::Generate1;
        case SDLK_2:
        case SDLK_KP_2:
            return KeyCommand::Generate2;
        case SDLK_3:
        case SDLK_KP_3:
            return KeyCommand::Generate3;
        case SDLK_4:
        case SDLK_KP_4:
            return KeyCommand::Generate4;
        case SDLK_5:
        case SDLK_KP_5:
            return KeyCommand::Generate5;
        default:
            return std::nullopt;
    }
}

int GenerateIndex(KeyCommand command) {
    switch (command) {
        case KeyCommand::Generate1:
            return 0;
        case KeyCommand::Generate2:
            return 1;
        case KeyCommand::Generate3:
            return 2;
        case KeyCommand::Generate4:
            return 3;
        case KeyCommand::Generate5:
            return 4;
        default:
            return -1;
    }
}

void InputRouter::SetSizes(int windowWidth, int windowHeight, int drawableWidth,
                           int drawableHeight) {
    // Zero or negative sizes become 1, which keeps the divisions in FromWindow defined.
    _windowWidth = windowWidth > 0 ? windowWidth : 1;
    _windowHeight = windowHeight > 0 ? windowHeight : 1;
    _drawableWidth = drawableWidth > 0 ? drawableWidth : 1;
    _drawableHeight = drawableHeight > 0 ? drawableHeight : 1;
}

engine::Vector2 InputRouter::FromWindow(float x, float y) const {
    // The cast avoids integer division. With a 540x960 window and a 1080x1920 framebuffer both
    // factors are 2, so the top-left mouse position (0, 0) becomes (1, 1919).
    float sx = static_cast<float>(_drawableWidth) / _windowWidth;
    float sy = static_cast<float>(_drawableHeight) / _windowHeight;
    // Pixel centres, with the engine's origin at the bottom.
    return {(x + 0.5f) * sx, _drawableHeight - (y + 0.5f) * sy};
}

engine::Vector2 InputRouter::FromTouch(float x, float y) const {
    // Touch positions are already fractions of the window, so only the framebuffer size matters: y
    // = 0 gives the full height, y = 1 gives 0.
    return {x * _drawableWidth, _drawableHeight - y * _drawableHeight};
}

bool InputRouter::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Still reported as a pointer event, although nothing reaches the pointer.
            if (event.button.which == SDL_TOUCH_MOUSEID) return true;
            if (event.button.button != SDL_BUTTON_LEFT) return true;
            if (_pointer) {
                auto p = FromWindow(static_cast<float>(event.button.x),
                                    static_cast<float>(event.button.y));
                if (event.type == SDL_MOUSEBUTTONDOWN)
                    _pointer->ButtonDown(p);
                else
                    _pointer->ButtonUp(p);
            }
            return true;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) return true;
            if (_pointer)
                _pointer->Motion(FromWindow(static_cast<float>(event.motion.x),
                                            static_cast<float>(event.motion.y)));
            return true;
        case SDL_FINGERDOWN:
            if (_finger) return true;  // one finger is the pointer; others are ignored
            // Remembered even when no pointer is set, so that the matching release is recognised
            // later.
            _finger = event.tfinger.fingerId;
            if (_pointer) _pointer->ButtonDown(FromTouch(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERMOTION:
            // An empty _finger differs from every id, so motion without a tracked touch is dropped
            // here too.
            if (_finger != event.tfinger.fingerId) return true;
            if (_pointer) _pointer->Motion(FromTouch(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_FINGERUP:
            if (_finger != event.tfinger.fingerId) return true;
            // Frees the role for the next finger that goes down. A finger already resting on the
            // screen does not take over, since it sends no new down event.
            _finger.reset();
            if (_pointer) _pointer->ButtonUp(FromTouch(event.tfinger.x, event.tfinger.y));
            return true;
        case SDL_WINDOWEVENT:
            // The release may never arrive once the focus is gone, so the press is cancelled and
            // the finger forgotten. The result is false because this is a window event that other
            // code may handle as well.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST && _pointer) {
                _finger.reset();
                _pointer->Cancel();
            }
            return false;
        default:
            return false;
    }
}

}  // namespace inkfront::client
