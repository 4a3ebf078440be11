/// A listener list: listeners are called in the order they were added; each addition returns a
/// handle for removal. The base of the reactive streams and of the typed events of the models.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/reactive/subscription.h"

namespace engine {

/// Identifies one listener of one Event for RemoveListener. Zero is "no listener".
struct ListenerHandle {
    /// Unique within its Event.
    uint64_t id = 0;
    /// True for a handle returned by AddListener (whether or not it was removed since).
    explicit operator bool() const { return id != 0; }
    friend bool operator==(ListenerHandle, ListenerHandle) = default;
};

/// An event with listeners taking `Args...`. Invoke calls the listeners present when it starts,
/// in the order they were added; a listener removed during an Invoke is not called by it once
/// removed, one added during it waits for the next Invoke. An exception from a listener leaves
/// Invoke (the later listeners are not called) and the list stays consistent.
/// Not copyable; main thread only (hand worker-thread results over through the main-thread queue).
template <class... Args>
class Event {
  public:
    /// What a listener is.
    using Listener = std::function<void(Args...)>;

    /// An event with no listeners.
    Event() : _state(std::make_shared<State>()) {}
    /// Not copyable: listeners and handles belong to one list.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Appends a listener; keep the handle to remove it. The listener stays until removed or
    /// until this event is destroyed.
    ListenerHandle AddListener(Listener listener) {
        auto entry = std::make_shared<Entry>(Entry{++_state->nextId, std::move(listener), true});
        _state->entries.push_back(entry);
        return ListenerHandle{entry->id};
    }
    /// Removes one listener; false when the handle is not (or no longer) in the list.
    bool RemoveListener(ListenerHandle handle) { return _state->Remove(handle.id); }
    /// Removes every listener.
    void RemoveAllListeners() {
        for (auto& e : _state->entries) e->alive = false;
        _state->Compact();
    }
    /// Appends a listener whose removal is tied to the returned Subscription (Dispose, its
    /// destructor or AddTo). Safe when the event is destroyed before the subscription.
    Subscription Subscribe(Listener listener) {
        ListenerHandle h = AddListener(std::move(listener));
        std::weak_ptr<State> weak = _state;
        return Subscription([weak, h] {
            if (auto s = weak.lock()) s->Remove(h.id);
        });
    }
    /// Calls the listeners in the order they were added.
    void Invoke(Args... args) {
        // The state is held so that a listener may destroy the event itself.
        std::shared_ptr<State> state = _state;
        DispatchScope scope(*state);
        for (size_t i = 0, n = state->entries.size(); i < n; ++i) {
            // Held by value: a listener added meanwhile may move the list.
            std::shared_ptr<Entry> entry = state->entries[i];
            if (entry->alive) entry->listener(args...);
        }
    }
    /// Number of listeners in the list.
    int listenerCount() const {
        int n = 0;
        for (auto& e : _state->entries) n += e->alive ? 1 : 0;
        return n;
    }

  private:
    struct Entry {
        uint64_t id;
        Listener listener;
        bool alive;
    };
    struct State {
        std::vector<std::shared_ptr<Entry>> entries;
        uint64_t nextId = 0;
        int dispatching = 0;

        bool Remove(uint64_t id) {
            for (auto& e : entries)
                if (e->id == id && e->alive) {
                    e->alive = false;
                    Compact();
                    return true;
                }
            return false;
        }
        // Removed entries leave the list only when no Invoke walks it.
        void Compact() {
            if (dispatching == 0)
                std::erase_if(entries, [](const std::shared_ptr<Entry>& e) { return !e->alive; });
        }
    };
    struct DispatchScope {
        explicit DispatchScope(State& s) : state(s) { ++state.dispatching; }
        ~DispatchScope() {
            --state.dispatching;
            state.Compact();
        }
        State& state;
    };

    std::shared_ptr<State> _state;
};

}  // namespace engine
