/// Reactive values: a value that notifies its subscribers when it changes.
#pragma once

#include <utility>

#include "engine/reactive/subject.h"

namespace engine {

/// A value that can be read and observed (what a class exposes for others to follow).
template <class T>
class IReadOnlyReactiveProperty : public IObservable<T> {
  public:
    /// The current value.
    virtual const T& value() const = 0;
};

/// A value that emits each change. A new subscriber is called at once with the current value,
/// then with every later value that differs from the previous one. Main thread only.
template <class T>
class ReactiveProperty : public IReadOnlyReactiveProperty<T> {
  public:
    explicit ReactiveProperty(T initial = T{}) : _value(std::move(initial)) {}
    /// Not copyable: subscribers belong to one value.
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    /// The current value.
    const T& value() const override { return _value; }
    /// Sets the value; subscribers are told only when it differs from the current one.
    void value(T v) {
        if (v == _value) return;
        SetValueAndForceNotify(std::move(v));
    }
    /// Sets the value and tells the subscribers even when it did not change.
    void SetValueAndForceNotify(T v) {
        _value = std::move(v);
        _changes.OnNext(_value);
    }
    /// Calls `observer` with the current value now, then with each change.
    Subscription Subscribe(typename IObservable<T>::Observer observer) override {
        observer(_value);
        return _changes.Subscribe(std::move(observer));
    }
    /// This property seen read-only.
    IReadOnlyReactiveProperty<T>& AsReadOnly() { return *this; }

  private:
    T _value;
    Subject<T> _changes;
};

/// The reactive boolean of the UI models.
using BoolReactiveProperty = ReactiveProperty<bool>;
/// A reactive 32-bit integer.
using IntReactiveProperty = ReactiveProperty<int>;
/// A reactive single float.
using FloatReactiveProperty = ReactiveProperty<float>;

}  // namespace engine
