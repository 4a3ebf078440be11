/// Streams of values: the observable interface and the subject that pushes values into it.
#pragma once

#include <functional>

#include "engine/reactive/event.h"
#include "engine/reactive/subscription.h"

namespace engine {

/// Something that emits values of T to its subscribers.
template <class T>
class IObservable {
  public:
    /// What an observer is.
    using Observer = std::function<void(const T&)>;
    /// Subscriptions may outlive the observable.
    virtual ~IObservable() = default;
    /// Adds an observer; it is called for each value until the returned handle ends. Main thread.
    virtual Subscription Subscribe(Observer observer) = 0;
};

/// A stream into which the owner pushes values with OnNext; observers are called in the order
/// they subscribed. Not copyable; main thread only. A subscription may outlive the subject.
template <class T>
class Subject : public IObservable<T> {
  public:
    /// A stream with no observers.
    Subject() = default;

    /// Emits `value` to every current observer.
    void OnNext(const T& value) { _observers.Invoke(value); }
    /// Adds an observer of the later values (none is replayed).
    Subscription Subscribe(typename IObservable<T>::Observer observer) override {
        return _observers.Subscribe(std::move(observer));
    }
    /// True while at least one observer is subscribed.
    bool hasObservers() const { return _observers.listenerCount() > 0; }
    /// This subject seen as a read-only stream (what a class exposes as its "...Observable").
    IObservable<T>& AsObservable() { return *this; }

  private:
    Event<const T&> _observers;
};

}  // namespace engine
