/*
 * Drives the debug overlay from templates written into temporary assets. The root's canvas group
 * shows or hides the whole overlay, a nested group holds the list of configuration rows, and two
 * buttons open and close that list. Build creates the ConfigData store before the overlay, so a
 * test that wants the overlay on must set the EnableProdDebug preference before calling it. The
 * last test loads the game's own overlay instead and checks where its rows are placed.
 */
#include "services/manager/enable_prod_debug.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "services/config/check_remote_config_item.h"
#include "services/config/config_data.h"
#include "support/temp_assets.h"

using namespace ThirdParty;

namespace {

class EnableProdDebugTest : public ::testing::Test {
  protected:
    // References in the settings are paths from the object that carries the component: "." is that
    // object, and "List/Rows" is a child of its child.
    void SetUp() override {
        assets.Write("Resources/Prefabs/Debug/Row.json", R"({
          "name": "Row",
          "components": [{"type": "CheckRemoteConfigItem", "settings": {
            "key": {"ref": "Key", "component": "Text"},
            "value": {"ref": "Value", "component": "Text"}}}],
          "children": [{"name": "Key", "components": [{"type": "Text"}]},
                       {"name": "Value", "components": [{"type": "Text"}]}]})");
        // Templates are named by their path below Resources without the ending, so
        // "Prefabs/Debug/Row" is the Row.json written above.
        assets.Write("Resources/Prefabs/Debug/Overlay.json", R"({
          "name": "Overlay",
          "components": [{"type": "CanvasGroup"}, {"type": "EnableProdDebug", "settings": {
            "rootCanvasGroup": {"ref": ".", "component": "CanvasGroup"},
            "remoteConfigListCanvasGroup": {"ref": "List", "component": "CanvasGroup"},
            "mediationDebuggerButton": {"ref": "Mediation", "component": "Button"},
            "openCheckRemoteConfigButton": {"ref": "Open", "component": "Button"},
            "closeCheckRemoteConfigButton": {"ref": "List/Close", "component": "Button"},
            "rootConfigList": {"ref": "List/Rows"},
            "checkRemoteConfigItem": {"template": "Prefabs/Debug/Row"}}}],
          "children": [
            {"name": "Mediation", "components": [{"type": "Button"}]},
            {"name": "Open", "components": [{"type": "Button"}]},
            {"name": "List", "components": [{"type": "CanvasGroup"}], "children": [
              {"name": "Close", "components": [{"type": "Button"}]},
              {"name": "Rows"}]}]})");
    }
    // The Tick lets the overlay start up, since the tests look at its groups and rows right after
    // this returns.
    engine::SceneObject* Build() {
        eng.CreateObject("Services")->AddComponent<ConfigData>();
        engine::SceneObject* overlay =
            eng.Instantiate(*eng.resources().Load("Prefabs/Debug/Overlay"));
        eng.Tick();
        return overlay;
    }
    // A null path stands for the root itself; any other path must lead to an existing object below
    // it.
    engine::CanvasGroup* Group(engine::SceneObject* root, const char* path) {
        auto* t = path ? root->transform()->Find(path) : root->transform();
        return t->gameObject()->GetComponent<engine::CanvasGroup>();
    }

    testsupport::TempAssets assets;
    engine::Engine eng{engine::EngineOptions{}};
};

TEST_F(EnableProdDebugTest, SwitchedOffTheOverlayStaysHiddenAndBlocksNothing) {
    engine::SceneObject* overlay = Build();
    // The engine runs on for a while, so that an overlay that switched itself on late would be
    // noticed.
    eng.Run(3);
    EXPECT_EQ(Group(overlay, nullptr)->alpha(), 0.0f);
    EXPECT_FALSE(Group(overlay, nullptr)->blocksRaycasts());
    // While the overlay is off, the rows are not even created.
    EXPECT_EQ(overlay->transform()->Find("List/Rows")->childCount(), 0);
}

