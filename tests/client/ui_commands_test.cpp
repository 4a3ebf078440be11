#include "client/ui/ui_commands.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace {

// Stand-ins with the type names the client looks for.
class BeginUIRoot : public engine::Component {
    INKFRONT_COMPONENT(BeginUIRoot)
};
// One kind is enough for these tests: every generate button here carries this component.
class ArcherGenerateStatus : public engine::Component {
    INKFRONT_COMPONENT(ArcherGenerateStatus)
};

class UiCommands : public ::testing::Test {
  protected:
    void SetUp() override {
        _engine.GetSystem<engine::ScreenSystem>().SetResolution(540, 960);
        _canvas = _engine.CreateObject("Canvas");
        _canvas->AddComponent<engine::Canvas>();
    }

    engine::Button* AddButton(const std::string& name, engine::Transform* parent, float x,
                              bool listened = true) {
        auto* object = _engine.CreateObject(name, parent);
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->anchoredPosition({x, -700});
        rect->sizeDelta({150, 150});
        object->AddComponent<engine::Image>();
        auto* button = object->AddComponent<engine::Button>();
        // The name is captured by copy because the parameter is gone by the time of a click.
        // Without a listener the button exists but is bound to nothing, a state the play button
        // test needs.
        if (listened) button->onClick().AddListener([this, name] { _clicked.push_back(name); });
        return button;
    }

    engine::Engine _engine{engine::EngineOptions{{}, 1, false}};
    engine::SceneObject* _canvas = nullptr;
    std::vector<std::string> _clicked;
};

TEST_F(UiCommands, GenerateButtonsComeLeftToRightAndOnlyActiveOnes) {
    auto* band = _engine.CreateObject("Band", _canvas->transform());
    // Created in the order C, A, B but placed at 200, -300 and 0, so a result in creation order
    // fails.
    for (auto [name, x] : {std::pair{"C", 200.0f}, std::pair{"A", -300.0f}, std::pair{"B", 0.0f},
                           std::pair{"Hidden", 400.0f}}) {
        AddButton(name, band->transform(), x)->gameObject()->AddComponent<ArcherGenerateStatus>();
    }
    // It lies furthest left, so if it were let in it would come first and push the others along.
    AddButton("Plain", band->transform(), -400);  // a button of no kind
    _engine.Find("Hidden")->SetActive(false);
    auto buttons = inkfront::client::FindGenerateButtons(_engine);
    // Stops the test here on a wrong count, before the list is indexed.
    ASSERT_EQ(buttons.size(), 3u);
    EXPECT_EQ(buttons[0]->name(), "A");
    EXPECT_EQ(buttons[1]->name(), "B");
    EXPECT_EQ(buttons[2]->name(), "C");
    EXPECT_TRUE(inkfront::client::Click(_engine, buttons[1]));
    EXPECT_EQ(_clicked, std::vector<std::string>{"B"});
}

TEST_F(UiCommands, ThePlayButtonIsTheBeginScreensAndOnlyWhileShown) {
    AddButton("Options", _canvas->transform(), -300);
    // A bound, visible button is not enough: it has no begin screen above it.
    EXPECT_EQ(inkfront::client::FindPlayButton(_engine), nullptr);
    auto* begin = _engine.CreateObject("BeginScreen", _canvas->transform());
    begin->AddComponent<BeginUIRoot>();
    auto* button = AddButton("Play", begin->transform(), 0, false);
    EXPECT_EQ(inkfront::client::FindPlayButton(_engine), nullptr);  // not bound yet
    // Adding the listener is the only change since the last search, so it alone makes the button
    // count.
    button->onClick().AddListener([this] { _clicked.push_back("Play"); });
    auto* play = inkfront::client::FindPlayButton(_engine);
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->name(), "Play");
    EXPECT_TRUE(inkfront::client::Click(_engine, play));
    EXPECT_EQ(_clicked, std::vector<std::string>{"Play"});
    // Only the parent is switched off; the button must drop out of the search with it.
    begin->SetActive(false);
    EXPECT_EQ(inkfront::client::FindPlayButton(_engine), nullptr);
}

TEST_F(UiCommands, AClickTheEventSystemRefusesIsReportedNotThrown) {
    auto* button = AddButton("Locked", _canvas->transform(), 0);
    // The button keeps its listener, so the empty _clicked below shows that the click was refused,
    // not that nobody was listening.
    button->interactable(false);
    EXPECT_FALSE(inkfront::client::Click(_engine, button->gameObject()));
    EXPECT_TRUE(_clicked.empty());
}

}  // namespace
