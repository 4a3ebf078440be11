/*
 * Checks how UI elements get their screen rectangles, measured from the bottom-left corner of a
 * 1080 x 1920 screen with y growing upwards. The tests set anchors, pivot, position and size on a
 * RectTransform, directly or through a JSON template, and compare the reported rect with numbers
 * worked out by hand. Each test gets a fresh engine and canvas from the fixture, so a changed
 * resolution or scale does not reach the next one. Apart from the tween test, no frame is run
 * before a rect is read.
 */
#include <gtest/gtest.h>

#include "engine/core/resources.h"
#include "engine/tween/sequence.h"
#include "ui_fixture.h"

using namespace engine;
using uitest::UiFixture;

namespace {

// Allows a thousandth of a unit, because anchor fractions and scaling leave rounding errors.
// EXPECT rather than ASSERT reports all four numbers of a wrong rect.
void ExpectRect(Rect r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.width, w, 1e-3f);
    EXPECT_NEAR(r.height, h, 1e-3f);
}

using LayoutTest = UiFixture;

// The pivot lands on the anchor plus the anchored position, and the size spreads from there. In
// the second case the pivot is at (540 - 200, 960 + 50) = (340, 1010), and taking off half of 200
// x 100 gives the corner (240, 960).
TEST_F(LayoutTest, AnchorsPivotAndSizePlaceTheRect) {
    auto* o = eng.CreateObject("Box", canvasObject->transform());
    auto* rt = o->AddComponent<RectTransform>();
    struct Case {
        Vector2 anchorMin, anchorMax, pivot, pos, size;
        Rect expected;
    };
    const Case cases[] = {
        // centred anchor and pivot: the anchored position is from the canvas centre
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, {440, 910, 200, 100}},
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {-200, 50}, {200, 100}, {240, 960, 200, 100}},
        // bottom-left anchor, bottom-left pivot
        {{0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {10, 20, 100, 50}},
        // top-right anchor, top-right pivot, inside the corner
        {{1, 1}, {1, 1}, {1, 1}, {-10, -10}, {100, 50}, {970, 1860, 100, 50}},
        // stretched across the width, 40 in from each side, 300 high at the bottom
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {-80, 300}, {40, 0, 1000, 300}},
        // full stretch
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 1080, 1920}},
    };
    // One element serves all the cases, so each must set all five properties or it would inherit
    // some from the case before.
    for (const auto& c : cases) {
        rt->anchorMin(c.anchorMin);
        rt->anchorMax(c.anchorMax);
        rt->pivot(c.pivot);
        rt->anchoredPosition(c.pos);
        // The delta is added to the distance between the anchors, so it is the full size only
        // where they coincide. In the width-stretched case it gives 1080 - 80 = 1000.
        rt->sizeDelta(c.size);
        SCOPED_TRACE(::testing::Message() << "pos " << c.pos.x << "," << c.pos.y);
        ExpectRect(rt->GetScreenRect(), c.expected.x, c.expected.y, c.expected.width,
                   c.expected.height);
    }
}

TEST_F(LayoutTest, OffsetsAndPositionSizeAreTwoViewsOfOneRect) {
    auto* rt = eng.CreateObject("Box", canvasObject->transform())->AddComponent<RectTransform>();
    rt->anchorMin({0, 0});
    rt->anchorMax({1, 1});
    rt->pivot({0.25f, 0.5f});
    rt->offsetMin({10, 20});
    rt->offsetMax({-30, -40});
    ExpectRect(rt->GetScreenRect(), 10, 20, 1080 - 40, 1920 - 60);
    // The size delta is offsetMax minus offsetMin: -30 - 10 = -40 and -40 - 20 = -60.
    EXPECT_EQ(rt->sizeDelta(), (Vector2{-40, -60}));
    // offsetMin was set first, so reading 10 back shows that setting offsetMax left the opposite
    // corner alone.
    EXPECT_NEAR(rt->offsetMin().x, 10, 1e-4f);
    EXPECT_NEAR(rt->offsetMax().y, -40, 1e-4f);
}

TEST_F(LayoutTest, ChildrenNestAndScaleAboutThePivot) {
    auto* parent = Element("Parent", canvasObject->transform(), {540, 960}, {400, 200});
    auto* child = eng.CreateObject("Child", parent->transform());
    auto* rt = child->AddComponent<RectTransform>();
    rt->anchorMin({1, 1});
    rt->anchorMax({1, 1});
    rt->pivot({1, 1});
    rt->sizeDelta({50, 50});
    // The parent covers x 340 to 740 and y 860 to 1060. The child hangs from its top-right corner,
    // at 740 - 50 = 690 and 1060 - 50 = 1010.
    ExpectRect(rt->GetScreenRect(), 690, 1010, 50, 50);
    // Element leaves the pivot at its default, which the numbers below need to be the centre. The
    // scale reaches the child's size too: 940 - 100 = 840.
    parent->transform()->localScale({2, 2, 1});
    // The parent doubles about its centre; the child sits in its new top-right corner.
    ExpectRect(ScreenRectOf(parent), 140, 760, 800, 400);
    ExpectRect(rt->GetScreenRect(), 840, 1060, 100, 100);
    // An object with no RectTransform fills its parent.
    auto* plain = eng.CreateObject("Plain", parent->transform());
    ExpectRect(ScreenRectOf(plain), 140, 760, 800, 400);
}

