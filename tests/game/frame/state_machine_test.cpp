/*
 * Drives a state machine over the global states and triggers with small controllers that append
 * their calls to one shared list, and checks that list, the current state and the exact error
 * texts. Behaviours and transition rows are registered first, then Init enters the first state,
 * after which triggers and frame calls reach the current behaviour. The machine finds the state of
 * a behaviour by cutting the Controller suffix from its class name. The second fixture supplies a
 * machine that is fully registered but not yet initialised.
 */
#include "game/frame/state_machine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "frame_test_controllers.h"

namespace HC {
namespace {

using ::testing::ElementsAre;
using State = GameDefine::GlobalState;
using Trigger = GameDefine::GlobalStateTrigger;
using Machine = StateMachine<State, Trigger>;

class StateMachineTest : public ::testing::Test {
  protected:
    // The list is shared by the controllers and outlives a fixture, so entries of an earlier test
    // in the same process would otherwise show up here.
    StateMachineTest() { frame_test::Calls().clear(); }
    template <class T>
    T* Add() {
        return controllers->AddComponent<T>();
    }
    // Only NotImplementedError is turned into text; another exception type escapes and fails the
    // test. The fallback text makes a missing error visible in the comparison.
    std::string ErrorOf(const std::function<void()>& action) {
        try {
            action();
        } catch (const engine::NotImplementedError& e) {
            return e.what();
        }
        return "(no error)";
    }
    engine::Engine eng{engine::EngineOptions{}};
    engine::SceneObject* controllers = eng.CreateObject("Controllers");
    Machine machine{"", "Controller"};
};

TEST_F(StateMachineTest, ControllerSuffixIsStrippedToTheStateName) {
    auto* begin = Add<frame_test::BeginController>();
    auto* play = Add<frame_test::PlayController>();
    auto* result = Add<frame_test::ResultController>();
    // Registration order does not matter, since each behaviour is matched to its state by name.
    machine.AddStateBehaviour({result, begin, play});
    machine.SetTransition(State::Begin, Trigger::ReadyToPlay, State::Play);
    machine.Init(State::Begin);
    machine.ExecuteTrigger(Trigger::ReadyToPlay);
    EXPECT_EQ(machine.currentStateType(), State::Play);
    EXPECT_THAT(frame_test::Calls(), ElementsAre("Begin.enter", "Begin.exit", "Play.enter"));
}

TEST_F(StateMachineTest, OneCharacterTooLongFailsWithTheStrippedName) {
    // The suffix is cut by its length of ten: BeginControllerX has sixteen characters, so BeginC
    // is left and matches no state.
    auto* wrong = Add<frame_test::BeginControllerX>();
    EXPECT_EQ(ErrorOf([&] { machine.AddStateBehaviour({wrong}); }),
              "not found same enum name in state type enums. class name is BeginControllerX "
              "( state= BeginC ). please add enum item.");
}

TEST_F(StateMachineTest, StateWithoutBehaviourFailsNamingIt) {
    auto* begin = Add<frame_test::BeginController>();
    auto* result = Add<frame_test::ResultController>();
    EXPECT_EQ(ErrorOf([&] {
                  machine.AddStateBehaviour({begin, result});
              }),
              "not found class. enum name is Play. please add same name class.");
}

TEST_F(StateMachineTest, NameShorterThanSuffixIsOutOfRange) {
    // The suffix has ten characters and the name five, so the cut would start before the name, and
    // the call throws rather than returning the name unchanged.
    EXPECT_THROW(machine.ReplacePrefixOrSuffix("Contr", false), std::out_of_range);
    EXPECT_EQ(machine.ReplacePrefixOrSuffix("Contr", true), "Contr");  // empty prefix
    Machine prefixed{"Game", ""};
    EXPECT_EQ(prefixed.ReplacePrefixOrSuffix("GamePlay", true), "Play");
    EXPECT_EQ(prefixed.ReplacePrefixOrSuffix("XXXXPlay", true), "Play");  // not compared
}

class WiredMachineTest : public StateMachineTest {
  protected:
    WiredMachineTest() {
        machine.AddStateBehaviour({begin, play, result});
        machine.SetTransition(State::Begin, Trigger::ReadyToPlay, State::Play);
        machine.SetTransition(State::Play, Trigger::FinishPlaying, State::Result);
    }
    // Members are initialised before the constructor body runs, so the three controllers exist
    // when the body registers them. The base fixture is complete by then, which Add relies on.
    frame_test::BeginController* begin = Add<frame_test::BeginController>();
    frame_test::PlayController* play = Add<frame_test::PlayController>();
    frame_test::ResultController* result = Add<frame_test::ResultController>();
};

TEST_F(WiredMachineTest, FrameOperationsBeforeInitCallNothing) {
    machine.UpdateFrame();
    machine.LateUpdate();
    machine.FixedUpdate();
    EXPECT_TRUE(frame_test::Calls().empty());
    machine.Init(State::Begin);
    machine.UpdateFrame();
    machine.LateUpdate();
    machine.FixedUpdate();
    EXPECT_THAT(frame_test::Calls(),
                ElementsAre("Begin.enter", "Begin.update", "Begin.late", "Begin.fixed"));
}

TEST_F(WiredMachineTest, WrongTriggerListsTheCandidatesAndChangesNothing) {
    machine.Init(State::Begin);
    frame_test::Calls().clear();
    // FinishPlaying has a row, but from Play and not from Begin, so the error lists what Begin
    // accepts. A trigger without any row gives the other message, checked in the next test.
    EXPECT_EQ(ErrorOf([&] { machine.ExecuteTrigger(Trigger::FinishPlaying); }),
              "may wrong trigger. method received trigger is FinishPlaying, but trigger in "
              "dictionary is trigger: ReadyToPlay, nextState: Play");
    EXPECT_EQ(machine.currentStateType(), State::Begin);
    EXPECT_TRUE(frame_test::Calls().empty());
    machine.UpdateFrame();
    EXPECT_THAT(frame_test::Calls(), ElementsAre("Begin.update"));
}

TEST_F(WiredMachineTest, UnknownTriggerNamesIt) {
    machine.Init(State::Begin);
    EXPECT_EQ(ErrorOf([&] { machine.ExecuteTrigger(Trigger::FinishToReady); }),
              "trigger is not found. trigger is FinishToReady");
}

TEST_F(WiredMachineTest, CandidatesAreSeparatedByCommasAndEmptyWhenNone) {
    machine.SetTransition(State::Result, Trigger::FinishToReady, State::Begin);
    machine.SetTransition(State::Begin, Trigger::FinishToReady, State::Result);
    machine.Init(State::Begin);
    std::vector<State> states;
    std::vector<Trigger> triggers;
    machine.GetNextCandidates(states, triggers);
    // The row leaving Result is absent, because only rows leaving the current state count.
    EXPECT_THAT(states, ElementsAre(State::Play, State::Result));
    EXPECT_THAT(triggers, ElementsAre(Trigger::ReadyToPlay, Trigger::FinishToReady));
    EXPECT_EQ(ErrorOf([&] { machine.ExecuteTrigger(Trigger::FinishPlaying); }),
              "may wrong trigger. method received trigger is FinishPlaying, but trigger in "
              "dictionary is trigger: ReadyToPlay, nextState: Play,trigger: FinishToReady, "
              "nextState: Result");

    // Begin has no row of its own in this machine, so the error text ends with an empty list.
    Machine lonely{"", "Controller"};
    lonely.AddStateBehaviour({begin, play, result});
    lonely.SetTransition(State::Play, Trigger::FinishPlaying, State::Result);
    lonely.Init(State::Begin);
    EXPECT_EQ(ErrorOf([&] { lonely.ExecuteTrigger(Trigger::FinishPlaying); }),
              "may wrong trigger. method received trigger is FinishPlaying, but trigger in "
              "dictionary is ");
}

TEST_F(WiredMachineTest, DuplicateRowWarnsAndReplaces) {
    engine::LogCapture log;
    // Same state and trigger as a row from the fixture, but with another target.
    machine.SetTransition(State::Begin, Trigger::ReadyToPlay, State::Result);
    EXPECT_THAT(log.texts(engine::LogLevel::Warning),
                ElementsAre("duplicated before state. old one is replaced. Begin"));
    machine.Init(State::Begin);
    machine.ExecuteTrigger(Trigger::ReadyToPlay);
    EXPECT_EQ(machine.currentStateType(), State::Result);
}

/// Records the machine's state as seen from inside the enter of the new state.
class StateProbe : public frame_test::PlayController {
  public:
    // The base version is not called, so no Play.enter is recorded and the expected list below
    // lacks it.
    void OnStateEnter() override { seen = machine->currentStateType(); }
    Machine* machine = nullptr;
    // Starts as Begin, so reading Play later proves that the hook ran with the new state already
    // set.
    State seen = State::Begin;
};

TEST_F(WiredMachineTest, EachTriggerRunsOneExitThenOneEnterAndTheNewStateIsInPlace) {
    auto* probe = Add<StateProbe>();
    probe->machine = &machine;
    machine.AddStateBehaviour({begin, play, probe, result});  // the probe replaces `play`
    machine.Init(State::Begin);
    machine.ExecuteTrigger(Trigger::ReadyToPlay);
    EXPECT_EQ(probe->seen, State::Play);
    machine.ExecuteTrigger(Trigger::FinishPlaying);
    EXPECT_THAT(frame_test::Calls(),
                ElementsAre("Begin.enter", "Begin.exit", "Play.exit", "Result.enter"));
}

}  // namespace
}  // namespace HC
