/// The scene side of a unit: its template root, with the soldiers' scene objects below it.
#pragma once

#include "engine/core/object.h"
#include "game/soldiers/actor_interfaces.h"

namespace HC {

class UnitBase;

class UnitView final : public engine::Component, public IActorViewEvents {
    INKFRONT_COMPONENT(UnitView)

    /// Stores the unit and binds itself as the unit's view events.
    void Init(UnitBase* unitBase);
    /// Activates or deactivates the unit; when shown, its world Euler angles become
    /// (0, 0, rotatinZ) and its world position `diplayPosition`.
    void OnDisplayActor(bool isDisplay, float rotatinZ, engine::Vector3 diplayPosition) override;

    UnitBase* unitBase() const { return _unitBase; }

  private:
    UnitBase* _unitBase = nullptr;
};

}  // namespace HC
