/*
 * Links a castle model to its scene object. Configure collects the template's references and must
 * run before Init, which checks the required parts and passes this view to the castle. Hit-point
 * and state events then drive the bar and the looks.
 */
#include "game/structures/castle_view.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "game/scene/hp_gauge_view.h"
#include "game/structures/castle.h"
#include "game/structures/castle_status.h"
#include "game/structures/structure_parts.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(CastleView);

void CastleView::Configure(engine::Settings& settings) {
    _hpGaugeView = settings.Ref<HpGaugeView>("hpGaugeView");
    // A missing spawn point passes here; Init is what rejects it.
    if (engine::SceneObject* spawn = settings.Object("soliderSpawnTransform")) {
        _soliderSpawnTransform = spawn->transform();
    }
    _castleViewObjects = settings.Objects("castleViewObjects");
}

void CastleView::Init(Castle* castle, bool isBattleField) {
    _castle = castle;
    CastleStatus* status = castleStatus();
    if (!status) throw MissingPart(*gameObject(), "CastleStatus");
    if (!_soliderSpawnTransform) throw MissingPart(*gameObject(), "soliderSpawnTransform");
    // Reset first, so that the castle receives a status with full hit points and its size already
    // set.
    status->Init(status->armyType(), isBattleField);
    castle->Init(transform(), _soliderSpawnTransform, status, this, this);
}

void CastleView::OnHpGaugeValue(float gaugeValue) {
    if (_hpGaugeView) _hpGaugeView->SetGaugeView(gaugeValue);
}

void CastleView::OnDisplayCastleViewState(int castleViewState) {
    // Null entries are skipped but keep their index. State 1 of three looks shows the second and
    // hides the others; a state outside the list hides them all.
    for (size_t i = 0; i < _castleViewObjects.size(); ++i) {
        if (_castleViewObjects[i]) {
            _castleViewObjects[i]->SetActive(static_cast<int>(i) == castleViewState);
        }
    }
}

void CastleView::OnDisplayActor(bool isDisplay, float rotatinZ, engine::Vector3 diplayPosition) {
    (void)isDisplay;
    (void)rotatinZ;
    (void)diplayPosition;
}

CastleStatus* CastleView::castleStatus() const {
    return GetComponent<CastleStatus>();
}

void CastleView::LateUpdate() {
    if (_hpGaugeView) _hpGaugeView->FaceCamera();
}

}  // namespace HC
