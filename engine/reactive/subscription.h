/// A handle that ends a subscription: on Dispose, in its destructor, or when the scene object it
/// was added to (AddTo) is destroyed. Like a scoped connection, an observer that dies unregisters.
#pragma once

#include <functional>

namespace engine {

class Component;
class SceneObject;

/// Owns the end of one subscription. Move-only; the default-constructed handle owns nothing.
/// Disposing twice is harmless. Main thread only.
class [[nodiscard]] Subscription {
  public:
    /// A handle that owns nothing.
    Subscription() = default;
    /// `dispose` runs once, on the first Dispose (or destruction) of this handle.
    explicit Subscription(std::function<void()> dispose) : _dispose(std::move(dispose)) {}
    /// Ends the subscription unless it was moved away or disposed.
    ~Subscription() { Dispose(); }
    /// Takes over `other`'s subscription; `other` owns nothing afterwards.
    Subscription(Subscription&& other) noexcept : _dispose(std::move(other._dispose)) {
        other._dispose = nullptr;
    }
    /// Ends this handle's subscription, then takes over `other`'s.
    Subscription& operator=(Subscription&& other) noexcept;
    /// Not copyable: one handle ends one subscription.
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;

    /// Ends the subscription now.
    void Dispose();
    /// True until Dispose ran (or the handle was moved from).
    bool active() const { return static_cast<bool>(_dispose); }

    /// Hands this subscription to `owner`'s scene object: it ends when that object is destroyed
    /// (or at once when the object is already being destroyed). This handle is empty afterwards.
    void AddTo(Component* owner);
    /// Hands this subscription to `object`: it ends when the object is destroyed.
    void AddTo(SceneObject* object);

  private:
    std::function<void()> _dispose;
};

}  // namespace engine