TEST_F(LayoutTest, CanvasScalesWithTheScreen) {
    auto* rt = Element("Box", canvasObject->transform(), {540, 960}, {1080, 100})
                   ->GetComponent<RectTransform>();
    auto& screen = eng.GetSystem<ScreenSystem>();
    struct Case {
        int w, h;
        float match, scale;
    };
    // Match 0 scales by width alone (720 / 1080 = 2/3), match 1 by height alone (1920 / 1920 = 1).
    // In the last case both ratios are 2/3, so a half-way match must give 2/3 as well.
    const Case cases[] = {
        {1080, 1920, 0, 1}, {540, 960, 0, 0.5f},         {720, 1920, 0, 2.0f / 3},
        {720, 1920, 1, 1},  {720, 1280, 0.5f, 2.0f / 3},
    };
    for (const auto& c : cases) {
        screen.SetResolution(c.w, c.h);
        canvas->matchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f) << c.w << "x" << c.h;
        // The canvas rect is in canvas units, so multiplying it by the scale must give the screen
        // size back in pixels.
        Rect r = canvas->rect();
        EXPECT_NEAR(r.width * c.scale, c.w, 1e-2f);
        EXPECT_NEAR(r.height * c.scale, c.h, 1e-2f);
    }
    screen.SetResolution(540, 960);
    canvas->matchWidthOrHeight(0);
    // In canvas units the box is at (0, 910) and measures 1080 x 100; the scale 540 / 1080 = 0.5
    // halves all four numbers.
    ExpectRect(rt->GetScreenRect(), 0, 455, 540, 50);
}

TEST_F(LayoutTest, ALocalXTweenMovesTheElement) {
    auto* hand = Element("Hand", canvasObject->transform(), {540, 400}, {100, 100});
    Sequence s = Tween::NewSequence();
    s.Append(Tween::LocalMoveX(hand->transform(), 340, 0.3f));
    // 18 frames must cover the full 0.3 seconds, or the element would still be on its way from 540
    // to 340.
    eng.Run(18);
    ExpectRect(ScreenRectOf(hand), 290, 350, 100, 100);
    // The tween writes the transform's local x, and the layout must see that as the anchored
    // position.
    EXPECT_NEAR(hand->GetComponent<RectTransform>()->anchoredPosition().x, 340, 1e-3f);
}

TEST_F(LayoutTest, TemplatesConfigureTheUiComponents) {
    nlohmann::json j = nlohmann::json::parse(R"({
        "name": "Menu",
        "components": [{"type": "Canvas",
                        "settings": {"sortingOrder": 3, "matchWidthOrHeight": 0.5}}],
        "children": [{
            "name": "Gauge",
            "components": [
                {"type": "RectTransform",
                 "settings": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                              "offsetMin": [20, -120], "offsetMax": [-20, -20]}},
                {"type": "Image",
                 "settings": {"sprite": "Gauge", "type": "Filled", "color": [1, 0, 0, 0.5],
                              "fillAmount": 1.5, "fillMethod": "Horizontal",
                              "raycastTarget": false}},
                {"type": "CanvasGroup", "settings": {"alpha": 0.5, "blocksRaycasts": false}},
                {"type": "Text",
                 "settings": {"text": "Stage 1", "font": "IPAexGothic", "fontSize": 48,
                              "alignment": "TopLeft", "material": "Outline"}}
            ]
        }]
    })");
    Template tmpl("Menu", "memory/Menu.json", j);
    SceneObject* menu = eng.Instantiate(tmpl);
    auto* c = menu->GetComponent<Canvas>();
    EXPECT_EQ(c->sortingOrder(), 3);
    SceneObject* gauge = menu->transform()->Find("Gauge")->gameObject();
    // The anchors span the top edge, so the offsets give x from 20 to 1080 - 20 and y from 1920 -
    // 120 to 1920 - 20.
    ExpectRect(ScreenRectOf(gauge), 20, 1800, 1040, 100);
    auto* img = gauge->GetComponent<Image>();
    EXPECT_EQ(img->sprite(), "Gauge");
    // The template asks for 1.5, which is clamped to a full gauge.
    EXPECT_FLOAT_EQ(img->fillAmount(), 1.0f);
    EXPECT_EQ(img->fillMethod(), Image::FillMethod::Horizontal);
    EXPECT_EQ(img->type(), Image::Type::Filled);
    EXPECT_FALSE(img->raycastTarget());
    // The colour's alpha is multiplied by the group's: 0.5 * 0.5.
    EXPECT_FLOAT_EQ(img->EffectiveAlpha(), 0.25f);
    auto* text = gauge->GetComponent<Text>();
    EXPECT_EQ(text->text(), "Stage 1");
    EXPECT_EQ(text->font(), "IPAexGothic");
    EXPECT_EQ(text->alignment(), Text::Alignment::TopLeft);
    EXPECT_EQ(text->fontMaterial(), "Outline");
    std::vector<Graphic*> drawn;
    c->CollectGraphics(drawn);
    // The Image and the Text are drawn; the CanvasGroup on the same object is not a graphic.
    EXPECT_EQ(drawn.size(), 2u);
}

TEST_F(LayoutTest, BadUiSettingsNameTheirPath) {
    nlohmann::json j = nlohmann::json::parse(R"({
        "name": "Bad",
        "components": [{"type": "Image", "settings": {"fillMethod": "Spiral"}}]
    })");
    Template tmpl("Bad", "memory/Bad.json", j);
    try {
        eng.Instantiate(tmpl);
        // ADD_FAILURE records the failure without throwing, so the handler below does not catch
        // it.
        ADD_FAILURE() << "accepted a bad fill method";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("memory/Bad.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("fillMethod"), std::string::npos) << e.what();
    }
}

}  // namespace
