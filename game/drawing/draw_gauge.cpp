/*
 * Keeps the gauge as a fraction between 0 and 1 and tells the view about it. Payments and refill
 * steps all go through UpdateDrawGauge, so the clamp, the emptiness flag and the view stay in
 * step. Init must run first, because it derives the cut cost that both the payment and the
 * emptiness test use.
 */
#include "game/drawing/draw_gauge.h"

#include <cmath>

#include "engine/math/math.h"
#include "game/definitions/game_define.h"
#include "game/drawing/gauge_fill_amount.h"

namespace HC {

void DrawGauge::Init(IGaugeFillAmount* gaugeFillAmount) {
    _gaugeFillAmount = gaugeFillAmount;
    _recoveryFramePerSec = engine::Mathf::RoundHalfAwayFromZero(
        RecoveryIntervalSec * static_cast<float>(GameDefine::FramePerSec));
    _restRecoveryFramePerSec = _recoveryFramePerSec;
    _drawGaugeCost = GameDefine::Draw::DrawLineCost / GameDefine::Draw::LimitDrawGaugeValue;
}

void DrawGauge::BeginRecoveryDrawGauge() {
    _isRecoveryDrawGauge = true;
    _restRecoveryFramePerSec = _recoveryFramePerSec;
}

void DrawGauge::UpdateFromController() {
    // The exact comparison works because clamping leaves exactly 1 at the top.
    if (_curDrawGaugeValue == 1.0f || !_isRecoveryDrawGauge) return;
    // With an interval of 1, the first frame after the refill begins only counts down to 0; the
    // second adds 0.001 and counts 1 down to 0 again, so each following frame adds a step.
    if (_restRecoveryFramePerSec == 0) {
        UpdateDrawGauge(RecoveryValue);
        _restRecoveryFramePerSec = _recoveryFramePerSec;
    }
    --_restRecoveryFramePerSec;
}

void DrawGauge::UpdateDrawLine() {
    UpdateDrawGauge(-_drawGaugeCost);
}

void DrawGauge::ConsumeDrawGaugeByGenerateActor(float generateCost) {
    UpdateDrawGauge(-generateCost);
}

void DrawGauge::UpdateDrawGauge(float gaugeValue) {
    // A broken amount (a corrupt tuning cost) must not leave the gauge unusable for the level.
    if (!std::isfinite(gaugeValue)) return;
    _curDrawGaugeValue = engine::Mathf::Clamp01(_curDrawGaugeValue + gaugeValue);
    // Empty means too little for one more cut, not zero: with a cut cost of 0.02, a value of 0.01
    // is already empty.
    _isEmptyDrawGauge = _curDrawGaugeValue < _drawGaugeCost;
    if (_gaugeFillAmount) _gaugeFillAmount->UpdateFillAmount(_curDrawGaugeValue);
}

}  // namespace HC
