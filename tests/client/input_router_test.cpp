/*
 * Feeds hand-made SDL events to an InputRouter and reads the outcome from the DevicePointer it was
 * given, so no window is needed. Mouse and finger events arrive in different units, and both must
 * come out as framebuffer pixels counted from the bottom left. The pointer and the sizes have to
 * be set before the first event. The key table at the end is checked on its own, without a router.
 */
#include "client/platform/input_router.h"

#include <gtest/gtest.h>

#include "engine/input/device_pointer.h"

namespace {

using inkfront::client::CommandForKey;
using inkfront::client::GenerateIndex;
using inkfront::client::InputRouter;
using inkfront::client::KeyCommand;

// Builds a mouse button event in SDL's window coordinates, counted from the top left. `which`
// names the mouse; SDL_TOUCH_MOUSEID there marks an event SDL made from a touch.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// SDL gives finger positions as shares of the window from 0 to 1, not as pixels.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class Router : public ::testing::Test {
  protected:
    void SetUp() override {
        // A window of 540 x 960 on a screen of double density.
        _router.SetPointer(&_pointer);
        // Window size first, then framebuffer size. The factor of 2 between them makes a missing
        // scale show up in the expected positions.
        _router.SetSizes(540, 960, 1080, 1920);
    }
    engine::DevicePointer _pointer;
    InputRouter _router;
};

// A press counts at the centre of its window pixel: x is (100 + 0.5) * 2 = 201, and y is 1920 - (0
// + 0.5) * 2 = 1919. The release at the last pixel, (539, 959), gives 1079 and 1, so both stay
// inside the framebuffer.
TEST_F(Router, TheLeftButtonPressesAtFramebufferPixelsFromTheBottom) {
    _router.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 0));
    auto down = _pointer.Next();
    EXPECT_TRUE(down.down);
    EXPECT_FLOAT_EQ(down.position.x, 201);
    EXPECT_FLOAT_EQ(down.position.y, 1919);
    _router.Handle(MouseButton(SDL_MOUSEBUTTONUP, 539, 959));
    auto up = _pointer.Next();
    EXPECT_FALSE(up.down);
    EXPECT_FLOAT_EQ(up.position.x, 1079);
    EXPECT_FLOAT_EQ(up.position.y, 1);
}

// Handle still returns true for these events, though the pointer stays up. Without the touch
// check, one tap would arrive twice, as a finger and as a mouse.
TEST_F(Router, OtherButtonsAndMouseEventsMadeFromTouchesAreIgnored) {
    EXPECT_TRUE(_router.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT)));
    EXPECT_TRUE(_router.Handle(
        MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)));
    EXPECT_FALSE(_pointer.Next().down);
}

// Finger 7 lands at 0.5 * 1080 = 540 and (1 - 0.25) * 1920 = 1440. Finger 8 may neither move the
// pointer nor, when it lifts, release the press that finger 7 still holds.
TEST_F(Router, TheFirstFingerIsThePointerAndOthersAreIgnored) {
    _router.Handle(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f));
    _router.Handle(Finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f));
    auto down = _pointer.Next();
    EXPECT_TRUE(down.down);
    EXPECT_FLOAT_EQ(down.position.x, 540);
    EXPECT_FLOAT_EQ(down.position.y, 1440);
    _router.Handle(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    _router.Handle(Finger(SDL_FINGERMOTION, 7, 0.5f, 0.5f));
    auto moved = _pointer.Next();
    EXPECT_TRUE(moved.down);
    EXPECT_FLOAT_EQ(moved.position.y, 960);
    _router.Handle(Finger(SDL_FINGERUP, 7, 0.5f, 0.5f));
    EXPECT_FALSE(_pointer.Next().down);
}

// The button may come up while another window has the focus, and that release might not arrive
// here. The press therefore has to end with the focus itself.
TEST_F(Router, LosingTheWindowReleasesAHeldPress) {
    _router.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100));
    EXPECT_TRUE(_pointer.Next().down);
    SDL_Event focus{};
    focus.type = SDL_WINDOWEVENT;
    focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    _router.Handle(focus);
    EXPECT_FALSE(_pointer.Next().down);
}

// `generate` is the zero-based button index, so key 3 gives 2, and -1 stands for a command that
// generates nothing. Plus and equals share a command, and so would the keypad's digits and the top
// row's.
TEST(KeyCommands, Keys) {
    struct Case {
        SDL_Keycode key;
        std::optional<KeyCommand> command;
        int generate;
    } cases[] = {
        {SDLK_ESCAPE, KeyCommand::Back, -1},
        {SDLK_F1, KeyCommand::ToggleDebugPanel, -1},
        {SDLK_F12, KeyCommand::Screenshot, -1},
        {SDLK_SPACE, KeyCommand::TogglePause, -1},
        {SDLK_PERIOD, KeyCommand::StepFrame, -1},
        {SDLK_PLUS, KeyCommand::Faster, -1},
        {SDLK_EQUALS, KeyCommand::Faster, -1},
        {SDLK_MINUS, KeyCommand::Slower, -1},
        {SDLK_1, KeyCommand::Generate1, 0},
        {SDLK_KP_3, KeyCommand::Generate3, 2},
        {SDLK_5, KeyCommand::Generate5, 4},
        {SDLK_6, std::nullopt, -1},
        {SDLK_a, std::nullopt, -1},
    };
    for (auto& c : cases) {
        EXPECT_EQ(CommandForKey(c.key), c.command) << c.key;
        // A key without a command has nothing to pass to GenerateIndex, so its -1 in the table
        // goes unread.
        if (c.command) {
            EXPECT_EQ(GenerateIndex(*c.command), c.generate);
        }
    }
}

}  // namespace
