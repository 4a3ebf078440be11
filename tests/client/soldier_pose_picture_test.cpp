// The soldiers' poses as a close camera sees them: each state changes the picture.
#include <gtest/gtest.h>

#include "client_fixture.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"

namespace {

using namespace clienttest;
using inkfront::client::Image;

// Three kinds in a row for each army (the enemy's turned to face the player's), seen from close
// above and a little behind the player's.
std::string CloseScene() {
    // Writes the scene as JSON text. The columns stand at x = -0.45, 0 and 0.45, with the player's
    // soldiers as root objects and the enemy's as children of one turned parent.
    const char* kinds[] = {"Infantry", "Archer", "Cavalry"};
    std::string own, enemy;
    for (int k = 0; k < 3; ++k) {
        std::string x = std::to_string(-0.45f + 0.45f * k);
        // Each of these entries starts with a comma because the camera always comes before it in
        // the list. The enemy's first entry opens its own list and must have none.
        own += std::string(R"(,{"name": "Own", "transform": {"position": [)") + x +
               R"(, -0.1, 0], "scale": [0.4, 0.4, 0.4], "euler": [-90, 0, 0]},
               "template": "Prefabs/Soliders/Own)" +
               kinds[k] + R"(Solider"})";
        // The parent's half turn about z takes a local (-0.45, -0.6) to (0.45, 0.6), so the enemy
        // stands beyond the player's row and its kinds run in the opposite order.
        enemy += std::string(k ? "," : "") + R"({"name": "Enemy", "transform": {"position": [)" +
                 x + R"(, -0.6, 0], "scale": [0.4, 0.4, 0.4], "euler": [-90, 0, 0]},
                 "template": "Prefabs/Soliders/Enemy)" +
                 kinds[k] + R"(Solider"})";
    }
    return R"({"objects": [{"name": "Main Camera", "tag": "MainCamera",
        "transform": {"position": [0, -1.6, -1.9], "euler": [-36, 0, 0]},
        "components": [{"type": "Camera", "settings": {"fieldOfView": 50, "nearClipPlane": 0.1,
          "farClipPlane": 30, "backgroundColor": [0.5, 0.7, 0.4, 1]}}]})" +
           own + R"(,{"name": "EnemyArmy", "transform": {"euler": [0, 0, 180]}, "children": [)" +
           enemy + "]}]}";
}

class PoseClient : public SceneClient {
  protected:
    void SetUp() override { Boot("PoseTest", CloseScene()); }

    /// Every soldier enters `state`; the picture after `frames` more frames.
    Image ShootIn(const std::string& state, int frames) {
        // The state is set before Shoot runs its frames, so the animators have `frames` + 1 frames
        // to move into the pose that is pictured.
        for (auto* animator : _client->engine().FindObjectsOfType<engine::Animator>())
            animator->Play(state);
        return Shoot("Pose" + state, frames);
    }
};

// The share of all pixels whose red, green and blue together differ by more than 60; alpha is left
// out. Both pictures must have the same size, because `a` sets the range for both.
double Difference(const Image& a, const Image& b) {
    long differing = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4)
        if (std::abs(a.rgba[i] - b.rgba[i]) + std::abs(a.rgba[i + 1] - b.rgba[i + 1]) +
                std::abs(a.rgba[i + 2] - b.rgba[i + 2]) >
            60)
            ++differing;
    return static_cast<double>(differing) / (a.rgba.size() / 4);
}

// One client goes through the states in turn without returning to Idle, and each is compared with
// the first Idle picture. The colour checks come first to prove that both armies are in view. The
// whole field counts, background included, so a share of 0.002, about 1037 of 540 x 960 pixels, is
// already a visible change.
TEST_F(PoseClient, EveryStateMovesTheModels) {
    Image idle = ShootIn("Idle", 10);
    EXPECT_GT(Share(idle, {0, 0, 540, 960}, IsArmyBlue), 0.005);
    EXPECT_GT(Share(idle, {0, 0, 540, 960}, IsArmyRed), 0.005);
    for (const char* state : {"Run", "Attack", "Victory", "Defeat"}) {
        Image posed = ShootIn(state, 20);
        EXPECT_GT(Difference(idle, posed), 0.002) << state;
    }
}

}  // namespace
