/// A cannon's ball as stage set-up makes it: one per cannon, handed to the cannon's view, which
/// does not keep it. The ball lands at once where the cannon aimed (there is no flight), so the
/// bullet only records the local position it was made with and is never set up or moved.
#pragma once

#include "engine/math/math.h"

namespace HC {

/// Plain object owned by whoever made it (stage set-up).
class Bullet {
  public:
    explicit Bullet(engine::Vector3 initLocalPosition) : _initLocalPosition(initLocalPosition) {}

    engine::Vector3 initLocalPosition() const { return _initLocalPosition; }

  private:
    engine::Vector3 _initLocalPosition;
};

}  // namespace HC
