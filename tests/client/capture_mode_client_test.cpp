// Capture mode on the screen: ticked as the debug panel does, the play screen's widgets are no
// longer drawn where they stood; unticked, they are back the next frame.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/debug/debug_capture_mode.h"
#include "client/ui/ui_commands.h"
#include "client_fixture.h"
#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"

namespace {

using namespace clienttest;
using inkfront::client::ClientOptions;
using inkfront::client::GameClient;
using inkfront::client::Image;

/// Share of the pixels in `rect` (engine pixels, origin bottom left) that differ clearly
/// between two pictures of the same size.
double ChangedShare(const Image& a, const Image& b, engine::Rect rect) {
    long changed = 0, total = 0;
    for (int y = std::max(0, int(rect.y)); y < std::min(a.height, int(rect.y + rect.height)); ++y)
        for (int x = std::max(0, int(rect.x)); x < std::min(a.width, int(rect.x + rect.width));
             ++x) {
            const std::uint8_t* p = a.At(x, a.height - 1 - y);
            const std::uint8_t* q = b.At(x, b.height - 1 - y);
            changed += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]) > 40;
            ++total;
        }
    return total ? static_cast<double>(changed) / total : 0.0;
}

class CaptureModeClient : public ::testing::Test {
  protected:
    void SetUp() override {
        UseHeadlessDevices();
        setenv("INKFRONT_DATA_DIR", _data.path().c_str(), 1);
    }
    void TearDown() override { unsetenv("INKFRONT_DATA_DIR"); }

    Image Shot(GameClient& client, const std::string& name) {
        auto file = _data.path() / (name + ".png");
        client.RequestScreenshot(file);
        client.ScriptedFrame();
        return inkfront::client::LoadPng(file);
    }

    testsupport::TempDir _data;
};

TEST_F(CaptureModeClient, TheWidgetsLeaveThePictureAndComeBack) {
    ClientOptions options;
    options.window.width = 540;
    options.window.height = 960;
    options.frames = 400;
    options.stage = 1;
    GameClient client(options);
    auto& eng = client.engine();
    ASSERT_TRUE(RunFramesUntil(client, [&] { return client.playPressed(); }));
    for (int i = 0; i < 10; ++i) client.ScriptedFrame();

    std::vector<engine::Rect> widgets;
    for (auto* button : inkfront::client::FindGenerateButtons(eng))
        widgets.push_back(engine::ScreenRectOf(button));
    for (const char* name : {"DrawGauge", "OptionsButton"}) {
        engine::SceneObject* widget = eng.Find(name);
        ASSERT_NE(widget, nullptr) << name;
        widgets.push_back(engine::ScreenRectOf(widget));
    }
    ASSERT_EQ(widgets.size(), 7u);

    HyperCasualTemplate::DebugCaptureMode::CaptureMode(true);
    const Image hidden = Shot(client, "capture");
    HyperCasualTemplate::DebugCaptureMode::CaptureMode(false);
    const Image shown = Shot(client, "normal");

    for (const engine::Rect& r : widgets)
        EXPECT_GT(ChangedShare(hidden, shown, r), 0.5) << r.x << "," << r.y;
    // The battlefield between the castles is the same picture a frame apart.
    const engine::Rect middle{100, 450, 340, 150};
    EXPECT_LT(ChangedShare(hidden, shown, middle), 0.1);
}

}  // namespace