TEST_F(EnableProdDebugTest, SwitchedOnItShowsAndListsEveryKey) {
    eng.prefs().SetInt("EnableProdDebug", 1);
    engine::SceneObject* overlay = Build();
    EXPECT_EQ(Group(overlay, nullptr)->alpha(), 1.0f);
    EXPECT_TRUE(Group(overlay, nullptr)->blocksRaycasts());
    engine::CanvasGroup* list = Group(overlay, "List");
    // The list starts closed although the overlay around it is visible.
    EXPECT_EQ(list->alpha(), 0.0f);

    engine::Transform* rows = overlay->transform()->Find("List/Rows");
    ASSERT_EQ(rows->childCount(), 5);
    std::vector<std::pair<std::string, std::string>> shown;
    for (auto* row : rows->children()) {
        auto* item = row->gameObject()->GetComponent<CheckRemoteConfigItem>();
        shown.emplace_back(item->key()->text(), item->value()->text());
    }
    // The rows follow the declaration order of the keys and show the value in force as text.
    // EnableProdDebug reads True because of the preference set above; the other four show their
    // defaults.
    EXPECT_EQ(shown,
              (std::vector<std::pair<std::string, std::string>>{{"AdInterval", "15"},
                                                                {"ShowAppReviewMission", "3"},
                                                                {"NotificationTime", "19:00"},
                                                                {"is_gdpr_countries", "False"},
                                                                {"EnableProdDebug", "True"}}));

    // Invoke runs the click handlers directly, with no pointer input, and the group is checked
    // without a Tick, so the handler has to change it at once.
    overlay->transform()
        ->Find("Open")
        ->gameObject()
        ->GetComponent<engine::Button>()
        ->onClick()
        .Invoke();
    EXPECT_EQ(list->alpha(), 1.0f);
    EXPECT_TRUE(list->blocksRaycasts());
    overlay->transform()
        ->Find("List/Close")
        ->gameObject()
        ->GetComponent<engine::Button>()
        ->onClick()
        .Invoke();
    EXPECT_EQ(list->alpha(), 0.0f);
    // A closed list must also stop blocking raycasts, or it would go on catching clicks while
    // invisible.
    EXPECT_FALSE(list->blocksRaycasts());
}

TEST_F(EnableProdDebugTest, TheGamesOverlayStacksItsRows) {
    const auto source =
        std::filesystem::path(INKFRONT_ASSET_DIR) / "Resources" / "Prefabs" / "Debug";
    // SetUp has already made this folder and put files in it. The copy therefore merges into it,
    // and overwrite_existing lets a file of the same name be replaced where the copy would
    // otherwise report an error.
    std::filesystem::copy(source, assets.root() / "Resources" / "Prefabs" / "Debug",
                          std::filesystem::copy_options::recursive |
                              std::filesystem::copy_options::overwrite_existing);
    eng.prefs().SetInt("EnableProdDebug", 1);
    eng.CreateObject("Services")->AddComponent<ConfigData>();
    const engine::Template* tmpl = eng.resources().Load("Prefabs/Debug/EnableProdDebug");
    // The template is dereferenced on the next line, so the test has to stop here if it was not
    // found.
    ASSERT_NE(tmpl, nullptr);
    engine::SceneObject* overlay = eng.Instantiate(*tmpl);
    eng.Tick();
    EXPECT_EQ(Group(overlay, nullptr)->alpha(), 1.0f);
    engine::Transform* rows = overlay->transform()->Find("ConfigList/Rows");
    ASSERT_EQ(rows->childCount(), 5);
    std::vector<float> ys;
    for (auto* row : rows->children())
        ys.push_back(
            row->gameObject()->GetComponent<engine::RectTransform>()->anchoredPosition().y);
    // Each row sits 90 below the one before it, so the fifth is at 4 * -90 = -360. These values
    // are exact in float, which allows a plain comparison.
    EXPECT_EQ(ys, (std::vector<float>{0, -90, -180, -270, -360}));
}

}  // namespace
