/*
 * Ties a tent's scene object to its model: Configure stores the bar and the spawn point, then Init
 * checks the required parts, fills the hit points and binds the Tent.
 */
#include "game/structures/tent_view.h"

#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "game/scene/hp_gauge_view.h"
#include "game/structures/structure_parts.h"
#include "game/structures/tent.h"
#include "game/structures/tent_status.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(TentView);

void TentView::Configure(engine::Settings& settings) {
    _hpGaugeView = settings.Ref<HpGaugeView>("hpGaugeView");
    // An absent spawn object is tolerated here and becomes an error in Init.
    if (engine::SceneObject* spawn = settings.Object("soliderSpawnTransform")) {
        _soliderSpawnTransform = spawn->transform();
    }
}

void TentView::Init(Tent* tent, bool isBattleFileld) {
    _tent = tent;
    TentStatus* status = tentStatus();
    if (!status) throw MissingPart(*gameObject(), "TentStatus");
    if (!_soliderSpawnTransform) throw MissingPart(*gameObject(), "soliderSpawnTransform");
    status->Init(isBattleFileld);
    // The bar is passed on unchecked because Tent accepts a null one.
    tent->Init(transform(), _soliderSpawnTransform, status, _hpGaugeView);
}

TentStatus* TentView::tentStatus() const {
    return GetComponent<TentStatus>();
}

}  // namespace HC
