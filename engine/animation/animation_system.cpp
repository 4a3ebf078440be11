/*
 * Advances registered animators once per frame and shares parsed controllers between them.
 * Callbacks run during the pass may register or unregister animators, so the list only grows or
 * gets null entries until the pass is over.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animator.h"

namespace engine {

void AnimationSystem::Animate(float deltaTime) {
    _animating = true;
    // `n` is fixed up front, which leaves newcomers for the next pass. Access is by index because
    // a push_back may move the vector's storage.
    for (size_t i = 0, n = _animators.size(); i < n; ++i) {
        Animator* a = _animators[i];
        if (a && a->isActiveAndEnabled()) _engine.Guard([&] { a->Advance(deltaTime); });
    }
    _animating = false;
    std::erase(_animators, nullptr);
}

std::shared_ptr<const AnimatorController> AnimationSystem::LoadController(
    std::string_view assetPath) {
    if (auto it = _controllers.find(assetPath); it != _controllers.end()) return it->second;
    const nlohmann::json& json = _engine.resources().LoadJson(assetPath);
    auto controller = AnimatorController::Parse(json, (AssetRoot() / assetPath).string());
    // Stored only after parsing succeeded, so a controller that throws is parsed again on the next
    // request.
    _controllers.emplace(std::string(assetPath), controller);
    return controller;
}

void AnimationSystem::Register(Animator* animator) {
    if (std::find(_animators.begin(), _animators.end(), animator) == _animators.end())
        _animators.push_back(animator);
}

void AnimationSystem::Unregister(Animator* animator) {
    auto it = std::find(_animators.begin(), _animators.end(), animator);
    if (it == _animators.end()) return;
    // Erasing during the pass would shift later animators down, and the loop would skip one.
    if (_animating)
        *it = nullptr;
    else
        _animators.erase(it);
}

int AnimationSystem::animatorCount() const {
    return static_cast<int>(std::count_if(_animators.begin(), _animators.end(),
                                          [](Animator* a) { return a != nullptr; }));
}

}  // namespace engine
