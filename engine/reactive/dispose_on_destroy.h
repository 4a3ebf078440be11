/// The component that keeps the subscriptions handed to a scene object with AddTo and ends them
/// when the object is destroyed.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/reactive/subscription.h"

namespace engine {

/// Added on demand by Subscription::AddTo; one per scene object. Its subscriptions end in
/// OnDestroy, or in its destructor when the object never woke (destroyed while inactive).
class DisposeOnDestroy : public Component {
    INKFRONT_COMPONENT(DisposeOnDestroy)
  public:
    /// Keeps `subscription` until the object goes.
    void Add(Subscription subscription);
    /// Number of subscriptions still held (ended ones included until the object goes).
    int count() const { return static_cast<int>(_subscriptions.size()); }

  protected:
    void OnDestroy() override;

  private:
    std::vector<Subscription> _subscriptions;
};

}  // namespace engine
