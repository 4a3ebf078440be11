/// The frame hook of the animation module: advances the animators in the animation slot of the
/// frame (after Update and the coroutines, before LateUpdate) and keeps the parsed controllers.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/core/engine.h"

namespace engine {

class Animator;

/// Advances the animators of one engine and caches its controllers.
class AnimationSystem : public FrameSystem {
  public:
    /// Created by Engine::GetSystem; lives as long as the engine.
    explicit AnimationSystem(Engine& engine) : _engine(engine) {}

    /// Advances every registered animator whose object is active and which is enabled by
    /// `deltaTime` (the scaled frame time), in the order the animators woke up. Animators woken
    /// during this pass start with the next frame.
    void Animate(float deltaTime) override;

    /// The controller at `assetPath` below assets/, parsed on first use and shared afterwards.
    /// Throws AssetError naming the file and the JSON path of a bad value.
    std::shared_ptr<const AnimatorController> LoadController(std::string_view assetPath);

    /// Called by Animator (Awake / OnDestroy); the pointer must stay valid until Unregister.
    void Register(Animator* animator);
    /// Forgets an animator; safe during Animate.
    void Unregister(Animator* animator);
    /// Called by a registered Animator as it is enabled (OnEnable) and disabled (OnDisable): a
    /// pass skips the others without reaching into them, most of a battle's pool being put
    /// away.
    void Live(const Animator* animator, bool live);
    /// Animators registered now.
    int animatorCount() const;

  private:
    Engine& _engine;
    std::vector<Animator*> _animators;  // null = unregistered during a pass, compacted after it
    std::vector<char> _live;            // by place in _animators: enabled since its OnEnable
    /// Puts each animator's place (Animator::_slot) right after _animators changed.
    void Renumber();
    bool _animating = false;
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> _controllers;
};

}  // namespace engine
