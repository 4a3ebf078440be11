/*
 * Reads a crossing's centre from the settings and checks it when it is asked for as required.
 */
#include "game/structures/get_in_view.h"

#include "engine/core/settings.h"
#include "game/structures/structure_parts.h"

namespace HC {

void GetInView::Configure(engine::Settings& settings) {
    if (engine::SceneObject* center = settings.Object("centerTransform")) {
        _centerTransform = center->transform();
    }
}

engine::Transform* GetInView::RequireCenterTransform() const {
    // The parent matters too: GetIn::SetCenterTransform takes it as the crossing's own transform.
    if (!_centerTransform || !_centerTransform->parent()) {
        throw MissingPart(*gameObject(), "centerTransform below its crossing object");
    }
    return _centerTransform;
}

}  // namespace HC
