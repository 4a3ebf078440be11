/// The settings of a raft: its two banks and its dock.
#pragma once

#include "engine/core/object.h"

namespace HC {

/// Sits on the raft view's scene object. Settings: "beginTransform" (the near bank, where the
/// raft boards), "endTransform" (the far bank) and "dockTransform" (an object shown while the
/// raft is away from the near bank).
class RaftStatus final : public engine::Component {
    INKFRONT_COMPONENT(RaftStatus)

    void Configure(engine::Settings& settings) override;

    engine::Transform* beginTransform() const { return _beginTransform; }
    engine::Transform* endTransform() const { return _endTransform; }
    engine::Transform* dockTransform() const { return _dockTransform; }

  private:
    engine::Transform* _beginTransform = nullptr;
    engine::Transform* _endTransform = nullptr;
    engine::Transform* _dockTransform = nullptr;
};

}  // namespace HC
