/*
 * Passes the transform and multiplier of a scene object to its floor model.
 */
#include "game/structures/multipul_floor_view.h"

#include "engine/core/registry.h"
#include "game/structures/multipul_floor.h"
#include "game/structures/multipul_floor_status.h"
#include "game/structures/structure_parts.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(MultipulFloorView);

void MultipulFloorView::Init(MultipulFloor* multipulFloor) {
    auto* status = GetComponent<MultipulFloorStatus>();
    // Checked before the dereference below, so a template without the status fails with the
    // object's name.
    if (!status) throw MissingPart(*gameObject(), "MultipulFloorStatus");
    multipulFloor->Init(transform(), *status);
}

}  // namespace HC
