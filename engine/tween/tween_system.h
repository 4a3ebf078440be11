/// The frame hook of the tweens: owns every sequence and advances the playing ones in the
/// late-work slot of the frame, by the scaled frame time.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/sequence.h"

namespace engine {

/// Obtained with engine.GetSystem<TweenSystem>(). Handles of its sequences go inactive when the
/// system (its engine) goes.
class TweenSystem : public FrameSystem {
  public:
    /// Created by Engine::GetSystem.
    explicit TweenSystem(Engine&) {}

    /// A new, empty, playing sequence.
    Sequence CreateSequence();
    /// Sequences not killed.
    int activeCount() const;

    /// Step 8 of the frame: advances every playing sequence by `deltaTime` (scaled).
    void LateWork(float deltaTime) override;

  private:
    std::vector<std::shared_ptr<detail::SequenceState>> _sequences;
};

}  // namespace engine
