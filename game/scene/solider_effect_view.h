/// One pooled effect (hit, death or explosion): in use exactly while its object is active.
#pragma once

#include "engine/core/object.h"
#include "engine/math/math.h"

namespace HC {

/// Sits on the root of every effect template; the effect pools of EffectRoot own its object.
class SoliderEffectView : public engine::Component {
    INKFRONT_COMPONENT(SoliderEffectView)
  public:
    /// Hides the effect (back in its pool).
    void Init();
    /// Moves the effect to a world position and shows it.
    void BeginEffect(engine::Vector3 position);
    /// Hides the effect; the next lookup of its pool may hand it out again.
    void EndEffect();
    bool isDisplay() const;
};

}  // namespace HC
