/// Fires an actor's animation triggers on the animator of its model (the object itself or a
/// child), remembering the last trigger so that a repeat can be skipped.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/object.h"

namespace engine {
class Animator;
}

namespace HC {

class ActorAnimation final : public engine::Component {
    INKFRONT_COMPONENT(ActorAnimation)

    /// Finds the animator among the children (inactive ones too). Call before firing triggers.
    void Init();
    /// Fires `trigger` unless it is the last trigger fired.
    void PlayAnimation(std::string_view trigger);
    /// Fires `trigger` even when it repeats the last one.
    void PossibleRepeatPlayAnimation(std::string_view trigger);
    /// Empty until the first trigger.
    const std::string& lastTrigger() const { return _lastTrigger; }
    engine::Animator* animator() const { return _animator; }

  private:
    void Fire(std::string_view trigger);

    engine::Animator* _animator = nullptr;
    std::string _lastTrigger;
};

}  // namespace HC
