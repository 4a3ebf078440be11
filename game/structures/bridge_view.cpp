/*
 * Collects a bridge's target points from the settings and hands them to the bridge. Configure has
 * to run before Init, which refuses an empty list.
 */
#include "game/structures/bridge_view.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "game/structures/bridge.h"
#include "game/structures/structure_parts.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(BridgeView);

void BridgeView::Configure(engine::Settings& settings) {
    GetInView::Configure(settings);
    // Configuring again replaces the points instead of adding to them.
    _targetPointTransform.clear();
    for (engine::SceneObject* point : settings.Objects("targetPointTransform")) {
        _targetPointTransform.push_back(point->transform());
    }
}

void BridgeView::Init(Bridge* bridge) {
    _bridge = bridge;
    // Checked before the bridge is initialised, so a bridge without points never opens.
    if (_targetPointTransform.empty()) throw MissingPart(*gameObject(), "targetPointTransform");
    bridge->Init(RequireCenterTransform(), _targetPointTransform);
}

}  // namespace HC
