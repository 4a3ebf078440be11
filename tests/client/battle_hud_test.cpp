// The battle screen read at a glance: both castles' bars at the top, markers for what the HUD
// covers, and generate buttons whose three states differ.
#include "client/ui/battle_hud.h"

#include <gtest/gtest.h>

#include "client/ui/ad_card.h"
#include "client/ui/ui_commands.h"
#include "client_fixture.h"
#include "engine/core/engine.h"
#include "engine/ui/rect_transform.h"
#include "game/drawing/generate_view.h"
#include "game/scene/hp_gauge_view.h"
#include "game/structures/castle.h"
#include "game/structures/castle_view.h"
#include "headless/headless_game.h"

namespace {

using namespace clienttest;
using inkfront::client::BattleHud;
using inkfront::client::ClientOptions;
using inkfront::client::FieldMarker;
using inkfront::client::GameClient;
using inkfront::client::HudLayout;
using inkfront::client::Image;
using inkfront::client::PlaceBeginMarkers;
using inkfront::client::PlaceMarkers;

// The window is opened at this size and the same numbers go to the marker and layout calls, so
// expected positions such as 504 (540 less a margin of 36) hold both for the pure placement tests
// and for the pictures.
constexpr int kWidth = 540, kHeight = 960;

// Runs without a client: the layout is filled by hand, with the free field between y = 170 and y =
// 890, y counting upwards from the bottom of the screen.
TEST(PlaceMarkers, OnlyWhatABandCoversGetsAMarkerAtThatBandsEdgeKeptOnScreen) {
    HudLayout layout;
    layout.width = kWidth;
    layout.height = kHeight;
    layout.bottomEdge = 170;
    layout.topEdge = 890;
    struct Case {
        const char* what;
        engine::Vector2 at;
        bool placed;
        bool bottom;
        // Expected tip position, compared only when a marker is placed. A tip keeps 36 pixels from
        // either side: an object at x = 3 gives 36, one at 539 gives 504, and one at 270 stays at
        // 270.
        float x;
    };
    // A point needs to be on the screen and behind a band to count as covered. Hence y = 100 is
    // placed, y = 171 misses the band by one pixel, and y = -5 gets nothing although it is below
    // the bottom edge too.
    const Case cases[] = {
        {"in plain view", {270, 500}, false, false, 0},
        {"under the buttons", {270, 100}, true, true, 270},
        {"under the buttons at the left edge", {3, 60}, true, true, 36},
        {"under the buttons at the right edge", {539, 60}, true, true, 504},
        {"under the castle bars", {200, 930}, true, false, 200},
        {"just above the buttons", {270, 171}, false, false, 0},
        {"below the screen", {270, -5}, false, false, 0},
        {"beside the screen", {600, 100}, false, false, 0},
    };
    for (const Case& c : cases) {
        FieldMarker m;
        m.kind = FieldMarker::Kind::Floor;
        m.screen = c.at;
        m.text = "x2";
        // One marker goes in per call, so the result has size 0 or 1 and neighbours cannot
        // influence its position.
        auto placed = PlaceMarkers({m}, layout);
        // Fatal on purpose: the lines below read placed[0], which must not happen on an empty
        // result.
        ASSERT_EQ(placed.size(), c.placed ? 1u : 0u) << c.what;
        if (!c.placed) continue;
        EXPECT_EQ(placed[0].bottom, c.bottom) << c.what;
        EXPECT_FLOAT_EQ(placed[0].at.x, c.x) << c.what;
        // The tip sits on the band's edge however deep the object lies: y = 100 and y = 60 both
        // give 170, and y = 930 gives 890.
        EXPECT_FLOAT_EQ(placed[0].at.y, c.bottom ? layout.bottomEdge : layout.topEdge) << c.what;
        EXPECT_EQ(placed[0].marker.text, "x2") << c.what;
    }
}

// The reverse of the battle rule: here an object in plain view gets nothing and one outside the
// screen is pointed at, provided it is a castle or tent of the enemy.
TEST(PlaceBeginMarkers, OnlyTheEnemysCastleAndTentsOffTheScreenGetANamedMarkerAtItsEdge) {
    // Height in pixels of the strip at the bottom that a tip must stay above.
    const float bannerTop = kHeight * inkfront::client::kBannerHeightShare;
    struct Case {
        const char* what;
        FieldMarker::Kind kind;
        bool own;
        engine::Vector2 at;
        bool placed;
        bool down;
        float x;
        const char* name;
    };
    // The top edge ends further left than the bottom one. The tent at x = 700 is stopped at 540 *
    // 0.78 - 36 = 385.2, while the tent at x = 600 below the screen is stopped at 504. Left of the
    // screen, x = -300 becomes 36.
    const Case cases[] = {
        {"enemy castle above",
         FieldMarker::Kind::Castle,
         false,
         {270, 1500},
         true,
         false,
         270,
         "enemy castle"},
        {"enemy tent above, off to the left",
         FieldMarker::Kind::Tent,
         false,
         {-300, 1200},
         true,
         false,
         36,
         "tent"},
        {"enemy tent below", FieldMarker::Kind::Tent, false, {600, -40}, true, true, 504, "tent"},
        {"enemy tent beside, high",
         FieldMarker::Kind::Tent,
         false,
         {700, 800},
         true,
         false,
         kWidth * 0.78f - 36,
         "tent"},
        {"enemy castle in view", FieldMarker::Kind::Castle, false, {270, 700}, false, false, 0, ""},
        {"the player's castle below",
         FieldMarker::Kind::Castle,
         true,
         {270, -50},
         false,
         false,
         0,
         ""},
        {"a floor above", FieldMarker::Kind::Floor, false, {270, 1200}, false, false, 0, ""},
    };
    for (const Case& c : cases) {
        FieldMarker m;
        m.kind = c.kind;
        m.own = c.own;
        m.screen = c.at;
        // The marker goes in without a text, so the name compared below has to come from
        // PlaceBeginMarkers itself.
        auto placed = PlaceBeginMarkers({m}, kWidth, kHeight);
        ASSERT_EQ(placed.size(), c.placed ? 1u : 0u) << c.what;
        if (!c.placed) continue;
        EXPECT_EQ(placed[0].bottom, c.down) << c.what;
        EXPECT_FLOAT_EQ(placed[0].at.x, c.x) << c.what;
        EXPECT_EQ(placed[0].marker.text, c.name) << c.what;
        // The tag beyond the tip stays inside the screen and clear of the banner.
        EXPECT_GT(placed[0].at.y, bannerTop) << c.what;
        EXPECT_LT(placed[0].at.y, kHeight) << c.what;
    }
}

// Boots stage 1 in a real client and stops at one of two moments, chosen by PressesPlay(): some
// frames into the battle, or on the begin screen with the play button showing.
class HudClient : public ::testing::Test {
  protected:
    void SetUp() override {
        UseHeadlessDevices();
        // Set before the client is constructed, so that it starts with the throw-away folder
        // already in place.
        setenv("INKFRONT_DATA_DIR", _data.path().c_str(), 1);
        ClientOptions options;
        options.window.width = kWidth;
        options.window.height = kHeight;
        options.frames = 1;
        options.stage = 1;
        // The virtual call reaches a derived fixture's answer because SetUp runs after
        // construction; from the fixture's constructor it would get this class's own.
        options.pressPlay = PressesPlay();
        _client = std::make_unique<GameClient>(options);
        if (PressesPlay()) {
            // Waits by condition, not by a number of frames, since loading takes real time. A
            // fatal failure in SetUp also keeps the test body from running on a client that never
            // got there.
            ASSERT_TRUE(RunFramesUntil(*_client, [&] { return _client->playPressed(); }));
            for (int i = 0; i < 30; ++i) _client->ScriptedFrame();
        } else {
            ASSERT_TRUE(RunFramesUntil(
                *_client, [&] { return inkfront::headless::PlayButtonShown(_client->engine()); }));
            for (int i = 0; i < 10; ++i) _client->ScriptedFrame();
        }
    }
    /// False: the client stays on the begin screen.
    virtual bool PressesPlay() const { return true; }
    void TearDown() override {
        // The client goes first, while the variable and the temporary folder it was started with
        // still exist.
        _client.reset();
        unsetenv("INKFRONT_DATA_DIR");
    }

