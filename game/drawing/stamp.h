/// A marker below a drawable region. It leaves the region's shape as it is; the region only
/// reports it at set-up.
#pragma once

#include "engine/core/object.h"

namespace HC {

class RegionGenerator;

class Stamp : public engine::Component {
    INKFRONT_COMPONENT(Stamp)
  public:
    /// Logs "On Stamp" (info).
    void CutStamp(RegionGenerator* regionGenerator);
};

}  // namespace HC
