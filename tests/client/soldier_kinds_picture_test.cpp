// The six soldiers (three kinds of each army) as the battle's camera shows them at 540 x 960:
// each must look clearly different from every other, by silhouette and by shade.
#include <gtest/gtest.h>

#include <array>

#include "client_fixture.h"
#include "engine/core/engine.h"

namespace {

using namespace clienttest;
using inkfront::client::Image;

constexpr const char* kKinds[] = {"Infantry", "Archer", "Cavalry"};
// The battle's soldier scales and its main camera rig (assets/Scenes/Main.json).
constexpr const char* kScales[] = {"0.15", "0.15", "0.125"};

std::string BattleCameraScene() {
    std::string soldiers;
    for (int army = 0; army < 2; ++army)
        for (int k = 0; k < 3; ++k) {
            const std::string s = kScales[k], side = army ? "Enemy" : "Own";
            // The enemy's soldiers face the player's, as under the battle's turned parents.
            soldiers += std::string(soldiers.empty() ? "" : ",") + R"({"name": ")" + side +
                        kKinds[k] + R"(", "active": false, "transform": {"position": [0, -3, 0],
                        "euler": [0, 0, )" +
                        (army ? "180" : "0") + R"(]}, "children": [{
                        "transform": {"scale": [)" +
                        s + "," + s + "," + s +
                        R"(], "euler": [-90, 0, 0]}, "template": "Prefabs/Soliders/)" + side +
                        kKinds[k] + R"(Solider"}]})";
        }
    return R"({"objects": [{"name": "CameraTarget", "transform": {"position": [0, -4, 0]},
        "children": [{"name": "Main Camera", "tag": "MainCamera",
          "transform": {"position": [0, -40.35, -74.85], "euler": [-29.5, 0, 0]},
          "components": [{"type": "Camera", "settings": {"fieldOfView": 6, "nearClipPlane": 1,
            "farClipPlane": 300, "backgroundColor": [0.5, 0.7, 0.4, 1]}}]}]},)" +
           soldiers + "]}";
}

class KindsClient : public SceneClient {
  protected:
    void SetUp() override { Boot("KindsTest", BattleCameraScene()); }

    /// The picture with only `name` on the field.
    Image ShootAlone(const std::string& name) {
        for (auto* root : _client->engine().rootObjects())
            if (root->name() != "CameraTarget") root->SetActive(root->name() == name);
        return Shoot("Kind" + name, 3);
    }
};

bool Differs(const std::uint8_t* a, const std::uint8_t* b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]) > 60;
}

/// Of the pixels either soldier covers (those differing from the empty field), the share where
/// the two pictures differ: 0 for the same picture, 1 for soldiers with nothing in common.
double Distance(const Image& a, const Image& b, const Image& empty) {
    long covered = 0, differing = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        const bool inA = Differs(&a.rgba[i], &empty.rgba[i]);
        const bool inB = Differs(&b.rgba[i], &empty.rgba[i]);
        if (!inA && !inB) continue;
        ++covered;
        if (Differs(&a.rgba[i], &b.rgba[i])) ++differing;
    }
    return covered ? static_cast<double>(differing) / covered : 0.0;
}

TEST_F(KindsClient, EveryKindOfEachArmyLooksClearlyDifferentAtTheBattlesSize) {
    const Image empty = ShootAlone("");
    std::vector<std::string> names;
    std::vector<Image> shots;
    for (const char* army : {"Own", "Enemy"})
        for (const char* kind : kKinds) {
            names.push_back(std::string(army) + kind);
            shots.push_back(ShootAlone(names.back()));
        }
    for (size_t i = 0; i < shots.size(); ++i) {
        long covered = 0;
        for (size_t p = 0; p < empty.rgba.size(); p += 4)
            covered += Differs(&shots[i].rgba[p], &empty.rgba[p]) ? 1 : 0;
        // A soldier is drawn large enough to be read (about 16 x 16 pixels or more).
        EXPECT_GT(covered, 250) << names[i];
        for (size_t j = i + 1; j < shots.size(); ++j)
            EXPECT_GT(Distance(shots[i], shots[j], empty), 0.35) << names[i] << " / " << names[j];
    }
}

}  // namespace
