/*
 * Checks how an event calls its listeners and how a listener can leave it. Listeners run in the
 * order they were added, and may be removed by handle, all at once, or through a Subscription that
 * ends when disposed or when it goes out of scope. The tests append letters to a string, so one
 * comparison shows both who ran and in what order. The harder cases change the list during Invoke,
 * throw from a listener, and let a Subscription outlive its event.
 */
#include "engine/reactive/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

TEST(EventTest, CallsListenersInTheOrderAdded) {
    Event<int> ev;
    std::vector<std::string> calls;
    ev.AddListener([&](int v) { calls.push_back("a" + std::to_string(v)); });
    ev.AddListener([&](int v) { calls.push_back("b" + std::to_string(v)); });
    ev.AddListener([&](int v) { calls.push_back("c" + std::to_string(v)); });
    ev.Invoke(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"a7", "b7", "c7"}));
    EXPECT_EQ(ev.listenerCount(), 3);
}

TEST(EventTest, RemovesByHandleOnlyOnce) {
    Event<> ev;
    std::string calls;
    ev.AddListener([&] { calls += "a"; });
    ListenerHandle b = ev.AddListener([&] { calls += "b"; });
    ev.AddListener([&] { calls += "c"; });
    EXPECT_TRUE(ev.RemoveListener(b));
    EXPECT_FALSE(ev.RemoveListener(b));
    // A default handle belongs to no listener, so removing it reports false and leaves the list
    // alone.
    EXPECT_FALSE(ev.RemoveListener(ListenerHandle{}));
    ev.Invoke();
    EXPECT_EQ(calls, "ac");
    ev.RemoveAllListeners();
    ev.Invoke();
    EXPECT_EQ(calls, "ac");
    EXPECT_EQ(ev.listenerCount(), 0);
}

TEST(EventTest, ChangesDuringInvokeApplyToLaterListenersAndNextInvoke) {
    Event<> ev;
    std::string calls;
    // Declared ahead of the first listener, which captures it by reference; it gets its value
    // below, before Invoke runs.
    ListenerHandle c;
    ev.AddListener([&] {
        calls += "a";
        ev.RemoveListener(c);                   // not yet reached: skipped now
        ev.AddListener([&] { calls += "d"; });  // waits for the next Invoke
    });
    ev.AddListener([&] { calls += "b"; });
    c = ev.AddListener([&] { calls += "c"; });
    ev.Invoke();
    EXPECT_EQ(calls, "ab");
    calls.clear();
    ev.Invoke();
    EXPECT_EQ(calls, "abd");  // a second "d" joined during this Invoke and waits
}

TEST(EventTest, AThrowingListenerStopsTheInvokeButKeepsTheList) {
    Event<> ev;
    std::string calls;
    ev.AddListener([&] { calls += "a"; });
    ListenerHandle t = ev.AddListener([&] { throw std::runtime_error("listener failed"); });
    ev.AddListener([&] { calls += "c"; });
    EXPECT_THROW(ev.Invoke(), std::runtime_error);
    EXPECT_EQ(calls, "a");
    ev.RemoveListener(t);
    ev.Invoke();
    // The first Invoke added "a" and stopped at the throw. The second, without the throwing
    // listener, adds "ac", which shows that the event still accepts removals and calls after an
    // exception.
    EXPECT_EQ(calls, "aac");
}

TEST(EventTest, SubscriptionRemovesOnDisposeAndSurvivesTheEvent) {
    std::string calls;
    // Lives outside the block so that it outlasts the event declared inside.
    Subscription kept;
    {
        Event<> ev;
        {
            Subscription scoped = ev.Subscribe([&] { calls += "s"; });
            kept = ev.Subscribe([&] { calls += "k"; });
            ev.Invoke();
        }
        ev.Invoke();  // the scoped one ended with its handle
        // The first Invoke gives "sk" and the second only "k".
        EXPECT_EQ(calls, "skk");
        kept.Dispose();
        EXPECT_FALSE(kept.active());
        ev.Invoke();
        EXPECT_EQ(calls, "skk");
        // Leaves a live subscription in place when the event is destroyed at the end of this
        // block.
        kept = ev.Subscribe([&] { calls += "x"; });
    }
    kept.Dispose();  // the event is gone; ending the subscription must not touch it
    EXPECT_EQ(calls, "skk");
}

}  // namespace
