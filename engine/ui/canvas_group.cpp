#include "engine/ui/canvas_group.h"

#include <vector>

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/math/math.h"

namespace engine {

INKFRONT_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Configure(Settings& s) {
    alpha(s.Float("alpha", _alpha));
    _interactable = s.Bool("interactable", _interactable);
    _blocksRaycasts = s.Bool("blocksRaycasts", _blocksRaycasts);
    _ignoreParentGroups = s.Bool("ignoreParentGroups", _ignoreParentGroups);
}

void CanvasGroup::alpha(float value) {
    _alpha = Mathf::Clamp01(value);
}

GroupState GroupState::Below(const SceneObject* object) const {
    // One group per object is the rule; a second one on the same object is not looked at.
    const CanvasGroup* g = object->GetComponent<CanvasGroup>();
    if (!g || !g->enabled()) return *this;
    GroupState out = g->ignoreParentGroups() ? GroupState{} : *this;
    out.alpha *= g->alpha();
    out.interactable = out.interactable && g->interactable();
    out.blocksRaycasts = out.blocksRaycasts && g->blocksRaycasts();
    return out;
}

GroupState GroupState::At(const SceneObject* object) {
    // Top down, so that ignoreParentGroups drops what lies above it.
    std::vector<const SceneObject*> chain;
    for (const SceneObject* o = object; o;) {
        chain.push_back(o);
        const Transform* p = o->transform()->parent();
        o = p ? p->gameObject() : nullptr;
    }
    GroupState state;
    for (size_t i = chain.size(); i-- > 0;) state = state.Below(chain[i]);
    return state;
}

}  // namespace engine
