/*
 * Checks that capture mode hides the listed objects and brings them back. The static setter stores
 * the mode and tells the component, which follows as long as it is enabled; a mode already stored
 * is picked up at the component's first frame, so most tests tick before they switch. The
 * component's own object stays visible even when it is listed.
 */
#include "app/debug/debug_capture_mode.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/mesh_renderer.h"

namespace HyperCasualTemplate {
namespace {

/// Two props with a renderer each (one on a child) and the capture component, which also lists
/// its own object.
class CaptureModeTest : public ::testing::Test {
  protected:
    CaptureModeTest() {
        banner = eng.CreateObject("Banner");
        bannerRenderer = banner->AddComponent<engine::MeshRenderer>();
        hand = eng.CreateObject("Hand");
        // This renderer sits on a child, so hiding Hand has to reach below the listed object
        // itself.
        handRenderer =
            eng.CreateObject("Model", hand->transform())->AddComponent<engine::MeshRenderer>();
        self = eng.CreateObject("Capture");
        selfRenderer = self->AddComponent<engine::MeshRenderer>();
        capture = self->AddComponent<DebugCaptureMode>();
        // The own object is listed in the middle, so skipping it must not end the walk before
        // Hand.
        for (auto* o : {banner, self, hand}) capture->AddDisableObject(o);
    }
    void ExpectShown(bool shown) const {
        EXPECT_EQ(banner->activeSelf(), shown);
        EXPECT_EQ(hand->activeSelf(), shown);
        EXPECT_EQ(bannerRenderer->enabled(), shown);
        EXPECT_EQ(handRenderer->enabled(), shown);
        EXPECT_TRUE(self->activeSelf());
        EXPECT_TRUE(selfRenderer->enabled());
    }

    engine::Engine eng{engine::EngineOptions{}};
    engine::SceneObject *banner, *hand, *self;
    engine::MeshRenderer *bannerRenderer, *handRenderer, *selfRenderer;
    DebugCaptureMode* capture;
};

TEST_F(CaptureModeTest, HidesEveryListedObjectButItsOwnAndShowsThemAgain) {
    eng.Tick();
    ExpectShown(true);
    DebugCaptureMode::CaptureMode(true);
    ExpectShown(false);
    EXPECT_EQ(eng.prefs().GetInt("CaptureMode", -1), 1);
    DebugCaptureMode::CaptureMode(false);
    ExpectShown(true);
}

TEST_F(CaptureModeTest, TheStoredModeAppliesAtTheFirstFrame) {
    eng.prefs().SetInt("CaptureMode", 1);
    // The stored mode has no effect until the first tick.
    ExpectShown(true);
    eng.Tick();
    ExpectShown(false);
}

TEST_F(CaptureModeTest, ADisabledComponentNoLongerFollows) {
    eng.Tick();
    capture->enabled(false);
    DebugCaptureMode::CaptureMode(true);
    ExpectShown(true);
    capture->enabled(true);
    // The stored mode is already on, yet sending it again still takes effect, so a repeated value
    // is not dropped as unchanged.
    DebugCaptureMode::CaptureMode(true);
    ExpectShown(false);
}

TEST_F(CaptureModeTest, ADestroyedPropIsSkipped) {
    eng.Tick();
    eng.Destroy(banner);
    // The tick lets the destruction finish, so the list now holds an entry whose object is gone.
    // Banner must not be touched after this, which is why only Hand is checked.
    eng.Tick();
    DebugCaptureMode::CaptureMode(true);
    EXPECT_FALSE(hand->activeSelf());
}

TEST(CaptureModeTemplateTest, ObjectsAreListedByReference) {
    engine::Engine eng{engine::EngineOptions{}};
    // A reference of "." means the object that carries the component, and a plain name finds its
    // child.
    nlohmann::json j = nlohmann::json::parse(R"({
        "name": "Root",
        "components": [{"type": "DebugCaptureMode",
                        "settings": {"disableObjects": [{"ref": "Logo"}, {"ref": "."}]}}],
        "children": [{"name": "Logo"}]})");
    engine::SceneObject* root = eng.Instantiate(engine::Template("Root", "memory/Root.json", j));
    eng.prefs().SetInt("CaptureMode", 1);
    eng.Tick();
    EXPECT_FALSE(root->transform()->Find("Logo")->gameObject()->activeSelf());
    EXPECT_TRUE(root->activeSelf());
}

}  // namespace
}  // namespace HyperCasualTemplate
