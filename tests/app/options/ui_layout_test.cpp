// The shipped options, consent and review templates lay their controls out inside the portrait
// screen and their windows, without two controls of one page on top of each other.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/engine.h"
#include "engine/ui/ui.h"

namespace HyperCasualTemplate {
namespace {

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.x >= outer.x - kSlack && inner.y >= outer.y - kSlack &&
           inner.max().x <= outer.max().x + kSlack && inner.max().y <= outer.max().y + kSlack;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    return a.x < b.max().x && b.x < a.max().x && a.y < b.max().y && b.y < a.max().y;
}

TEST(UiTemplateLayoutTest, ControlsStayInsideTheirWindowAndApartFromEachOther) {
    // Controls that are never shown at the same time may share a place.
    const std::set<std::pair<std::string, std::string>> alternatives = {
        {"ReviewCancel", "ReviewNotNow"}};
    for (const char* path : {"Prefabs/UI/Options", "Prefabs/UI/Consent", "Prefabs/UI/Review"}) {
        SCOPED_TRACE(path);
        engine::Engine eng{engine::EngineOptions{}};
        engine::SceneObject* root = eng.Instantiate(*eng.resources().Load(path));
        const engine::Rect screen = engine::ScreenRectOf(root);
        std::vector<engine::Selectable*> controls =
            root->GetComponentsInChildren<engine::Selectable>(true);
        ASSERT_GE(controls.size(), 4u);
        for (engine::Selectable* control : controls) {
            engine::SceneObject* object = control->gameObject();
            const engine::Rect rect = engine::ScreenRectOf(object);
            EXPECT_TRUE(Inside(rect, screen)) << object->name();
            EXPECT_TRUE(
                Inside(rect, engine::ScreenRectOf(object->transform()->parent()->gameObject())))
                << object->name();
            for (engine::Selectable* other : controls) {
                engine::SceneObject* o = other->gameObject();
                if (o == object || o->transform()->parent() != object->transform()->parent())
                    continue;
                if (alternatives.count({object->name(), o->name()}) ||
                    alternatives.count({o->name(), object->name()}))
                    continue;
                EXPECT_FALSE(Overlap(rect, engine::ScreenRectOf(o)))
                    << object->name() << " and " << o->name();
            }
        }
    }
}

}  // namespace
}  // namespace HyperCasualTemplate
