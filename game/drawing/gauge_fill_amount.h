/// What the draw gauge tells its view.
#pragma once

namespace HC {

/// Implemented by DrawGaugeView.
class IGaugeFillAmount {
  public:
    virtual ~IGaugeFillAmount() = default;
    /// The gauge now stands at `fillAmount` (0 empty to 1 full).
    virtual void UpdateFillAmount(float fillAmount) = 0;
};

}  // namespace HC
