/// Ground kinds: a settings component naming what a ground object is (grass, river, forest,
/// wasteland). The kinds have no effect on play.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace HC {

/// The base answers a tag of its own that nothing sets (empty).
class GroundStatus : public engine::Component {
    INKFRONT_COMPONENT(GroundStatus)

    virtual std::string groundTag() const { return _groundTag; }

  private:
    std::string _groundTag;
};

class GrassStatus final : public GroundStatus {
    INKFRONT_COMPONENT(GrassStatus)
    /// "GrassField".
    std::string groundTag() const override;
};

class RiverStatus final : public GroundStatus {
    INKFRONT_COMPONENT(RiverStatus)
    /// "RiverField".
    std::string groundTag() const override;
};

class ForestStatus final : public GroundStatus {
    INKFRONT_COMPONENT(ForestStatus)
    /// "ForestField".
    std::string groundTag() const override;
};

class WastelandStatus final : public GroundStatus {
    INKFRONT_COMPONENT(WastelandStatus)
    /// "WastelandField".
    std::string groundTag() const override;
};

}  // namespace HC
