/// The component that keeps the subscriptions handed to a scene object with AddTo and ends them
/// when the object is destroyed; it also tells watchers (WatchedObject) that the object goes.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/object.h"
#include "engine/reactive/event.h"
#include "engine/reactive/subscription.h"

namespace engine {

/// Added on demand by Subscription::AddTo and WatchedObject; one per scene object. Its
/// subscriptions end and its watchers are told in OnDestroy, or in its destructor when the
/// object never woke (destroyed while inactive).
class DisposeOnDestroy : public Component {
    INKFRONT_COMPONENT(DisposeOnDestroy)
  public:
    /// Ends what is left when the object goes without having woken.
    ~DisposeOnDestroy() override { End(); }

    /// Keeps `subscription` until the object goes.
    void Add(Subscription subscription);
    /// Number of subscriptions held (ended ones are dropped at the next Add).
    int count() const { return static_cast<int>(_subscriptions.size()); }
    /// Calls `onDestroyed` once when the object goes, unless Unwatch came first.
    ListenerHandle Watch(std::function<void()> onDestroyed) {
        return _watchers.AddListener(std::move(onDestroyed));
    }
    /// Forgets a watcher.
    void Unwatch(ListenerHandle handle) { _watchers.RemoveListener(handle); }
    /// Watchers still waiting.
    int watcherCount() const { return _watchers.listenerCount(); }

    /// The holder of `object`, added when it has none yet.
    static DisposeOnDestroy& Of(SceneObject* object);

  protected:
    void OnDestroy() override { End(); }

  private:
    void End();
    std::vector<Subscription> _subscriptions;
    Event<> _watchers;
    bool _ended = false;
};

}  // namespace engine
