/*
 * Drives the input system through its pointer backends and checks what game code sees in each
 * frame. A scripted pointer queues one sample per frame; ticking the engine consumes them, and a
 * reader component logs the mouse state its Update observes. The recording tests capture such a
 * run, pass it through JSON or a file, and replay it in a second engine, expecting identical
 * frames. The last tests call the device pointer directly, feeding it events and pulling one
 * sample per frame with Next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/input/input.h"

using namespace engine;

namespace {

/// What a component reading the pointer in Update saw in one frame.
struct Seen {
    bool down, held, up;
    Vector2 position;
    friend bool operator==(const Seen&, const Seen&) = default;
};

class PointerReader : public Component {
    INKFRONT_COMPONENT(PointerReader)
  public:
    std::vector<Seen> frames;

  protected:
    // Runs once per engine frame, so the index in frames is the frame number counted from 0.
    void Update() override {
        frames.push_back({Input::GetMouseButtonDown(0), Input::GetMouseButton(0),
                          Input::GetMouseButtonUp(0), Input::mousePosition().xy()});
    }
};

class InputTest : public ::testing::Test {
  protected:
    // Members are initialised in declaration order: input and reader are both obtained from eng,
    // so eng must stay first.
    Engine eng{EngineOptions{.loadProjectSettings = false}};
    InputSystem& input = eng.GetSystem<InputSystem>();
    PointerReader* reader = eng.CreateObject("reader")->AddComponent<PointerReader>();
};

TEST_F(InputTest, ScriptedTapGivesDownHeldUpOnTheirFrames) {
    // The script is queued before the engine runs. Each step here takes one frame, and the sixth
    // frame lies past the end of the script, where the pointer stays released at its last
    // position.
    auto& pointer = input.UseBackend<ScriptedPointer>();
    pointer.Hold(1);
    pointer.Press({100, 200});
    pointer.MoveTo({110, 200});
    pointer.Hold(1);
    pointer.Release();
    eng.Run(6);
    const std::vector<Seen> expected{
        {false, false, false, {0, 0}},    {true, true, false, {100, 200}},
        {false, true, false, {110, 200}}, {false, true, false, {110, 200}},
        {false, false, true, {110, 200}}, {false, false, false, {110, 200}},
    };
    EXPECT_EQ(reader->frames, expected);
}

TEST_F(InputTest, TouchPhasesFollowThePointer) {
    auto& pointer = input.UseBackend<ScriptedPointer>();
    pointer.Press({10, 10});
    pointer.Hold(1);
    pointer.MoveTo({0, 10});
    pointer.Release();
    struct Row {
        TouchPhase phase;
        float dx;
    };
    // The release frame still reports one touch, with phase Ended; only the frame after it has
    // none. The delta is taken against the previous frame: 0 - 10 = -10 for the move.
    const std::vector<Row> rows{{TouchPhase::Began, 0},
                                {TouchPhase::Stationary, 0},
                                {TouchPhase::Moved, -10},
                                {TouchPhase::Ended, 0}};
    for (size_t i = 0; i < rows.size(); ++i) {
        eng.Tick();
        // ASSERT stops the test here, because GetTouch throws when there is no touch at that
        // index.
        ASSERT_EQ(input.touchCount(), 1) << "frame " << i;
        Touch t = input.GetTouch(0);
        EXPECT_EQ(t.phase, rows[i].phase) << "frame " << i;
        EXPECT_FLOAT_EQ(t.deltaPosition.x, rows[i].dx) << "frame " << i;
    }
    eng.Tick();
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_THROW(input.GetTouch(0), GameError);
}

TEST_F(InputTest, DragEndsAtItsTargetStillPressed) {
    auto& pointer = input.UseBackend<ScriptedPointer>();
    // The drag takes one press frame plus four moves, five in all. Frame 2 is two quarters of the
    // way: (20, 40) out of (40, 80).
    pointer.Drag({0, 0}, {40, 80}, 4);
    eng.Run(5);
    ASSERT_EQ(reader->frames.size(), 5u);
    EXPECT_TRUE(reader->frames[0].down);
    EXPECT_EQ(reader->frames[2].position, (Vector2{20, 40}));
    EXPECT_EQ(reader->frames[4].position, (Vector2{40, 80}));
    // The script has run out by now, and a drag adds no release of its own, so the button stays
    // held.
    eng.Run(3);
    EXPECT_TRUE(reader->frames.back().held);
}

TEST_F(InputTest, RecordingReplaysTheSameFramesThroughJson) {
    auto& pointer = input.UseBackend<ScriptedPointer>();
    // Recording starts before the first tick so that recorded frame 0 is also the reader's frame
    // 0.
    input.StartRecording();
    pointer.Hold(3);
    pointer.Press({540, 800});
    pointer.MoveTo({548, 806});
    pointer.Hold(2);
    pointer.Release();
    pointer.Hold(2);
    pointer.Tap({10, 20});
    // The script fills 12 frames: 3 idle, press, move, 2 held, release, 2 idle, and 2 for the tap.
    // The other two check that the idle tail is recorded as well.
    eng.Run(14);
    PointerRecording rec = input.StopRecording();
    EXPECT_EQ(rec.frameCount, 14);
    const std::vector<Seen> original = reader->frames;

    // Through the file form and back.
    PointerRecording loaded = PointerRecording::FromJson(rec.ToJson(), "memory");
    EXPECT_EQ(loaded.entries, rec.entries);

    Engine replay{EngineOptions{.loadProjectSettings = false}};
    auto& replayInput = replay.GetSystem<InputSystem>();
    auto& played = replayInput.UseBackend<RecordedPointer>(loaded);
    auto* replayReader = replay.CreateObject("reader")->AddComponent<PointerReader>();
    for (int f = 0; f < 14; ++f) {
        // Checked before each tick, so the recording must last for exactly frameCount frames:
        // unfinished before the 14th tick and finished after it.
        EXPECT_FALSE(played.finished());
        replay.Tick();
    }
    EXPECT_TRUE(played.finished());
    EXPECT_EQ(replayReader->frames, original);
    // Press on frame 4 (index 3), release on frame 8, the tap's press and release on 11 and 12.
    ASSERT_EQ(original.size(), 14u);
    std::string marks;
    // The order of the tests matters: a press frame has both down and held set, so down has to be
    // asked first to be marked D.
    for (const auto& s : original) marks += s.down ? 'D' : (s.up ? 'U' : (s.held ? 'h' : '.'));
    EXPECT_EQ(marks, "...DhhhU..DU..");
}

TEST_F(InputTest, RecordingSavesAndLoadsAFile) {
    PointerRecording rec;
    rec.frameCount = 5;
    // Entries are sparse, each holding a frame index and the sample that applies from there on.
    // Frame 3 has no entry and takes the sample of frame 2. The coordinates are exact in binary,
    // so they can be compared with ==.
    rec.entries = {{0, {false, {0, 0}}}, {2, {true, {1.25f, 1919.5f}}}, {4, {false, {3, 4}}}};
    auto file = std::filesystem::temp_directory_path() / "inkfront_pointer_roundtrip.json";
    rec.Save(file);
    PointerRecording back = PointerRecording::Load(file);
    std::filesystem::remove(file);
    EXPECT_EQ(back.entries, rec.entries);
    EXPECT_EQ(back.frameCount, 5);
    EXPECT_EQ(back.SampleAt(3), (PointerSample{true, {1.25f, 1919.5f}}));
    EXPECT_EQ(back.SampleAt(4).down, false);
}

TEST(PointerRecordingTest, RejectsBadFilesNamingThePath) {
    struct Case {
        const char* json;
        const char* path;
    };
    // Each case breaks one rule and names the JSON path to be blamed. Frame indices must rise
    // strictly and stay below frameCount, the button is 0 or 1, and coordinates must be numbers
    // within bounds. 9223372036854775808 is one more than a signed 64-bit integer holds. In the
    // last case the number of entries is blamed, not the index of the second one.
    const Case cases[] = {
        {R"({"frames": []})", "/frameCount"},
        {R"({"frameCount": 3})", "/frames"},
        {R"({"frameCount": 3, "frames": [[0, 1, 2]]})", "/frames/0"},
        {R"({"frameCount": 3, "frames": [[0, 2, 0, 0]]})", "/frames/0/1"},
        {R"({"frameCount": 3, "frames": [[1, 1, 0, 0], [1, 0, 0, 0]]})", "/frames/1/0"},
        {R"({"frameCount": 3, "frames": [[3, 1, 0, 0]]})", "/frames/0/0"},
        {R"({"frameCount": 3, "frames": [[0, 1, "x", 0]]})", "/frames/0/2"},
        {R"({"frameCount": 3, "frames": [[0, 1, 1e300, 0]]})", "/frames/0/2"},
        {R"({"frameCount": 3, "frames": [[0, 1, 0, -1000001]]})", "/frames/0/3"},
        {R"({"frameCount": 3, "frames": [[0, 1, 0, 1e39]]})", "/frames/0/3"},
        {R"({"frameCount": 9223372036854775808, "frames": []})", "/frameCount"},
        {R"({"frameCount": 1, "frames": [[0, 1, 0, 0], [1, 0, 0, 0]]})", "/frames"},
    };
    for (const auto& c : cases) {
        try {
            PointerRecording::FromJson(nlohmann::json::parse(c.json), "rec.json");
            ADD_FAILURE() << "accepted " << c.json;
        } catch (const AssetError& e) {
            // The closing colon makes the path match in full: an error at /frames/0 would not pass
            // for one at /frames.
            EXPECT_NE(std::string(e.what()).find(std::string("rec.json: ") + c.path + ":"),
                      std::string::npos)
                << e.what();
        }
    }
    EXPECT_THROW(PointerRecording::Load("no/such/recording.json"), AssetError);
}

TEST(DevicePointerTest, QuickClickBetweenFramesIsSpreadOverTwoFrames) {
    DevicePointer device;
    device.Motion({5, 5});
    EXPECT_EQ(device.Next(), (PointerSample{false, {5, 5}}));
    // Press and release arrive before the next frame. Each button change gets a frame of its own,
    // and motion updates the latest pending sample, so the press is seen at x = 12 and the release
    // at x = 14.
    device.ButtonDown({10, 10});
    device.Motion({12, 10});
    device.ButtonUp({14, 10});
    EXPECT_EQ(device.Next(), (PointerSample{true, {12, 10}}));
    EXPECT_EQ(device.Next(), (PointerSample{false, {14, 10}}));
    EXPECT_EQ(device.Next(), (PointerSample{false, {14, 10}}));
    device.ButtonDown({1, 1});
    device.ButtonDown({2, 2});  // a repeated press only moves
    EXPECT_EQ(device.Next(), (PointerSample{true, {2, 2}}));
    // Cancelling releases the button where the pointer last was.
    device.Cancel();
    EXPECT_EQ(device.Next(), (PointerSample{false, {2, 2}}));
}

TEST(DevicePointerTest, AFloodOfClicksKeepsTheLatestState) {
    DevicePointer device;
    // These 200 button changes arrive without a single Next between them, so one frame per change
    // would leave the pointer far behind the device.
    for (int i = 0; i < 100; ++i) {
        device.ButtonDown({float(i), 0});
        device.ButtonUp({float(i), 0});
    }
    device.ButtonDown({500, 0});
    PointerSample last;
    int frames = 0;
    // The number of frames needed to catch up is bounded by the queue limit, not by the number of
    // clicks. After that the final press must be showing.
    for (; frames < DevicePointer::kMaxQueuedChanges + 2; ++frames) last = device.Next();
    EXPECT_EQ(last, (PointerSample{true, {500, 0}}));
}

}  // namespace
