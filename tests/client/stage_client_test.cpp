// The game as a player starts it: `inkfront play` on stage 1, the begin screen's play button
// pressed, a pointer recording drawing two strokes of infantry, a few hundred frames, and the
// picture of the last one.
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "client/render/scene_renderer.h"
#include "client/ui/ui_commands.h"
#include "client_fixture.h"
#include "engine/core/engine.h"
#include "engine/input/pointer_recording.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

using namespace clienttest;
using inkfront::client::ClientOptions;
using inkfront::client::GameClient;
using inkfront::client::Image;

constexpr int kWidth = 540, kHeight = 960;
constexpr int kBattleFrames = 400;

/// Two strokes across the player's ground (window pixels, origin bottom left).
engine::PointerRecording DrawTwoStrokes() {
    engine::PointerRecording r;
    r.frameCount = kBattleFrames;
    r.entries.push_back({0, {false, {100, 450}}});
    for (int stroke = 0; stroke < 2; ++stroke) {
        int start = 10 + 110 * stroke;
        float y = stroke ? 520.0f : 450.0f;
        for (int i = 0; i <= 40; ++i) {
            float x = stroke ? 440 - 8.5f * i : 100 + 8.5f * i;
            r.entries.push_back({start + i, {true, {x, y}}});
        }
        r.entries.push_back({start + 41, {false, {stroke ? 100.0f : 440.0f, y}}});
    }
    return r;
}

/// The colour the UI images drawn over `point` add up to (later ones on top, by alpha).
glm::vec3 ComposedUiColor(engine::Engine& engine, engine::Vector2 point) {
    glm::vec3 color{0, 0, 0};
    std::vector<engine::Graphic*> graphics;
    for (auto* canvas : engine.FindObjectsOfType<engine::Canvas>()) {
        if (!canvas->isRootCanvas()) continue;
        canvas->CollectGraphics(graphics);
        for (auto* g : graphics) {
            auto* image = dynamic_cast<engine::Image*>(g);
            if (!image || image->sprite().find("Frame") != std::string::npos) continue;
            if (!image->GetScreenRect().Contains(point)) continue;
            float a = image->EffectiveAlpha();
            engine::Color c = image->color();
            color = color * (1 - a) + glm::vec3(c.r, c.g, c.b) * a;
        }
    }
    return color * 255.0f;
}

class StageClient : public ::testing::Test {
  protected:
    void SetUp() override {
        UseHeadlessDevices();
        setenv("INKFRONT_DATA_DIR", _data.path().c_str(), 1);
        DrawTwoStrokes().Save(_data.path() / "strokes.json");
    }
    void TearDown() override { unsetenv("INKFRONT_DATA_DIR"); }

    Image Keep(const std::filesystem::path& file, const std::string& name) {
        if (const char* keep = std::getenv("INKFRONT_TEST_SHOTS"))
            std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        return inkfront::client::LoadPng(file);
    }

    testsupport::TempDir _data;
};

TEST_F(StageClient, StageOneWithDrawnSoldiersShowsBothArmiesTheGaugeAndTheButtons) {
    ClientOptions options;
    options.window.width = kWidth;
    options.window.height = kHeight;
    options.frames = kBattleFrames;
    options.stage = 1;
    options.input = _data.path() / "strokes.json";
    GameClient client(options);
    auto& eng = client.engine();

    // Boot: the loading scene hands over to the battle; the play button is pressed once shown.
    for (int i = 0; i < 6000 && !client.playPressed(); ++i) client.ScriptedFrame();
    ASSERT_TRUE(client.playPressed());
    EXPECT_EQ(eng.activeSceneName(), "Main");

    // Halfway through the first stroke the drawn line shows on the ground (the camera follows
    // the front meanwhile, so the stroke bends on screen).
    for (int i = 0; i < 30; ++i) client.ScriptedFrame();
    client.RequestScreenshot(_data.path() / "stroke.png");
    client.ScriptedFrame();
    Image stroke = Keep(_data.path() / "stroke.png", "StageOneStroke");
    auto white = [](int r, int g, int b) { return r > 215 && g > 215 && b > 215; };
    EXPECT_GT(Share(stroke, {80, 300, 240, 200}, white), 0.01);

    for (int i = 0; i < kBattleFrames - 32; ++i) client.ScriptedFrame();
    auto file = _data.path() / "battle.png";
    client.RequestScreenshot(file);
    client.ScriptedFrame();
    Image shot = Keep(file, "StageOneBattle");
    ASSERT_EQ(shot.width, kWidth);
    ASSERT_EQ(shot.height, kHeight);

    // The strokes placed the player's soldiers; the enemy's are out too.
    EXPECT_GE(client.renderStats().ownSoldiers, 10);
    EXPECT_GE(client.renderStats().enemySoldiers, 1);

    // The UI band starts at the top of the gauge; the battlefield is everything above it.
    engine::SceneObject* gauge = eng.Find("DrawGauge");
    ASSERT_NE(gauge, nullptr);
    engine::Rect gaugeRect = engine::ScreenRectOf(gauge);
    float bandTop = gaugeRect.y + gaugeRect.height;
    engine::Rect field{0, bandTop + 8, static_cast<float>(kWidth), kHeight - bandTop - 8};
    EXPECT_GT(Share(shot, field, IsArmyBlue), 0.0015);
    EXPECT_GT(Share(shot, field, IsArmyRed), 0.0015);

    // The gauge shows its fill: the fill colour up to the fill amount.
    auto* fill = eng.Find("DrawGauge")
                     ->transform()
                     ->Find("Fill")
                     ->gameObject()
                     ->GetComponent<engine::Image>();
    ASSERT_NE(fill, nullptr);
    float amount = fill->fillAmount();
    ASSERT_GT(amount, 0.1f);
    engine::Rect filled{gaugeRect.x + 4, gaugeRect.y + 3, gaugeRect.width * amount - 8,
                        gaugeRect.height - 6};
    glm::vec3 expectFill = ComposedUiColor(eng, filled.center());
    auto near = [](glm::vec3 want) {
        return [want](int r, int g, int b) {
            return std::abs(r - want.r) + std::abs(g - want.g) + std::abs(b - want.b) < 45;
        };
    };
    EXPECT_GT(Share(shot, filled, near(expectFill)), 0.9);

    // The five generate buttons, each in the colour of its images (the cover over the ones
    // the gauge cannot pay for), away from the icon and the marks.
    auto buttons = inkfront::client::FindGenerateButtons(eng);
    ASSERT_EQ(buttons.size(), 5u);
    for (auto* button : buttons) {
        engine::Rect r = engine::ScreenRectOf(button);
        engine::Rect corner{r.x + r.width * 0.1f, r.y + r.height * 0.1f, r.width * 0.12f,
                            r.height * 0.12f};
        glm::vec3 want = ComposedUiColor(eng, corner.center());
        EXPECT_GT(Share(shot, corner, near(want)), 0.8) << button->name();
    }
}

