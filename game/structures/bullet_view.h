/// The scene side of a cannonball: it marks the ball object below a cannon's look. The object
/// stays hidden in the template, because the ball lands at once and has no flight to show.
#pragma once

#include "engine/core/object.h"

namespace HC {

/// Sits on the ball object of a cannon template beside its BulletStatus.
class BulletView final : public engine::Component {
    INKFRONT_COMPONENT(BulletView)
};

}  // namespace HC
