/// Coroutines owned by a component: `co_await NextFrame{}`, `co_await WaitForSeconds{1.5f}`.
/// They resume in the coroutine slot of the frame (after Update) on the main thread.
#pragma once

#include <exception>
#include <functional>
// libc++ 13 (the WebAssembly build's) has the coroutine types only as std::experimental.
#if __has_include(<coroutine>)
#include <coroutine>
namespace engine::coro {
using std::coroutine_handle;
using std::suspend_always;
using std::suspend_never;
}  // namespace engine::coro
#else
#include <experimental/coroutine>
namespace engine::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace engine::coro
#endif

namespace engine {

struct NextFrame {};
/// Waits for this much scaled game time (stands still at time scale 0).
struct WaitForSeconds {
    float seconds;
};
/// Waits for this much real (unscaled) time.
struct WaitForSecondsRealtime {
    float seconds;
};
/// Waits until the predicate is true (checked once a frame).
struct WaitUntil {
    std::function<bool()> predicate;
};

/// The engine clock the waits start from (scaled or real seconds of the current engine).
double CoroutineClock(bool scaled);

class Coroutine {
  public:
    struct promise_type {
        enum class Wait { None, Frame, Seconds, Realtime, Until };
        Wait wait = Wait::None;
        double until = 0;  // the time point a Seconds / Realtime wait ends
        std::function<bool()> predicate;
        std::exception_ptr error;

        Coroutine get_return_object() {
            return Coroutine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        // Runs at once until its first wait, like a game engine's coroutine start.
        coro::suspend_never initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        coro::suspend_always await_transform(NextFrame) {
            wait = Wait::Frame;
            return {};
        }
        coro::suspend_always await_transform(WaitForSeconds w) {
            wait = Wait::Seconds;
            until = CoroutineClock(true) + w.seconds;
            return {};
        }
        coro::suspend_always await_transform(WaitForSecondsRealtime w) {
            wait = Wait::Realtime;
            until = CoroutineClock(false) + w.seconds;
            return {};
        }
        coro::suspend_always await_transform(WaitUntil w) {
            wait = Wait::Until;
            predicate = std::move(w.predicate);
            return {};
        }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : _handle(h) {}
    Coroutine(Coroutine&& o) noexcept : _handle(o._handle) { o._handle = nullptr; }
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            Reset();
            _handle = o._handle;
            o._handle = nullptr;
        }
        return *this;
    }
    ~Coroutine() { Reset(); }
    bool done() const { return !_handle || _handle.done(); }
    Handle handle() const { return _handle; }
    Handle Release() {
        Handle h = _handle;
        _handle = nullptr;
        return h;
    }

  private:
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = nullptr;
    }
    Handle _handle = nullptr;
};

}  // namespace engine
