/*
 * Gates vibration behind a frame countdown that BeginHaptic starts and the update runs down.
 */
#include "game/scene/haptic.h"

#include "engine/core/engine.h"

namespace HC {

void Haptic::BeginHaptic() {
    if (!_isVibration || !_canHaptic) return;
    engine::Engine::Current().application().Vibrate();
    _canHaptic = false;
    _restHapticIntervalFrame = _hapticIntervalFrame;
}

void Haptic::UpdateFromController() {
    if (!_isVibration || _canHaptic) return;
    // From 12, twelve updates reach zero and the thirteenth allows vibration again.
    if (_restHapticIntervalFrame > 0)
        --_restHapticIntervalFrame;
    else
        _canHaptic = true;
}

}  // namespace HC