    // The request is served by the frame that follows it, so each call moves the client on by one
    // frame and shows the state after that frame. A folder named by INKFRONT_TEST_SHOTS must
    // already exist, as copy_file does not create it.
    Image Shoot(const std::string& name) {
        auto file = _data.path() / (name + ".png");
        _client->RequestScreenshot(file);
        _client->ScriptedFrame();
        if (const char* keep = std::getenv("INKFRONT_TEST_SHOTS"))
            std::filesystem::copy_file(file, std::filesystem::path(keep) / ("Hud" + name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        return inkfront::client::LoadPng(file);
    }

    HC::CastleView* CastleOf(HC::ArmyType army) {
        // Views without a castle are skipped; null means that no view matched, which the caller
        // has to check.
        for (auto* view : _client->engine().FindObjectsOfType<HC::CastleView>())
            if (view->castle() && view->castle()->armyType() == army) return view;
        return nullptr;
    }

    testsupport::TempDir _data;
    std::unique_ptr<GameClient> _client;
};

TEST_F(HudClient, BothCastlesBarsShowAtTheTopAndFollowTheirHitPoints) {
    // The enemy's bar above, the player's in blue below it (layout of the 540 x 960 window).
    const engine::Rect enemyBar{60, kHeight - 30, 300, 16};
    // The bars cover y 930 to 946 and 902 to 918, so the two samples share no row and one bar's
    // colour cannot count for the other.
    const engine::Rect ownBar{60, kHeight - 58, 300, 16};
    Image full = Shoot("Full");
    EXPECT_GT(Share(full, enemyBar, IsArmyRed), 0.8);
    EXPECT_GT(Share(full, ownBar, IsArmyBlue), 0.8);

    // Half the player's hit points: the right half of its bar is empty, the enemy's stays full.
    HC::CastleView* own = CastleOf(HC::ArmyType::Own);
    ASSERT_NE(own, nullptr);
    // Changes the gauge's view alone, not the castle's hit points; the next Shoot draws it.
    own->hpGaugeView()->SetGaugeView(0.5f);
    Image half = Shoot("Half");
    // The bar runs from x = 44 to 421.2, which puts its middle at 232.6. The samples below take 52
    // to 220.6 and 244.6 to 373.2, leaving 12 pixels free on both sides of the middle so that the
    // boundary itself does not blur either share.
    const float barRight = kWidth * 0.78f, barLeft = 12 + 32;
    const float middle = (barLeft + barRight) * 0.5f;
    EXPECT_GT(Share(half, {barLeft + 8, ownBar.y, middle - barLeft - 20, 16}, IsArmyBlue), 0.8);
    EXPECT_LT(Share(half, {middle + 12, ownBar.y, barRight - middle - 60, 16}, IsArmyBlue), 0.05);
    EXPECT_GT(Share(half, enemyBar, IsArmyRed), 0.8);
}

TEST_F(HudClient, ThePlayersCastleUnderTheButtonsGetsAMarkerAboveThem) {
    // This HUD serves only to measure the layout; the pictures come from the client's own drawing.
    BattleHud hud(nullptr);
    HudLayout layout;
    ASSERT_TRUE(hud.Measure(_client->engine(), kWidth, kHeight, layout));
    _client->ScriptedFrame();
    auto placed = PlaceMarkers(_client->fieldMarkers(), layout);
    auto castle = std::find_if(placed.begin(), placed.end(), [](const auto& p) {
        return p.marker.kind == FieldMarker::Kind::Castle && p.marker.own;
    });
    ASSERT_NE(castle, placed.end()) << "the player's castle stands under the buttons at the start";
    EXPECT_TRUE(castle->bottom);

    // Its tag stands just above the band: the castle glyph in blue on the dark tag.
    Image shot = Shoot("Marker");
    // A box of 80 by 22 pixels centred on the tip, starting 8 above the band. The blue threshold
    // is low because the glyph fills little of it: 3% of 1760 pixels is about 53.
    const engine::Rect tag{castle->at.x - 40, layout.bottomEdge + 8, 80, 22};
    EXPECT_GT(Share(shot, tag, IsArmyBlue), 0.03);
    EXPECT_GT(Share(shot, tag, [](int r, int g, int b) { return r < 60 && g < 60 && b < 60; }),
              0.2);
}

TEST_F(HudClient, GenerateButtonsShowSelectedAvailableAndUnavailableApart) {
    auto buttons = inkfront::client::FindGenerateButtons(_client->engine());
    // The buttons are addressed by position below, so their count is settled first.
    ASSERT_EQ(buttons.size(), 5u);
    auto* infantry = buttons[0]->GetComponent<HC::GenerateView>();
    auto* archer = buttons[1]->GetComponent<HC::GenerateView>();
    auto* fire = buttons[4]->GetComponent<HC::GenerateView>();
    // The player's soldiers at their limit, fire too dear for the gauge, archers chosen; the
    // logic frames stand still (Space) so that the battle does not redraw the buttons' state.
    PressKey(SDLK_SPACE);
    // This frame takes in the key press, so the battle already stands still when the states are
    // set by hand and Shoot's extra frame does not overwrite them.
    _client->ScriptedFrame();
    infantry->OnDisplayMaxGenerateFrame(true);
    fire->OnDisplayActor(false, 0, engine::Vector3::zero());
    infantry->OnDisplayFrame(false);
    archer->OnDisplayFrame(true);
    Image shot = Shoot("Buttons");

    // Given as shares of the button, so it follows the button's size: at 100 by 100 pixels it
    // spans x 5 to 17 and y 40 to 55.
    auto corner = [](engine::SceneObject* button) {
        engine::Rect r = engine::ScreenRectOf(button);
        // The left edge at mid height: clear of the icon, the cost and the "MAX" tag.
        return engine::Rect{r.x + r.width * 0.05f, r.y + r.height * 0.4f, r.width * 0.12f,
                            r.height * 0.15f};
    };
    // Nearly equal channels mean grey; the lower bound on red keeps dark outlines and shadows out.
    auto lightGrey = [](int r, int g, int b) {
        return r > 100 && std::abs(r - g) < 12 && std::abs(g - b) < 12;
    };
    auto yellow = [](int r, int g, int b) { return r > 200 && g > 180 && b < 90; };
    auto white = [](int r, int g, int b) { return r > 220 && g > 220 && b > 220; };

    // Unavailable: washed out to grey, with the reason - "MAX" at the limit, the cost otherwise.
    for (auto* button : {buttons[0], buttons[4]})
        EXPECT_GT(Share(shot, corner(button), lightGrey), 0.8) << button->name();
    engine::Rect fireRect = engine::ScreenRectOf(buttons[4]);
    EXPECT_GT(Share(shot,
                    {fireRect.x + fireRect.width * 0.3f, fireRect.y + 4, fireRect.width * 0.4f,
                     fireRect.height * 0.25f},
                    white),
              0.03)
        << "the cost under the fire icon";
    engine::Rect maxTag =
        engine::ScreenRectOf(buttons[0]->transform()->Find("Limit")->gameObject());
    EXPECT_GT(Share(shot, maxTag, white), 0.05) << "the MAX tag";

    // Available: in its own colour; selected: framed in yellow as well.
    for (auto* button : {buttons[1], buttons[2]})
        EXPECT_LT(Share(shot, corner(button), lightGrey), 0.05) << button->name();
    engine::Rect archerRect = engine::ScreenRectOf(buttons[1]);
    // A strip 10 pixels high directly below the button and outside its rectangle, so yellow inside
    // the icon cannot pass for the frame.
    engine::Rect frameBand{archerRect.x - 10, archerRect.y - 10, archerRect.width + 20, 10};
    EXPECT_GT(Share(shot, frameBand, yellow), 0.3);
    // The third button was not touched above and is the counter-check: available but not selected,
    // it must show no yellow in the same strip.
    engine::Rect cavalryRect = engine::ScreenRectOf(buttons[2]);
    EXPECT_LT(
        Share(shot, {cavalryRect.x - 10, cavalryRect.y - 10, cavalryRect.width + 20, 10}, yellow),
        0.05);
}

// The begin screen of stage 1, before play is pressed.
class BeginHudClient : public HudClient {
  protected:
    bool PressesPlay() const override { return false; }
};

TEST_F(BeginHudClient, StageOnesEnemyCastleAndTentGetMarkersBeforePlay) {
    ASSERT_FALSE(_client->playPressed());
    auto placed = PlaceBeginMarkers(_client->fieldMarkers(), kWidth, kHeight);
    auto of = [&](FieldMarker::Kind kind) {
        return std::find_if(placed.begin(), placed.end(),
                            [&](const auto& p) { return p.marker.kind == kind; });
    };
    auto castle = of(FieldMarker::Kind::Castle);
    ASSERT_NE(castle, placed.end()) << "the enemy's castle lies off the begin screen";
    ASSERT_NE(of(FieldMarker::Kind::Tent), placed.end()) << "so does its tent";
    for (const auto& p : placed) {
        // Only tags on the same edge can collide. Both loops go by reference, so comparing
        // addresses is enough to leave out the marker itself.
        for (const auto& other : placed)
            if (&other != &p && other.bottom == p.bottom) {
                EXPECT_GE(std::abs(other.at.x - p.at.x), 140) << "tags on one edge overlap";
            }
        EXPECT_FALSE(p.marker.own);
        EXPECT_GE(p.at.x, 0);
        EXPECT_LE(p.at.x, kWidth);
        EXPECT_GT(p.at.y, kHeight * inkfront::client::kBannerHeightShare);
        EXPECT_LT(p.at.y, kHeight);
    }

    // The castle's tag is drawn: the red castle glyph on the dark tag, beside its tip.
    Image shot = Shoot("Begin");
    // The tag lies on the screen's side of its tip: 8 above it at the bottom edge, and at the top
    // edge 8 below it, less the tag's own height of 22.
    const float tagY = castle->bottom ? castle->at.y + 8 : castle->at.y - 8 - 22;
    // The box is centred on the tip but pushed back into the screen: a tip at x = 36 would start
    // it at -44, so it starts at 0, and one at 504 starts it at 380 instead of 424.
    const engine::Rect tag{std::clamp(castle->at.x - 80, 0.0f, kWidth - 160.0f), tagY, 160, 22};
    EXPECT_GT(Share(shot, tag, IsArmyRed), 0.01);
    EXPECT_GT(Share(shot, tag, [](int r, int g, int b) { return r < 60 && g < 60 && b < 60; }),
              0.2);
}

}  // namespace