TEST_F(StageClient, TheBeginScreenWaitsWithItsPlayButtonUntilPressed) {
    ClientOptions options;
    options.frames = 1;
    options.stage = 1;
    options.pressPlay = false;
    GameClient client(options);
    auto& eng = client.engine();
    // The loading scene waits for the configuration fetch on its worker thread, which a busy
    // machine may hold up for many fast frames; the begin screen then waits as long as it likes.
    for (int i = 0; i < 6000 && !inkfront::client::FindPlayButton(eng); ++i)
        client.ScriptedFrame();
    for (int i = 0; i < 240; ++i) client.ScriptedFrame();
    auto* play = inkfront::client::FindPlayButton(eng);
    ASSERT_NE(play, nullptr);
    client.RequestScreenshot(_data.path() / "begin.png");
    client.ScriptedFrame();
    Image begin = Keep(_data.path() / "begin.png", "BeginScreen");
    engine::Rect r = engine::ScreenRectOf(play);
    engine::Rect corner{r.x + 4, r.y + 4, r.width * 0.1f, r.height * 0.2f};
    glm::vec3 want = ComposedUiColor(eng, corner.center());
    EXPECT_GT(
        Share(begin, corner,
              [want](int red, int g, int b) {
                  return std::abs(red - want.r) + std::abs(g - want.g) + std::abs(b - want.b) < 45;
              }),
        0.8);
    EXPECT_FALSE(client.playPressed());
}

void PressKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

TEST_F(StageClient, KeysPauseTheFramesPressGenerateButtonsAndOpenThePanel) {
    ClientOptions options;
    options.frames = 1;
    options.stage = 1;
    GameClient client(options);
    auto& eng = client.engine();
    for (int i = 0; i < 6000 && !client.playPressed(); ++i) client.ScriptedFrame();
    for (int i = 0; i < 30; ++i) client.ScriptedFrame();  // the gauge pays for every kind

    // Key 2 selects the second button from the left: its selection frame shows.
    auto buttons = inkfront::client::FindGenerateButtons(eng);
    ASSERT_EQ(buttons.size(), 5u);
    auto frameShown = [&](int i) {
        auto* frame = buttons[i]->transform()->Find("Frame");
        return frame && frame->gameObject()->activeSelf();
    };
    EXPECT_TRUE(frameShown(0));
    PressKey(SDLK_2);
    client.ScriptedFrame();
    EXPECT_TRUE(frameShown(1));
    EXPECT_FALSE(frameShown(0));

    // Space stands the logic frames still; a second press lets them run again.
    PressKey(SDLK_SPACE);
    client.ScriptedFrame();
    int paused = eng.frameCount();
    client.ScriptedFrame();
    client.ScriptedFrame();
    EXPECT_EQ(eng.frameCount(), paused);
    PressKey(SDLK_SPACE);
    client.ScriptedFrame();
    EXPECT_EQ(eng.frameCount(), paused + 1);

    // F1 opens the panel with the debug options; frames with it open draw and go on.
    PressKey(SDLK_F1);
    for (int i = 0; i < 3; ++i) client.ScriptedFrame();
    client.RequestScreenshot(_data.path() / "panel.png");
    client.ScriptedFrame();
    Image panel = Keep(_data.path() / "panel.png", "DebugPanel");
    EXPECT_TRUE(client.debugPanelOpen());
    // The panel is a dark window at the top left (a patch right of its text).
    EXPECT_GT(Share(panel, {240, static_cast<float>(panel.height) - 160, 50, 100},
                    [](int r, int g, int b) { return r < 60 && g < 60 && b < 70; }),
              0.9);
    PressKey(SDLK_ESCAPE);
    client.ScriptedFrame();
    EXPECT_FALSE(client.debugPanelOpen());
    EXPECT_FALSE(client.quitRequested());
    PressKey(SDLK_ESCAPE);
    client.ScriptedFrame();
    EXPECT_TRUE(client.quitRequested());
}

}  // namespace
