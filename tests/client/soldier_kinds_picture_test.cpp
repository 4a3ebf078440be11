// The six soldiers (three kinds of each army) as the battle's camera shows them at 540 x 960:
// each must look clearly different from every other, by silhouette and by shade; and within an
// army the horsemen stand apart from the foot soldiers by shade alone, as a crowd seen at a
// glance shows them.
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

/// The mean colour of the pixels the soldier covers: its shade as a crowd of them shows it.
std::array<std::uint8_t, 3> Shade(const Image& shot, const Image& empty) {
    std::array<long, 3> sum{};
    long covered = 0;
    for (size_t p = 0; p < empty.rgba.size(); p += 4) {
        if (!Differs(&shot.rgba[p], &empty.rgba[p])) continue;
        ++covered;
        for (int c = 0; c < 3; ++c) sum[c] += shot.rgba[p + c];
    }
    std::array<std::uint8_t, 3> mean{};
    for (int c = 0; c < 3; ++c) mean[c] = static_cast<std::uint8_t>(covered ? sum[c] / covered : 0);
    return mean;
}

TEST_F(KindsClient, InEachArmyTheCavalrysShadeDiffersFromTheInfantrys) {
    const Image empty = ShootAlone("");
    for (const char* army : {"Own", "Enemy"}) {
        const std::string infantry = std::string(army) + "Infantry";
        const std::string cavalry = std::string(army) + "Cavalry";
        const auto a = Shade(ShootAlone(infantry), empty);
        const auto b = Shade(ShootAlone(cavalry), empty);
        // The picture's own rule for two pixels that differ, applied to the two shades.
        EXPECT_TRUE(Differs(a.data(), b.data()))
            << infantry << " (" << int(a[0]) << ", " << int(a[1]) << ", " << int(a[2]) << ") / "
            << cavalry << " (" << int(b[0]) << ", " << int(b[1]) << ", " << int(b[2]) << ")";
    }
}

}  // namespace
