/*
 * Drives the touch manager with a scripted pointer and compares its reports as lines of text. Each
 * frame ticks the engine first, which advances the pointer script, and then polls the manager,
 * which calls the recorder bound to it. Taking a frame's lines also empties the recorder, so each
 * expectation covers one poll.
 */
#include "game/input/touch_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/input/scripted_pointer.h"
#include "game/definitions/touch_events.h"

namespace HC {
namespace {

using ::testing::ElementsAre;

/// Records every report as one line of text.
class RecordingTouchEvents : public ITouchEvents {
  public:
    void TouchBegan(engine::Vector3 p) override { Add("began " + Pos(p)); }
    void TouchMoved(engine::Vector3 p, engine::Vector2 d, ScrenSwipeState s) override {
        Add("moved " + Pos(p) + " d=" + Num(d.x) + "," + Num(d.y) + " " + EnumName(s));
    }
    void TouchEnded(engine::Vector3 p) override { Add("ended " + Pos(p)); }
    std::vector<std::string> TakeFrame() { return std::exchange(_lines, {}); }

  private:
    // Drops the fraction, so expected texts hold whole numbers and a movement below one unit reads
    // as 0.
    static std::string Num(float v) { return std::to_string(static_cast<int>(v)); }
    static std::string Pos(engine::Vector3 p) { return Num(p.x) + "," + Num(p.y); }
    void Add(std::string line) { _lines.push_back(std::move(line)); }
    std::vector<std::string> _lines;
};

class TouchManagerTest : public ::testing::Test {
  protected:
    TouchManagerTest() { touch.Bind(&events); }
    /// One frame of the engine, then one poll, as the play loop does.
    std::vector<std::string> Frame() {
        eng.Tick();
        touch.UpdateFromController();
        return events.TakeFrame();
    }
    engine::Engine eng{engine::EngineOptions{}};
    // Must stay declared after the engine, because its initialiser asks the engine for the input
    // system.
    engine::ScriptedPointer& pointer =
        eng.GetSystem<engine::InputSystem>().UseBackend<engine::ScriptedPointer>();
    RecordingTouchEvents events;
    TouchManager touch;
};

// The press frame reports both a beginning and a move. Hold(2) adds two more frames, giving three
// moves before the end. A zero delta counts as Right.
TEST_F(TouchManagerTest, PressHeldThreeFramesThenReleased) {
    pointer.Press({100, 200});
    pointer.Hold(2);
    pointer.Release();
    EXPECT_THAT(Frame(), ElementsAre("began 100,200", "moved 100,200 d=0,0 Right"));
    EXPECT_TRUE(touch.isTouch());
    EXPECT_EQ(touch.touchPhase(), engine::TouchPhase::Moved);
    EXPECT_THAT(Frame(), ElementsAre("moved 100,200 d=0,0 Right"));
    EXPECT_THAT(Frame(), ElementsAre("moved 100,200 d=0,0 Right"));
    EXPECT_THAT(Frame(), ElementsAre("ended 100,200"));
    EXPECT_FALSE(touch.isTouch());
    EXPECT_EQ(touch.touchPhase(), engine::TouchPhase::Ended);
    EXPECT_THAT(Frame(), ElementsAre());
}

TEST_F(TouchManagerTest, MovementGivesDeltaAndSwipeDirection) {
    pointer.Press({50, 50});
    pointer.MoveTo({40, 53});
    pointer.MoveTo({45, 53});
    Frame();
    EXPECT_THAT(Frame(), ElementsAre("moved 40,53 d=-10,3 Left"));
    EXPECT_FLOAT_EQ(touch.deltaPosition().x, -10.0f);
    EXPECT_THAT(Frame(), ElementsAre("moved 45,53 d=5,0 Right"));
}

// With no earlier poll, the previous position is zero, so the delta equals the position: (30, 40)
// - (0, 0).
TEST_F(TouchManagerTest, PointerHeldBeforeTheFirstPollMovesFromZeroWithoutBegan) {
    pointer.Press({30, 40});
    eng.Tick();  // the press frame passes before the battle polls
    EXPECT_THAT(Frame(), ElementsAre("moved 30,40 d=30,40 Right"));
}

}  // namespace
}  // namespace HC
