/// A ground object of the battlefield, with its ground kind.
#pragma once

namespace HC {

class GroundStatus;

/// Plain model.
class Ground {
  public:
    /// Keeps the status (may be null: a ground object without a kind).
    void Init(GroundStatus* groundStatus) { _groundStatus = groundStatus; }
    GroundStatus* groundStatus() const { return _groundStatus; }

  private:
    GroundStatus* _groundStatus = nullptr;
};

}  // namespace HC
