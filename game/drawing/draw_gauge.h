/// The player's drawing resource: a fraction of a full gauge (0 to 1) from which every placement
/// and every cut into a drawable region is paid, refilled while the finger is up.
///
/// One per level, owned by Main; driven by the play loop once per frame. A full gauge stands for
/// GameDefine::Draw::LimitDrawGaugeValue cost units; costs reach it divided by that.
#pragma once

namespace HC {

class IGaugeFillAmount;

class DrawGauge {
  public:
    /// Seconds between refill steps (turned into frames at Init).
    static constexpr float RecoveryIntervalSec = 0.01f;
    /// What one refill step adds.
    static constexpr float RecoveryValue = 0.001f;

    /// Keeps the view (not updated here), sets the refill interval (1 frame) and the cut cost.
    void Init(IGaugeFillAmount* gaugeFillAmount);
    /// Switches the refill on; the next step comes after one frame of countdown.
    void BeginRecoveryDrawGauge();
    /// Switches the refill off; the countdown keeps its value.
    void StopRecoveryDrawGauge() { _isRecoveryDrawGauge = false; }
    /// Once per frame: one refill step when due. A full gauge or a refill switched off does
    /// nothing, and its countdown stands still.
    void UpdateFromController();
    /// Pays the cut cost.
    void UpdateDrawLine();
    /// Pays a placement (a fraction of the gauge). A payment beyond the value leaves 0.
    void ConsumeDrawGaugeByGenerateActor(float generateCost);
    /// Adds a signed amount, clamps to [0, 1], updates the emptiness and the view. An amount
    /// that is not finite is ignored.
    void UpdateDrawGauge(float gaugeValue);

    float curDrawGaugeValue() const { return _curDrawGaugeValue; }
    /// The value is below the cut cost.
    bool isEmptyDrawGauge() const { return _isEmptyDrawGauge; }
    bool isRecoveryDrawGauge() const { return _isRecoveryDrawGauge; }

  private:
    float _curDrawGaugeValue = 1.0f;
    IGaugeFillAmount* _gaugeFillAmount = nullptr;
    bool _isEmptyDrawGauge = false;
    bool _isRecoveryDrawGauge = false;
    int _recoveryFramePerSec = 1;
    int _restRecoveryFramePerSec = 0;
    float _drawGaugeCost = 0.0f;
};

}  // namespace HC
