/*
 * Links a fire to its scene object. Init passes the transform, the status and this view to the
 * fire, whose later display calls come back to OnDisplayActor.
 */
#include "game/structures/burning_view.h"

#include "engine/core/registry.h"
#include "game/structures/burning.h"
#include "game/structures/burning_status.h"
#include "game/structures/structure_constants.h"
#include "game/structures/structure_parts.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(BurningView);

void BurningView::Init(Burning* burning) {
    _burning = burning;
    auto* status = GetComponent<BurningStatus>();
    if (!status) throw MissingPart(*gameObject(), "BurningStatus");
    burning->Init(transform(), status, this);
    // Hides the object until the fire is lit; the hiding path does not use the position.
    OnDisplayActor(false, 0, engine::Vector3::zero());
}

void BurningView::OnDisplayActor(bool isDisplay, float rotatinZ, engine::Vector3 diplayPosition) {
    (void)rotatinZ;
    // Rotation and position are set before the object is activated, so it does not appear at its
    // previous place first.
    if (isDisplay) {
        transform()->localEulerAngles(engine::Vector3::zero());
        // The depth is a fixed constant; the z of the given point is dropped.
        transform()->position(engine::Vector3(diplayPosition.x, diplayPosition.y,
                                              StructureConstants::BurningDisplayDepth));
    }
    gameObject()->SetActive(isDisplay);
}

void BurningView::ChangeScale(float scaleSize) {
    transform()->localScale(engine::Vector3(scaleSize, scaleSize, scaleSize));
}

}  // namespace HC
