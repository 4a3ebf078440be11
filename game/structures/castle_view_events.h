/// What a castle tells its view.
#pragma once

namespace HC {

/// Implemented by CastleView; the castle holds a plain pointer, valid until the scene goes.
class ICastleViewEvents {
  public:
    virtual ~ICastleViewEvents() = default;
    /// Hit points as a fraction of the full 2000.
    virtual void OnHpGaugeValue(float gaugeValue) = 0;
    /// Show the look of this castle state (0 normal, 1 damaged, 2 destroyed), hide the others.
    virtual void OnDisplayCastleViewState(int castleViewState) = 0;
};

}  // namespace HC
