/*
 * Checks which object receives the pointer and which events it hears, for taps, drags and clicks
 * by name. Small components write the events they get into a shared list, so that the order and
 * the receiver can be compared as text. Raycasts find the topmost element under the pointer,
 * taking canvas order, hierarchy and canvas groups into account; events then travel from there up
 * to a handler. Pointer actions are played out over engine frames, while a click by name goes
 * through at once but obeys the same covering rules.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "ui_fixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// The engine creates the spies, so they cannot be handed a list; they find the running test's list
// here. The fixture sets it before each test.
std::vector<std::string>* g_events = nullptr;

/// Records every pointer event it gets as "<object>.<event>".
class Spy : public Component,
            public IPointerEnterHandler,
            public IPointerExitHandler,
            public IPointerDownHandler,
            public IPointerUpHandler,
            public IPointerClickHandler {
    INKFRONT_COMPONENT(Spy)
  public:
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }

  private:
    void Note(const char* what) {
        // Null once the test is torn down, when events are dropped instead of recorded.
        if (g_events) g_events->push_back(gameObject()->name() + "." + what);
    }
};

/// Only hears enter and exit (like a label's parent panel).
class HoverSpy : public Component, public IPointerEnterHandler, public IPointerExitHandler {
    INKFRONT_COMPONENT(HoverSpy)
  public:
    void OnPointerEnter(PointerEventData&) override {
        g_events->push_back(gameObject()->name() + ".enter");
    }
    void OnPointerExit(PointerEventData&) override {
        g_events->push_back(gameObject()->name() + ".exit");
    }
};

class EventSystemTest : public UiFixture {
  protected:
    void SetUp() override { g_events = &seen; }
    // The list is a member of this class and is destroyed before the base fixture; without the
    // reset, a spy hearing an event after that would write into a dead vector.
    void TearDown() override { g_events = nullptr; }
    // Hands over the events and leaves the list empty, so each check sees just what happened since
    // the one before.
    std::vector<std::string> TakeEvents() { return std::exchange(seen, {}); }
    std::vector<std::string> seen;
};

using Events = std::vector<std::string>;

TEST_F(EventSystemTest, ClickGoesToTheTopmostButton) {
    int under = 0, over = 0, sibling = 0, child = 0;
    MakeButton("Under", canvasObject->transform(), {300, 300}, {200, 200}, &under);
    // A later sibling lies above an earlier one.
    MakeButton("Over", canvasObject->transform(), {350, 300}, {200, 200}, &over);
    // Positions are centres: Under spans x 200 to 400 and Over 250 to 450. At 320 they overlap,
    // and at 210 only Under is left.
    Tap({320, 300});
    EXPECT_EQ(under, 0);
    EXPECT_EQ(over, 1);
    Tap({210, 300});  // only the first button is there
    EXPECT_EQ(under, 1);

    // A child lies above its parent and above the parent's earlier siblings.
    auto* parent =
        MakeButton("Parent", canvasObject->transform(), {800, 800}, {300, 300}, &sibling);
    // Positions count from the parent's corner, so (150, 150) is the middle of the 300 x 300
    // parent and coincides with the tap at (800, 800).
    MakeButton("Child", parent->transform(), {150, 150}, {100, 100}, &child);
    Tap({800, 800});
    EXPECT_EQ(child, 1);
    EXPECT_EQ(sibling, 0);

    // A canvas with a higher sorting order covers one made after it with a lower one.
    auto* topCanvasObject = eng.CreateObject("TopCanvas");
    int top = 0;
    MakeButton("OnTop", topCanvasObject->transform(), {350, 300}, {200, 200}, &top);
    auto* topCanvas = topCanvasObject->AddComponent<Canvas>();
    topCanvas->sortingOrder(5);
    // First the fixture's canvas wins with 10 against 5, then it loses with 0 against 5. The same
    // tap at (320, 300) goes to Over and then to OnTop.
    canvas->sortingOrder(10);
    Tap({320, 300});
    EXPECT_EQ(over, 2);
    canvas->sortingOrder(0);
    Tap({320, 300});
    EXPECT_EQ(top, 1);
    EXPECT_EQ(over, 2);
}

TEST_F(EventSystemTest, VisibleGroupBlocksAndHiddenGroupLetsThrough) {
    int below = 0, inside = 0;
    MakeButton("Below", canvasObject->transform(), {540, 960}, {300, 300}, &below);
    auto* panel = Panel("Dialog", canvasObject->transform(), {540, 960}, {1080, 1920});
    auto* group = panel->AddComponent<CanvasGroup>();
    auto* inner = MakeButton("Inner", panel->transform(), {540, 300}, {200, 100}, &inside);

    // Shown but not interactable: the dialog takes the pointer and its button is dead.
    group->interactable(false);
    // The first tap meets the bare dialog above Below, the second the disabled Inner. Neither may
    // fall through to what lies beneath.
    Tap({540, 960});
    Tap({540, 300});
    EXPECT_EQ(below, 0);
    EXPECT_EQ(inside, 0);
    EXPECT_FALSE(inner->IsInteractable());
    EXPECT_THROW(events.ClickByName("Inner"), GameError);
    // Caught by hand because the message matters: it has to name the object that is in the way.
    try {
        events.ClickByName("Below");
        ADD_FAILURE() << "clicked a covered button";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("covered by \"Dialog\""), std::string::npos)
            << e.what();
    }

    // Hidden the way the menus hide: alpha 0, lets the pointer through.
    group->alpha(0);
    group->blocksRaycasts(false);
    // Interactable again, so what keeps the next taps away from the dialog is the group being
    // hidden and not blocking, not a disabled button.
    group->interactable(true);
    Tap({540, 960});
    EXPECT_EQ(below, 1);
    Tap({540, 300});  // the hidden dialog's button takes nothing either
    EXPECT_EQ(inside, 0);
    events.ClickByName("Below");
    EXPECT_EQ(below, 2);

    // Shown and interactable again.
    group->alpha(1);
    group->blocksRaycasts(true);
    Tap({540, 300});
    EXPECT_EQ(inside, 1);
}

TEST_F(EventSystemTest, TapSendsEnterDownThenUpClickExit) {
    auto* button = Panel("Generate", canvasObject->transform(), {200, 200}, {200, 200});
    button->AddComponent<Spy>();
    // The press takes effect in the frame that follows, and enter comes before down within that
    // same frame.
    pointer.Press({200, 200});
    eng.Tick();
    EXPECT_EQ(TakeEvents(), (Events{"Generate.enter", "Generate.down"}));
    pointer.Hold(3);
    eng.Run(3);
    // Holding still sends nothing: events mark changes, not frames.
    EXPECT_EQ(TakeEvents(), Events{});
    pointer.Release();
    eng.Tick();
    // A touch pointer ceases to exist when lifted, so the exit follows the click although the
    // pointer never moved away.
    EXPECT_EQ(TakeEvents(), (Events{"Generate.up", "Generate.click", "Generate.exit"}));
    // No hover while the pointer is up.
    pointer.MoveTo({200, 200});
    eng.Run(3);
    EXPECT_EQ(TakeEvents(), Events{});
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestHandlerAndEnterWalksTheParents) {
    auto* panel = Element("Panel", canvasObject->transform(), {540, 960}, {600, 600});
    panel->AddComponent<HoverSpy>();
    auto* button = Panel("Button", panel->transform(), {300, 300}, {200, 200});
    button->AddComponent<Spy>();
    // The label is the raycast target; it has no handler, so its button hears the events.
    Panel("Label", button->transform(), {100, 100}, {100, 50});
    // Enter and exit reach the handlers up the parent chain, innermost first, which is why Panel
    // hears them. Down, up and click stop at Button, the nearest object that handles them.
    Tap({540, 960});
    EXPECT_EQ(TakeEvents(), (Events{"Button.enter", "Panel.enter", "Button.down", "Button.up",
                                    "Button.click", "Button.exit", "Panel.exit"}));
}

TEST_F(EventSystemTest, DraggingAcrossButtonsExitsAndEntersAndClicksNothing) {
    auto* a = Panel("A", canvasObject->transform(), {200, 200}, {200, 200});
    a->AddComponent<Spy>();
    auto* b = Panel("B", canvasObject->transform(), {600, 200}, {200, 200});
    b->AddComponent<Spy>();
    // A spans x 100 to 300 and B 500 to 700, so the drag leaves A, crosses a gap that belongs to
    // neither and ends on B.
    pointer.Drag({200, 200}, {600, 200}, 4);  // over the gap, then onto B
    pointer.Release();
    eng.Run(6);
    // The up goes to A, where the press began, although the pointer is over B. A click needs press
    // and release on the same object, so neither gets one.
    EXPECT_EQ(TakeEvents(), (Events{"A.enter", "A.down", "A.exit", "B.enter", "A.up", "B.exit"}));
}

TEST_F(EventSystemTest, StrokeOverTheFieldIsNotOverUi) {
    MakeButton("Generate", canvasObject->transform(), {540, 100}, {200, 200}, nullptr);
    EXPECT_FALSE(events.IsPointerOverGameObject());
    pointer.Press({540, 1200});
    eng.Tick();
    // The press landed where there is no element, so game code that asks this may treat it as a
    // stroke on the field.
    EXPECT_FALSE(events.IsPointerOverGameObject());
    pointer.MoveTo({540, 100});
    eng.Tick();
    // The answer follows the current position even in the middle of a gesture that began outside
    // the UI.
    EXPECT_TRUE(events.IsPointerOverGameObject());
    EXPECT_EQ(events.currentRaycast()->name(), "Generate");
    pointer.Release();
    eng.Tick();
    pointer.Hold(1);
    eng.Tick();
    // The last position is still over Generate, but a lifted pointer is over nothing.
    EXPECT_FALSE(events.IsPointerOverGameObject());
}

TEST_F(EventSystemTest, ClickByNameFailsClearly) {
    int clicks = 0;
    auto* b = MakeButton("PlayButton", canvasObject->transform(), {540, 960}, {300, 120}, &clicks);
    Panel("Picture", canvasObject->transform(), {100, 100}, {50, 50});
    // Fails the test when the click goes through and otherwise looks for the reason in the
    // message, so each refusal below has to give its own cause.
    auto expectFailure = [&](const char* name, const std::string& fragment) {
        try {
            EventSystem::ClickByName(eng, name);
            ADD_FAILURE() << "clicked " << name;
        } catch (const GameError& e) {
            EXPECT_NE(std::string(e.what()).find(fragment), std::string::npos) << e.what();
        }
    };
    expectFailure("NoSuchButton", "no active object named \"NoSuchButton\"");
    expectFailure("Picture", "\"Picture\" has no button");
    b->interactable(false);
    expectFailure("PlayButton", "\"PlayButton\" is not interactable");
    b->interactable(true);
    // The button is active and interactable, but a real tap would pass it by. Clicking by name
    // refuses too, so that it cannot do what a player could not.
    b->GetComponent<Image>()->raycastTarget(false);
    expectFailure("PlayButton", "takes no pointer at its centre");
    b->GetComponent<Image>()->raycastTarget(true);
    b->gameObject()->SetActive(false);
    expectFailure("PlayButton", "no active object");
    b->gameObject()->SetActive(true);
    EventSystem::ClickByName(eng, "PlayButton");
    // Exactly one click after the conditions are restored also shows that none of the refused
    // attempts had clicked.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events.ScreenPointOf("PlayButton"), (Vector2{540, 960}));
}

TEST_F(EventSystemTest, ClickByNameSendsTheEventsOfATap) {
    auto* button = Panel("Archer", canvasObject->transform(), {540, 960}, {200, 200});
    button->AddComponent<Spy>();
    // ClickByName insists on a button, so the spy alone would not do; the spy is there to record
    // what the button's object hears.
    button->AddComponent<Button>();
    events.ClickByName("Archer");
    EXPECT_EQ(TakeEvents(),
              (Events{"Archer.enter", "Archer.down", "Archer.up", "Archer.click", "Archer.exit"}));
}

TEST_F(EventSystemTest, AThrowingListenerIsLoggedAndTheFrameGoesOn) {
    int later = 0;
    auto* b = MakeButton("Boom", canvasObject->transform(), {540, 960}, {200, 200}, nullptr);
    b->onClick().AddListener([] { throw std::runtime_error("listener failed"); });
    // Sits on the same object as the failing button, so it shows whether the exception cuts off
    // the other handlers.
    b->gameObject()->AddComponent<Spy>();
    MakeButton("Other", canvasObject->transform(), {100, 100}, {100, 100}, &later);
    LogCapture log;
    // Keeps the expected error out of the test output; the capture still receives it. Turned on
    // again right after the tap, so later messages are printed.
    Log::SetStderr(false);
    Tap({540, 960});
    Log::SetStderr(true);
    EXPECT_EQ(log.CountContaining(LogLevel::Error, "listener failed"), 1);
    // The spy on the same object still heard its click and exit after the failing button.
    EXPECT_EQ(TakeEvents(),
              (Events{"Boom.enter", "Boom.down", "Boom.up", "Boom.click", "Boom.exit"}));
    Tap({100, 100});
    EXPECT_EQ(later, 1);
}

TEST_F(EventSystemTest, DestroyingAPressedButtonDuringTheGestureIsSafe) {
    auto* victim = Panel("Victim", canvasObject->transform(), {540, 960}, {200, 200});
    victim->AddComponent<Spy>();
    pointer.Press({540, 960});
    eng.Tick();
    // Destroyed between press and release, while the event system still remembers it as pressed
    // and hovered.
    eng.Destroy(victim);
    pointer.Hold(2);
    pointer.Release();
    eng.Run(3);
    // No up, click or exit is sent to the destroyed object. The texts hold copies of its name, so
    // comparing them does not touch it.
    EXPECT_EQ(TakeEvents(), (Events{"Victim.enter", "Victim.down"}));
    // The event system forgot it; a new gesture works.
    int clicks = 0;
    // Placed where the victim was, so a leftover pressed or hovered state would get in the way of
    // this tap.
    MakeButton("Next", canvasObject->transform(), {540, 960}, {200, 200}, &clicks);
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
}

}  // namespace
