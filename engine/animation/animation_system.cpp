/*
 * Advances registered animators in order and shares parsed controllers by path. _animators and
 * _live are parallel arrays, and each animator stores its index in _slot, so every removal must
 * shift both and renumber. During a pass, removal only clears the entry, and Animate compacts
 * afterwards.
 */
#include "engine/animation/animation_system.h"

#include <algorithm>

#include "engine/animation/animator.h"

namespace engine {

void AnimationSystem::Animate(float deltaTime) {
    _animating = true;
    // The count is fixed up front, so animators registered by a callback wait for the next pass.
    // Indexing also survives a reallocation of the vector.
    for (size_t i = 0, n = _animators.size(); i < n; ++i) {
        // Not live: disabled or on an inactive object, as isActiveAndEnabled would say.
        if (!_live[i]) continue;
        Animator* a = _animators[i];
        if (a && a->isActiveAndEnabled()) _engine.Guard([&] { a->Advance(deltaTime); });
    }
    _animating = false;
    if (std::find(_animators.begin(), _animators.end(), nullptr) == _animators.end()) return;
    size_t kept = 0;
    for (size_t i = 0; i < _animators.size(); ++i) {
        if (!_animators[i]) continue;
        _animators[kept] = _animators[i];
        _live[kept] = _live[i];
        ++kept;
    }
    _animators.resize(kept);
    _live.resize(kept);
    Renumber();
}

void AnimationSystem::Renumber() {
    for (size_t i = 0; i < _animators.size(); ++i)
        if (_animators[i]) _animators[i]->_slot = i;
}

void AnimationSystem::Live(const Animator* animator, bool live) {
    const size_t slot = animator->_slot;
    // The slot counts only if this animator really stands there; a stale one must not switch
    // another's flag.
    if (slot < _animators.size() && _animators[slot] == animator) _live[slot] = live;
}

std::shared_ptr<const AnimatorController> AnimationSystem::LoadController(
    std::string_view assetPath) {
    if (auto it = _controllers.find(assetPath); it != _controllers.end()) return it->second;
    const nlohmann::json& json = _engine.resources().LoadJson(assetPath);
    auto controller = AnimatorController::Parse(json, (AssetRoot() / assetPath).string());
    // Reached only after a successful parse, so a failed asset is tried again on the next call.
    _controllers.emplace(std::string(assetPath), controller);
    return controller;
}

void AnimationSystem::Register(Animator* animator) {
    if (std::find(_animators.begin(), _animators.end(), animator) != _animators.end()) return;
    animator->_slot = _animators.size();
    _animators.push_back(animator);
    _live.push_back(animator->isActiveAndEnabled());
}

void AnimationSystem::Unregister(Animator* animator) {
    auto it = std::find(_animators.begin(), _animators.end(), animator);
    if (it == _animators.end()) return;
    const size_t slot = static_cast<size_t>(it - _animators.begin());
    // Erasing here would move later animators down under the running loop, which would then skip
    // one.
    if (_animating) {
        *it = nullptr;
        _live[slot] = false;
        return;
    }
    _animators.erase(it);
    _live.erase(_live.begin() + static_cast<std::ptrdiff_t>(slot));
    Renumber();
}

int AnimationSystem::animatorCount() const {
    return static_cast<int>(std::count_if(_animators.begin(), _animators.end(),
                                          [](Animator* a) { return a != nullptr; }));
}

}  // namespace engine
