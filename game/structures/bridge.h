/// A bridge: always takes soldiers; they walk through its target points to cross.
#pragma once

#include <vector>

#include "game/structures/get_in.h"

namespace HC {

class Bridge final : public GetIn {
  public:
    Bridge() = default;

    /// Binds the bridge to its view (called by BridgeView::Init, once).
    void Init(engine::Transform* centerTransform,
              const std::vector<engine::Transform*>& targetPointTransform);

    bool canGetIn() const override { return _canGetIn; }
    void canGetIn(bool value) override { _canGetIn = value; }
    /// The points a soldier walks to (the nearest one) to get onto the bridge.
    const std::vector<engine::Transform*>& targetPointTransform() const {
        return _targetPointTransform;
    }

  private:
    bool _canGetIn = false;
    std::vector<engine::Transform*> _targetPointTransform;
};

}  // namespace HC
