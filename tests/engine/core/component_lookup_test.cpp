// Component lookups by type: a final type is told apart by its declared name and its exact
// type, so a component of another type that was declared with the same name is not taken for it.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace lookuptest {

/// Declared with the name of the engine's canvas group, but another type.
class CanvasGroup final : public engine::Component {
    INKFRONT_COMPONENT(CanvasGroup)
};

}  // namespace lookuptest

namespace {

using engine::SceneObject;

TEST(ComponentLookupTest, FinalTypesAreFoundByTheirExactTypeNotByTheirName) {
    engine::Engine eng{engine::EngineOptions{.loadProjectSettings = false}};
    SceneObject* o = eng.CreateObject("Panel");
    auto* impostor = o->AddComponent<lookuptest::CanvasGroup>();
    EXPECT_EQ(o->GetComponent<engine::CanvasGroup>(), nullptr);
    EXPECT_EQ(o->GetComponent<lookuptest::CanvasGroup>(), impostor);

    auto* group = o->AddComponent<engine::CanvasGroup>();
    EXPECT_EQ(o->GetComponent<engine::CanvasGroup>(), group);
    EXPECT_EQ(o->GetComponent<lookuptest::CanvasGroup>(), impostor);
    EXPECT_EQ(o->GetComponent<engine::Canvas>(), nullptr);
    // Lookups by a base still see every component.
    EXPECT_EQ(o->GetComponents<engine::Component>().size(), 2u);
    EXPECT_EQ(o->GetComponentsInChildren<engine::CanvasGroup>(true).size(), 1u);
}

}  // namespace
