/*
 * Counts a fire down frame by frame, shrinks it near the end and reports when it is out. Init must
 * precede BeginOnFire, which can restart the fire.
 */
#include "game/structures/on_fire.h"

#include "game/definitions/game_define.h"
#include "game/structures/structure_constants.h"

namespace HC {

void OnFire::Init(std::function<void()> callback, IBurningViewEvents* burningViewEvents) {
    _callback = std::move(callback);
    _burningViewEvents = burningViewEvents;
    _onFireScaleDownFrame = StructureConstants::OnFireScaleDownFrame;
    _scaleDownFramePerSec = StructureConstants::OnFireScaleDownSize /
                            static_cast<float>(StructureConstants::OnFireScaleDownFrame);
}

void OnFire::BeginOnFire() {
    _curScale = 1;
    _burningViewEvents->ChangeScale(_curScale);
    _restOnFireFramePerSec = GameDefine::Burning::OnFireFramePerSec;
    _isUpdate = true;
}

void OnFire::UpdateState() {
    if (!_isUpdate) return;
    if (_restOnFireFramePerSec == 0) {
        // Cleared before the callback, so a BeginOnFire made inside it stays in force.
        _isUpdate = false;
        _callback();
        return;
    }
    // From 420, the first 280 calls keep full size, the next 140 shrink, and call 421 runs the
    // callback.
    if (_restOnFireFramePerSec <= _onFireScaleDownFrame) {
        _curScale -= _scaleDownFramePerSec;
        _burningViewEvents->ChangeScale(_curScale);
    }
    --_restOnFireFramePerSec;
}

}  // namespace HC
