// The client end to end on a battlefield of the game's templates: a window on SDL's offscreen
// driver, frames drawn, a screenshot written and read back.
#include <gtest/gtest.h>

#include "battlefield_scene.h"
#include "client/render/scene_renderer.h"
#include "client_fixture.h"
#include "engine/core/engine.h"
#include "engine/render/line_renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

using namespace clienttest;
using inkfront::client::ClientOptions;
using inkfront::client::GameClient;
using inkfront::client::Image;
using inkfront::client::LoadPng;

// Tests of the client on a scene written for them. Start hands the client to the test body, so it
// is destroyed when the body ends, before TearDown unsets the data folder and before _assets
// resets the asset root.
class BattlefieldClient : public ::testing::Test {
  protected:
    // The scene file and the environment must be in place before Start, because the GameClient is
    // constructed there with this scene as its boot scene.
    void SetUp() override {
        UseHeadlessDevices();
        setenv("INKFRONT_DATA_DIR", _data.path().c_str(), 1);
        _assets.WriteScene("ClientTest", BattlefieldScene());
    }
    void TearDown() override { unsetenv("INKFRONT_DATA_DIR"); }

    // The boot scene must carry the same name SetUp wrote. Play is not pressed, so the test stays
    // on the scene it booted into.
    std::unique_ptr<GameClient> Start(int width = 540, int height = 960) {
        ClientOptions options;
        options.window.width = width;
        options.window.height = height;
        options.bootScene = "ClientTest";
        options.frames = 1;
        options.pressPlay = false;
        return std::make_unique<GameClient>(options);
    }

    // Runs `frames` frames, then one more that writes the requested screenshot, so the picture
    // shows frame `frames` + 1. Each call overwrites the same shot.png.
    Image Shoot(GameClient& client, int frames) {
        for (int i = 0; i < frames; ++i) client.ScriptedFrame();
        auto file = _data.path() / "shot.png";
        client.RequestScreenshot(file);
        client.ScriptedFrame();
        // INKFRONT_TEST_SHOTS=<folder> keeps the pictures for a person to look at.
        if (const char* keep = std::getenv("INKFRONT_TEST_SHOTS")) {
            // The kept picture is named after the running test, so a test that shoots twice keeps
            // only its last picture. The folder must already exist, since copy_file throws when it
            // cannot write there.
            auto name =
                std::string(::testing::UnitTest::GetInstance()->current_test_info()->name());
            std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
        return LoadPng(file);
    }

    testsupport::TempDir _data;
    OverlayAssets _assets;
};

TEST_F(BattlefieldClient, ScreenshotShowsBothArmiesTheGaugeAndTheButtons) {
    auto client = Start();
    auto& eng = client->engine();
    auto* stroke = eng.Find("Stroke")->GetComponent<engine::LineRenderer>();
    stroke->SetPositions(
        std::vector<engine::Vector3>{{-2, -2, -0.05f}, {0, -1.6f, -0.05f}, {2, -2.2f, -0.05f}});

    Image shot = Shoot(*client, 30);
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    EXPECT_EQ(client->renderStats().ownSoldiers, 12);
    EXPECT_EQ(client->renderStats().enemySoldiers, 12);

    // The battlefield: everything above the play-screen band (330 of 1920 reference units).
    const float band = 330.0f * shot.height / 1920.0f;
    // At 960 pixels high the band is 330 * 960 / 1920 = 165 pixels. The field starts 4 pixels
    // above it, at 169, and its height of 791 ends it exactly at the top edge, so no blue or red
    // from the band is counted.
    engine::Rect field{0, band + 4, static_cast<float>(shot.width), shot.height - band - 4};
    // Of the 540 x 791 pixels in the field, 0.002 is about 854, enough to show that an army is
    // drawn without fixing its pose or place.
    EXPECT_GT(Share(shot, field, IsArmyBlue), 0.002);
    EXPECT_GT(Share(shot, field, IsArmyRed), 0.002);

    // The gauge shows its fill amount: cyan over the left 60 %, none over the rest.
    engine::Rect fill = engine::ScreenRectOf(eng.Find("GaugeFill"));
    // Both samples stay 4 pixels off the 60 % boundary and off the gauge's ends, and 3 pixels off
    // its top and bottom, so blended edge pixels count for neither side.
    engine::Rect filled{fill.x + 4, fill.y + 3, fill.width * 0.6f - 8, fill.height - 6};
    engine::Rect empty{fill.x + fill.width * 0.6f + 4, fill.y + 3, fill.width * 0.4f - 8,
                       fill.height - 6};
    auto cyan = [](int r, int g, int b) { return r < 90 && g > 170 && b > 220; };
    EXPECT_GT(Share(shot, filled, cyan), 0.9);
    EXPECT_LT(Share(shot, empty, cyan), 0.05);

    // Each of the five buttons shows its image colour over most of its square.
    for (int i = 0; i < 5; ++i) {
        engine::Rect r = engine::ScreenRectOf(eng.Find("Button" + std::to_string(i)));
        // Only the middle 70 % of each side is sampled, which leaves out the button's border. The
        // 0.6 below lets up to 40 % of that area show something other than the image colour.
        engine::Rect inner{r.x + r.width * 0.15f, r.y + r.height * 0.15f, r.width * 0.7f,
                           r.height * 0.7f};
        auto cream = [](int r, int g, int b) { return r > 215 && g > 200 && b > 150 && b < 200; };
        EXPECT_GT(Share(shot, inner, cream), 0.6) << "button " << i;
    }
}

// Uses a size other than Start's default, so a client that ignored the options would fail. The
// picture and the engine's ScreenSystem must both agree with the window.
TEST_F(BattlefieldClient, WindowSizeBecomesTheEngineScreenAndThePicture) {
    auto client = Start(360, 640);
    Image shot = Shoot(*client, 2);
    EXPECT_EQ(shot.width, 360);
    EXPECT_EQ(shot.height, 640);
    auto& screen = client->engine().GetSystem<engine::ScreenSystem>();
    EXPECT_EQ(screen.width(), 360);
    EXPECT_EQ(screen.height(), 640);
}

}  // namespace
