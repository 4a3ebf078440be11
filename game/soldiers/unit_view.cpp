/*
 * Connects a unit to its scene object: Init makes this view the receiver of the unit's display
 * calls, which switch and place the object.
 */
#include "game/soldiers/unit_view.h"

#include "engine/core/registry.h"
#include "game/soldiers/unit_base.h"

namespace HC {

void UnitView::Init(UnitBase* unitBase) {
    _unitBase = unitBase;
    unitBase->Bind(static_cast<IActorViewEvents*>(this));
}

void UnitView::OnDisplayActor(bool isDisplay, float rotatinZ, engine::Vector3 diplayPosition) {
    gameObject()->SetActive(isDisplay);
    // A hidden unit keeps its last rotation and position.
    if (!isDisplay) return;
    transform()->eulerAngles(engine::Vector3(0, 0, rotatinZ));
    transform()->position(diplayPosition);
}

INKFRONT_REGISTER_COMPONENT(UnitView);

}  // namespace HC
