// The house-ad card as a player meets it: the service shows an interstitial, the client draws
// the card over the game, and Esc (or its close button) closes it.
#include <gtest/gtest.h>

#include "client_fixture.h"
#include "engine/core/engine.h"
#include "services/ads/ad_controller.h"
#include "services/platform/house_ad_provider.h"

namespace {

using namespace clienttest;
using inkfront::client::ClientOptions;
using inkfront::client::GameClient;
using inkfront::client::Image;

class AdCard : public ::testing::Test {
  protected:
    void SetUp() override {
        UseHeadlessDevices();
        setenv("INKFRONT_DATA_DIR", _data.path().c_str(), 1);
    }
    void TearDown() override { unsetenv("INKFRONT_DATA_DIR"); }
    testsupport::TempDir _data;
};

TEST_F(AdCard, AnInterstitialCoversTheGameUntilThePlayerClosesIt) {
    ClientOptions options;  // frames = 0: a person plays, so the client takes the cards over
    options.stage = 1;
    GameClient client(options);
    auto& eng = client.engine();

    // The service loads its interstitial in a second of real time (and may not fill at first).
    ThirdParty::HouseAdProvider* provider = nullptr;
    for (int i = 0; i < 600; ++i) {
        client.ScriptedFrame();
        SDL_Delay(15);
        auto* controller = eng.FindObjectOfType<ThirdParty::AdController>();
        if (!controller) continue;
        provider = dynamic_cast<ThirdParty::HouseAdProvider*>(&controller->mediation());
        controller->ShowInterstitial();
        if (provider && provider->card()) break;
    }
    ASSERT_NE(provider, nullptr);
    ASSERT_TRUE(provider->card().has_value());

    // The card stays up (no one closes it for the player) and covers the middle of the screen.
    for (int i = 0; i < 5; ++i) client.ScriptedFrame();
    SDL_Delay(1200);  // longer than the service's own close of a card no one draws
    client.ScriptedFrame();
    ASSERT_TRUE(provider->card().has_value());
    auto file = _data.path() / "card.png";
    client.RequestScreenshot(file);
    client.ScriptedFrame();
    if (const char* keep = std::getenv("INKFRONT_TEST_SHOTS"))
        std::filesystem::copy_file(file, std::filesystem::path(keep) / "AdCard.png",
                                   std::filesystem::copy_options::overwrite_existing);
    Image shot = inkfront::client::LoadPng(file);
    auto paper = [](int r, int g, int b) { return r > 240 && g > 236 && b > 225 && b < 245; };
    EXPECT_GT(Share(shot, {100, 360, 60, 60}, paper), 0.9);

    SDL_Event esc{};
    esc.type = SDL_KEYDOWN;
    esc.key.keysym.sym = SDLK_ESCAPE;
    SDL_PushEvent(&esc);
    // The service closes the card on its own thread.
    for (int i = 0; i < 100 && provider->card(); ++i) {
        client.ScriptedFrame();
        SDL_Delay(10);
    }
    EXPECT_FALSE(provider->card().has_value());
    EXPECT_FALSE(client.quitRequested());
}

}  // namespace
