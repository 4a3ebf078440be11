/*
 * Resolves a template's object references to their SoliderView components, stopping at the first
 * entry that has none.
 */
#include "game/soldiers/own_solider_view.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "game/soldiers/solider_view.h"

namespace HC {

void OwnSoliderView::Configure(engine::Settings& settings) {
    // A repeated call replaces the list instead of adding to it.
    _soliderViews.clear();
    for (engine::SceneObject* object : settings.Objects("soliderViews")) {
        auto* view = object ? object->GetComponent<SoliderView>() : nullptr;
        if (!view)
            settings.Fail("soliderViews", "every entry must be an object with a SoliderView");
        _soliderViews.push_back(view);
    }
}

INKFRONT_REGISTER_COMPONENT(OwnSoliderView);

}  // namespace HC
