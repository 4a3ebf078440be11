// Shared set-up of the client's tests: SDL's offscreen video driver (a GL context without an
// X server) and silent audio, a throw-away user data folder, and an asset root that holds the
// game's own assets plus the scenes a test writes.
#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "client/game_client.h"
#include "client/platform/screenshot.h"
#include "engine/core/resources.h"
#include "engine/ui/rect.h"
#include "support/temp_assets.h"

namespace clienttest {

/// Runs frames of `client` until `done()` holds, for at most `seconds` of wall time: the
/// loading scene waits for the configuration fetch, which a worker thread answers in real time
/// (slower on a loaded machine), so a count of frames is no bound. Returns whether it held.
template <class F>
bool RunFramesUntil(inkfront::client::GameClient& client, F&& done, double seconds = 30) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        client.ScriptedFrame();
    }
    return true;
}

/// Queues a key press for the client's next frame.
inline void PressKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

/// Points the process at a headless display and a temporary user folder.
inline void UseHeadlessDevices() {
    // Keep what the caller chose (xvfb-run leaves DISPLAY set and picks x11 itself).
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
}

/// The game's assets seen through a temporary root, so that a test can add scenes of its own.
class OverlayAssets {
  public:
    OverlayAssets() {
        const std::filesystem::path real = INKFRONT_ASSET_DIR;
        for (auto& entry : std::filesystem::directory_iterator(real))
            if (entry.path().filename() != "Scenes")
                std::filesystem::create_directory_symlink(entry.path(),
                                                          _dir.path() / entry.path().filename());
        std::filesystem::create_directories(_dir.path() / "Scenes");
        for (auto& entry : std::filesystem::directory_iterator(real / "Scenes"))
            std::filesystem::create_symlink(entry.path(),
                                            _dir.path() / "Scenes" / entry.path().filename());
        engine::SetAssetRoot(_dir.path());
    }
    ~OverlayAssets() { engine::SetAssetRoot({}); }

    void WriteScene(const std::string& name, const std::string& json) const {
        std::ofstream(_dir.path() / "Scenes" / (name + ".json")) << json;
    }
    const std::filesystem::path& root() const { return _dir.path(); }

  private:
    testsupport::TempDir _dir;
};

/// A client booted into a scene the test writes, for pictures of what it draws.
class SceneClient : public ::testing::Test {
  protected:
    void Boot(const std::string& name, const std::string& sceneJson) {
        UseHeadlessDevices();
        setenv("INKFRONT_DATA_DIR", _data.path().c_str(), 1);
        _assets.WriteScene(name, sceneJson);
        inkfront::client::ClientOptions options;
        options.bootScene = name;
        options.frames = 1;
        options.pressPlay = false;
        _client = std::make_unique<inkfront::client::GameClient>(options);
    }
    void TearDown() override {
        _client.reset();
        unsetenv("INKFRONT_DATA_DIR");
    }

    /// The picture after `frames` more frames; kept as INKFRONT_TEST_SHOTS/`name`.png when set.
    inkfront::client::Image Shoot(const std::string& name, int frames) {
        for (int i = 0; i < frames; ++i) _client->ScriptedFrame();
        auto file = _data.path() / (name + ".png");
        _client->RequestScreenshot(file);
        _client->ScriptedFrame();
        if (const char* keep = std::getenv("INKFRONT_TEST_SHOTS"))
            std::filesystem::copy_file(file, std::filesystem::path(keep) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        return inkfront::client::LoadPng(file);
    }

    testsupport::TempDir _data;
    OverlayAssets _assets;
    std::unique_ptr<inkfront::client::GameClient> _client;
};

/// Share of the pixels in `rect` (engine pixels, origin bottom left) that pass `test`.
template <class F>
double Share(const inkfront::client::Image& image, engine::Rect rect, F&& test) {
    int x0 = std::max(0, static_cast<int>(rect.x));
    int x1 = std::min(image.width, static_cast<int>(rect.x + rect.width));
    int y0 = std::max(0, static_cast<int>(rect.y));
    int y1 = std::min(image.height, static_cast<int>(rect.y + rect.height));
    long hits = 0, total = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const std::uint8_t* p = image.At(x, image.height - 1 - y);
            hits += test(p[0], p[1], p[2]) ? 1 : 0;
            ++total;
        }
    return total ? static_cast<double>(hits) / total : 0.0;
}

/// The army colours as the lit models show them: blue (the player) and red (the enemy).
inline bool IsArmyBlue(int r, int g, int b) {
    return b > 110 && b > r + 60 && b > g + 25;
}
inline bool IsArmyRed(int r, int g, int b) {
    return r > 110 && r > g + 70 && r > b + 70;
}

}  // namespace clienttest
