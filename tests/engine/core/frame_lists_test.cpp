// The engine's frame lists: which components get Update, LateUpdate, FixedUpdate and Start,
// and in which order, while callbacks switch objects on and off during the walk.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/engine.h"

using namespace engine;

namespace {

std::vector<std::string>* g_trace = nullptr;

class Step : public Component {
    INKFRONT_COMPONENT(Step)
  public:
    std::string label;
    std::function<void()> onUpdate;

  protected:
    void Start() override { g_trace->push_back(label + ".Start"); }
    void Update() override {
        g_trace->push_back(label);
        if (onUpdate) onUpdate();
    }
};

class LateOnly : public Component {
    INKFRONT_COMPONENT(LateOnly)
  protected:
    void LateUpdate() override {}
};
class InheritsLate : public LateOnly {
    INKFRONT_COMPONENT(InheritsLate)
  protected:
    void FixedUpdate() override {}
};
class NoFrameCallbacks : public Component {
    INKFRONT_COMPONENT(NoFrameCallbacks)
  protected:
    void Start() override {}
};

class FrameListsTest : public ::testing::Test {
  protected:
    void SetUp() override { g_trace = &trace; }
    void TearDown() override { g_trace = nullptr; }
    Step* Make(const std::string& label) {
        auto* s = eng.CreateObject(label)->AddComponent<Step>();
        s->label = label;
        return s;
    }
    /// The Update trace of one frame (Start lines dropped).
    std::vector<std::string> Frame() {
        trace.clear();
        eng.Tick();
        std::erase_if(trace,
                      [](const std::string& line) { return line.find('.') != std::string::npos; });
        return trace;
    }
    std::vector<std::string> trace;
    Engine eng{EngineOptions{.loadProjectSettings = false}};
};

TEST_F(FrameListsTest, UpdatesKeepCreationOrderWhileTheWalkSwitchesObjects) {
    Step* a = Make("a");
    Step* b = Make("b");
    Step* c = Make("c");
    Step* d = Make("d");
    using Lines = std::vector<std::string>;
    EXPECT_EQ(Frame(), (Lines{"a", "b", "c", "d"}));

    // Switched off ahead of the walk: skipped at once; behind it: it already ran.
    b->onUpdate = [&] {
        d->gameObject()->SetActive(false);
        a->gameObject()->SetActive(false);
        b->onUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), (Lines{"a", "b", "c"}));

    // Switched on ahead of the walk: runs this frame; behind it: from the next frame.
    c->onUpdate = [&] {
        a->gameObject()->SetActive(true);
        d->gameObject()->SetActive(true);
        c->onUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), (Lines{"b", "c", "d"}));
    EXPECT_EQ(Frame(), (Lines{"a", "b", "c", "d"}));

    // A component that goes during the walk gets nothing more; the rest keep their order.
    a->onUpdate = [&] {
        eng.Destroy(c->gameObject());
        a->onUpdate = nullptr;
    };
    EXPECT_EQ(Frame(), (Lines{"a", "b", "c", "d"}));
    EXPECT_EQ(Frame(), (Lines{"a", "b", "d"}));
    b->enabled(false);
    EXPECT_EQ(Frame(), (Lines{"a", "d"}));
    b->enabled(true);
    EXPECT_EQ(Frame(), (Lines{"a", "b", "d"}));
}

TEST_F(FrameListsTest, StartRunsInAwakeOrderWhateverOrderTheyAreSwitchedOnIn) {
    Step* a = Make("a");
    Step* b = Make("b");
    Step* c = Make("c");
    for (Step* s : {a, b, c}) s->gameObject()->SetActive(false);
    eng.Tick();
    EXPECT_TRUE(trace.empty()) << "nothing starts while off";
    for (Step* s : {c, a, b}) s->gameObject()->SetActive(true);
    trace.clear();
    eng.Tick();
    EXPECT_EQ(trace, (std::vector<std::string>{"a.Start", "b.Start", "c.Start", "a", "b", "c"}));
}

TEST_F(FrameListsTest, AClassGetsTheFrameCallbacksItOrABaseOverrides) {
    SceneObject* o = eng.CreateObject("o");
    struct Case {
        Component* component;
        unsigned callbacks;
    };
    const Case cases[] = {
        {o->AddComponent<Step>(), Component::kUpdate},
        {o->AddComponent<LateOnly>(), Component::kLateUpdate},
        {o->AddComponent<InheritsLate>(), Component::kLateUpdate | Component::kFixedUpdate},
        {o->AddComponent<NoFrameCallbacks>(), 0u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.component->frameCallbacks(), c.callbacks) << c.component->TypeName();
}

}  // namespace
