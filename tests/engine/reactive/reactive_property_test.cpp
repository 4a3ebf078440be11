/*
 * Checks that values pushed through subjects and reactive properties reach their subscribers, and
 * that each subscription stops when it should. A subject passes on what it is given, while a
 * property also hands its current value to a new subscriber and stays quiet when set to the same
 * value. The engine tests tie subscriptions to a component with AddTo, and WatchedObject follows a
 * scene object; both act when the object really goes, at the end of the frame. DisposeOnDestroy is
 * the component on the object that they share for this.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/reactive/reactive.h"

using namespace engine;

namespace {

TEST(SubjectTest, EmitsToSubscribersUntilDisposed) {
    Subject<int> subject;
    std::vector<int> a, b;
    Subscription sa = subject.Subscribe([&](int v) { a.push_back(v); });
    Subscription sb = subject.AsObservable().Subscribe([&](int v) { b.push_back(v); });
    EXPECT_TRUE(subject.hasObservers());
    subject.OnNext(1);
    sa.Dispose();
    subject.OnNext(2);
    sb.Dispose();
    // No subscriber is left, so this value goes nowhere, and neither list may contain 3.
    subject.OnNext(3);
    EXPECT_EQ(a, std::vector<int>{1});
    EXPECT_EQ(b, (std::vector<int>{1, 2}));
    EXPECT_FALSE(subject.hasObservers());
}

TEST(ReactivePropertyTest, SubscriberGetsCurrentValueThenOnlyChanges) {
    BoolReactiveProperty isShow(false);
    std::vector<bool> seen;
    // Subscribing calls the listener at once, which gives the first false in the list below.
    Subscription s = isShow.Subscribe([&](bool v) { seen.push_back(v); });
    isShow.value(false);  // unchanged: nothing
    isShow.value(true);
    isShow.value(true);  // unchanged: nothing
    isShow.value(false);
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false}));
    EXPECT_FALSE(isShow.value());
    isShow.SetValueAndForceNotify(false);
    // The value was already false, so only the forced notification can account for a fourth entry.
    EXPECT_EQ(seen.size(), 4u);
}

TEST(ReactivePropertyTest, ReadOnlyViewFollowsTheValueAndDisposeEnds) {
    IntReactiveProperty level(3);
    IReadOnlyReactiveProperty<int>& view = level.AsReadOnly();
    std::vector<int> seen;
    Subscription s = view.Subscribe([&](int v) { seen.push_back(v); });
    level.value(4);
    EXPECT_EQ(view.value(), 4);
    s.Dispose();
    level.value(5);
    EXPECT_EQ(seen, (std::vector<int>{3, 4}));
}

class ReactiveEngineTest : public ::testing::Test {
  protected:
    Engine eng{EngineOptions{.loadProjectSettings = false}};
};

// An empty component, needed only because AddTo ties a subscription to a component.
class Plain : public Component {
    INKFRONT_COMPONENT(Plain)
};

TEST_F(ReactiveEngineTest, AddToEndsTheSubscriptionWhenTheObjectIsDestroyed) {
    Subject<int> subject;
    std::vector<int> seen;
    auto* owner = eng.CreateObject("owner")->AddComponent<Plain>();
    // The returned handle is a temporary that would end the subscription with this statement;
    // AddTo hands it to the owner's object instead.
    subject.Subscribe([&](int v) { seen.push_back(v); }).AddTo(owner);
    subject.OnNext(1);
    eng.Destroy(owner->gameObject());
    subject.OnNext(2);  // the object goes at the end of the frame, not at Destroy
    eng.Tick();
    subject.OnNext(3);
    EXPECT_EQ(seen, (std::vector<int>{1, 2}));
    EXPECT_FALSE(subject.hasObservers());
}

TEST_F(ReactiveEngineTest, AddToOnAnInactiveObjectStillEndsWithIt) {
    Subject<int> subject;
    auto* obj = eng.CreateObject("sleeping");
    // Switched off before the component is added, so the clean-up cannot depend on the owner ever
    // having been active.
    obj->SetActive(false);
    auto* owner = obj->AddComponent<Plain>();
    subject.Subscribe([](int) {}).AddTo(owner);
    subject.Subscribe([](int) {}).AddTo(owner);
    // Two subscriptions on one object share a single DisposeOnDestroy; AddTo reuses the one it
    // finds.
    EXPECT_EQ(obj->GetComponents<DisposeOnDestroy>().size(), 1u);
    EXPECT_TRUE(subject.hasObservers());
    eng.Destroy(obj);
    eng.Tick();
    EXPECT_FALSE(subject.hasObservers());
}

TEST_F(ReactiveEngineTest, AddToAnObjectBeingDestroyedEndsAtOnce) {
    Subject<int> subject;
    auto* owner = eng.CreateObject("going")->AddComponent<Plain>();
    eng.Destroy(owner->gameObject());
    // The owner still exists until the frame ends, but it is already marked for destruction, so
    // the subscription is ended right here without waiting for a Tick.
    subject.Subscribe([](int) {}).AddTo(owner);
    EXPECT_FALSE(subject.hasObservers());
}

TEST_F(ReactiveEngineTest, ReactivePropertyTiedToAComponentStopsWithIt) {
    BoolReactiveProperty sound(true);
    int calls = 0;
    auto* owner = eng.CreateObject("toggle")->AddComponent<Plain>();
    sound.Subscribe([&](bool) { ++calls; }).AddTo(owner);
    sound.value(false);
    eng.Destroy(owner->gameObject());
    eng.Tick();
    sound.value(true);
    // One call comes from subscribing with the value true and one from the change to false; the
    // change after the Tick is no longer heard.
    EXPECT_EQ(calls, 2);
}

}  // namespace

namespace {

class WatchedObjectTest : public ::testing::Test {
  protected:
    Engine eng{EngineOptions{.loadProjectSettings = false}};
};

TEST_F(WatchedObjectTest, TurnsNullAtTheEndOfTheFrameOfDestroy) {
    SceneObject* a = eng.CreateObject("a");
    SceneObject* b = eng.CreateObject("b");
    WatchedObject wa(a), wb(b);
    eng.Destroy(a);
    EXPECT_EQ(wa.get(), a);  // still there until the frame ends
    eng.Tick();
    EXPECT_EQ(wa.get(), nullptr);
    EXPECT_EQ(wb.get(), b);
    // Moving and re-targeting keep one watch each.
    WatchedObject moved(std::move(wb));
    EXPECT_EQ(moved.get(), b);
    // Lets go of b while it is alive, so the same watcher can then be pointed at another object.
    moved.Set(nullptr);
    SceneObject* inactive = eng.CreateObject("inactive");
    inactive->SetActive(false);
    moved.Set(inactive);
    eng.Destroy(inactive);
    eng.Tick();
    EXPECT_EQ(moved.get(), nullptr);
}

TEST_F(WatchedObjectTest, AGoneWatcherLeavesNothingBehindOnTheObject) {
    SceneObject* keep = eng.CreateObject("keep");
    {
        WatchedObject w(keep);
        // Setting the same target again must not add a second entry, or the count would be 2 here
        // and one would remain after the block.
        w.Set(keep);  // the same object: still one watch
        EXPECT_EQ(keep->GetComponent<DisposeOnDestroy>()->watcherCount(), 1);
        WatchedObject other(keep);
        EXPECT_EQ(keep->GetComponent<DisposeOnDestroy>()->watcherCount(), 2);
    }
    // The component itself stays on the object; only its list of watchers is empty once both have
    // gone out of scope.
    EXPECT_EQ(keep->GetComponent<DisposeOnDestroy>()->watcherCount(), 0);
}

}  // namespace
