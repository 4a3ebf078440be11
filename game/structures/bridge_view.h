/// The scene side of a bridge.
#pragma once

#include <vector>

#include "game/structures/get_in_view.h"

namespace HC {

class Bridge;

/// Settings: those of GetInView and "targetPointTransform" (the points soldiers walk to).
class BridgeView final : public GetInView {
    INKFRONT_COMPONENT(BridgeView)

    void Configure(engine::Settings& settings) override;
    /// Binds the view to its bridge (once, at stage set-up).
    void Init(Bridge* bridge);

    Bridge* bridge() const { return _bridge; }
    const std::vector<engine::Transform*>& targetPointTransform() const {
        return _targetPointTransform;
    }

  private:
    std::vector<engine::Transform*> _targetPointTransform;
    Bridge* _bridge = nullptr;
};

}  // namespace HC
