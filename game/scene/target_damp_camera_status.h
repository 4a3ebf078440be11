/// The two tuning values of the battle camera, set on a component below the camera root.
#pragma once

#include "engine/core/object.h"

namespace HC {

/// Settings: "smooth" (seconds, 0.5 unless set), "offset" (world units added to the front).
class TargetDampCameraStatus : public engine::Component {
    INKFRONT_COMPONENT(TargetDampCameraStatus)
  public:
    static constexpr float DefaultSmooth = 0.5f;

    void Configure(engine::Settings& settings) override;
    float smooth() const { return _smooth; }
    float offset() const { return _offset; }

  private:
    float _smooth = DefaultSmooth;
    float _offset = 0;
};

}  // namespace HC
