#include "engine/reactive/subscription.h"

#include "engine/reactive/dispose_on_destroy.h"

namespace engine {

Subscription& Subscription::operator=(Subscription&& other) noexcept {
    if (this != &other) {
        Dispose();
        _dispose = std::move(other._dispose);
        other._dispose = nullptr;
    }
    return *this;
}

void Subscription::Dispose() {
    if (!_dispose) return;
    // Cleared first: a dispose action that reaches this handle again finds it empty.
    auto dispose = std::move(_dispose);
    _dispose = nullptr;
    dispose();
}

void Subscription::AddTo(Component* owner) {
    AddTo(owner ? owner->gameObject() : nullptr);
}

void Subscription::AddTo(SceneObject* object) {
    if (!object || object->destroyed()) {
        Dispose();
        return;
    }
    DisposeOnDestroy::Of(object).Add(std::move(*this));
}

DisposeOnDestroy& DisposeOnDestroy::Of(SceneObject* object) {
    auto* holder = object->GetComponent<DisposeOnDestroy>();
    if (!holder) holder = object->AddComponent<DisposeOnDestroy>();
    return *holder;
}

void DisposeOnDestroy::Add(Subscription subscription) {
    // Handles ended by hand since would otherwise pile up on a long-lived object.
    std::erase_if(_subscriptions, [](const Subscription& s) { return !s.active(); });
    _subscriptions.push_back(std::move(subscription));
}

void DisposeOnDestroy::End() {
    if (_ended) return;
    _ended = true;
    // Moved out first: a dispose action may reach this holder again.
    auto ending = std::move(_subscriptions);
    _subscriptions.clear();
    ending.clear();
    _watchers.Invoke();
    _watchers.RemoveAllListeners();
}

}  // namespace engine
