/*
 * Checks toggle, slider and button by driving a simulated pointer over panels on the fixture's
 * canvas and reading back the controls' state. Pointer actions are queued and take effect as the
 * engine runs frames, so a Press, MoveTo or Release is followed by a tick before the result is
 * checked. Listeners collect their values in a vector, which shows both what was reported and how
 * often.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui_fixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {

using ControlsTest = UiFixture;

TEST_F(ControlsTest, ToggleFlipsOnClickAndTellsListeners) {
    auto* o = Panel("Sound", canvasObject->transform(), {540, 960}, {200, 100});
    auto* check = Panel("Check", o->transform(), {100, 50}, {50, 50})->GetComponent<Image>();
    // The check mark covers the middle of the toggle, where the test taps; with this off, the
    // toggle's own panel is the pointer's target.
    check->raycastTarget(false);
    auto* toggle = o->AddComponent<Toggle>();
    toggle->graphic(check);
    std::vector<bool> seen;
    toggle->onValueChanged().AddListener([&](bool v) { seen.push_back(v); });
    EXPECT_TRUE(toggle->isOn());
    Tap({540, 960});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->enabled());
    toggle->isOn(false);  // unchanged: no call
    // Skips the listeners but still updates the graphic, as the next check shows.
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(check->enabled());
    events.ClickByName("Sound");
    // The two entries come from the tap and the click by name; the repeated false and the silent
    // true add none.
    EXPECT_EQ(seen, (std::vector<bool>{false, false}));
    toggle->interactable(false);
    Tap({540, 960});
    EXPECT_FALSE(toggle->isOn());
}

TEST_F(ControlsTest, SliderFollowsPressAndDragWithinItsRange) {
    auto* o = Panel("Volume", canvasObject->transform(), {540, 960}, {1000, 50});
    auto* fill = Element("Fill", o->transform(), {0, 0}, {0, 0})->GetComponent<RectTransform>();
    auto* slider = o->AddComponent<Slider>();
    slider->minValue(0);
    slider->maxValue(10);
    slider->wholeNumbers(true);
    slider->fillRect(fill);
    std::vector<float> seen;
    slider->onValueChanged().AddListener([&](float v) { seen.push_back(v); });
    // The slider spans x 40..1040.
    pointer.Press({40 + 260, 960});  // 2.6 -> 3
    eng.Tick();
    EXPECT_FLOAT_EQ(slider->value(), 3);
    // The fill follows the rounded value, 3 of 10, and not the pointer's 0.26.
    EXPECT_FLOAT_EQ(fill->anchorMax().x, 0.3f);
    pointer.MoveTo({40 + 720, 980});  // 7.2 -> 7
    pointer.MoveTo({2000, 980});      // past the end -> 10
    pointer.Release();
    eng.Run(3);
    // One call per change of value. The changed y has no effect, and the release reports nothing.
    EXPECT_EQ(seen, (std::vector<float>{3, 7, 10}));
    // Values set from code are limited to the range just like dragged ones: -4 becomes the minimum
    // 0.
    slider->value(-4);
    EXPECT_FLOAT_EQ(slider->value(), 0);
    slider->wholeNumbers(false);
    slider->normalizedValue(0.25f);
    EXPECT_FLOAT_EQ(slider->value(), 2.5f);
}

TEST_F(ControlsTest, ButtonStateFollowsThePointer) {
    auto* b = MakeButton("Play", canvasObject->transform(), {540, 960}, {200, 200}, nullptr);
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Normal);
    pointer.Press({540, 960});
    eng.Tick();
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Pressed);
    // The pointer is still held down; leaving the button is enough to end the pressed look.
    pointer.MoveTo({0, 0});
    eng.Tick();
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Normal);
    pointer.Release();
    eng.Tick();
    b->interactable(false);
    EXPECT_EQ(b->currentSelectionState(), Selectable::SelectionState::Disabled);
}

}  // namespace
