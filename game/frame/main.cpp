#include "game/frame/main.h"

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/physics/physics_world.h"
#include "game/frame/base_controller.h"
#include "game/frame/root_initializer.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(Main);

namespace {
using State = GameDefine::GlobalState;
using Trigger = GameDefine::GlobalStateTrigger;
}  // namespace

Main::Main() = default;

// Models go before the machine and roots they may point at; ModelPtr needs no complete type.
Main::~Main() = default;

void Main::Configure(engine::Settings& settings) {
    _controllers = settings.Object("controllers");
}

const Main::GlobalStateMachine* Main::stateMachine() const {
    return _stateMachine ? &*_stateMachine : nullptr;
}

// The battle stands still until play begins: the physics world would otherwise push apart
// soldiers that a stage places overlapping, for as many steps as the begin screen showed, and
// a level would play differently the longer a person looked at it.
void Main::Awake() {
    engine().GetSystem<engine::PhysicsWorld>().simulated(false);
}

void Main::Start() {
    engine().targetFrameRate(GameDefine::FramePerSec);
    SetUpRoots();
    SetUpControllers();
}

void Main::SetUpRoots() {
    _rootInitializer = GetComponent<RootInitializer>();
    if (!_rootInitializer) throw engine::GameError("Main needs a RootInitializer on its object");
    _roots = _rootInitializer->roots();
}

void Main::SetUpControllers() {
    if (!_controllers) throw engine::GameError("Main needs its controllers object");
    _stateMachine.emplace(std::string(GameDefine::ControllerPrefixName),
                          std::string(GameDefine::ControllerSuffixName));
    for (IBaseController* controller : _controllers->GetComponents<IBaseController>())
        controller->Init(this, this, this);
    _stateMachine->AddStateBehaviour(_controllers->GetComponents<StateBehaviour>());
    _stateMachine->SetTransition(State::Begin, Trigger::ReadyToPlay, State::Play);
    _stateMachine->SetTransition(State::Play, Trigger::FinishPlaying, State::Result);
    _stateMachine->SetTransition(State::Result, Trigger::FinishToReady, State::Begin);
    // Entering Begin builds the whole level, inside the start-up.
    _stateMachine->Init(State::Begin);
    _haveInitializedStateMachine = true;
}

void Main::Update() {
    if (!_haveInitializedStateMachine) return;
    try {
        _stateMachine->UpdateFrame();
    } catch (...) {
        engine::Engine::LogCaughtException();
    }
}

void Main::LateUpdate() {
    if (!_haveInitializedStateMachine) return;
    try {
        _stateMachine->LateUpdate();
    } catch (...) {
        engine::Engine::LogCaughtException();
    }
}

void Main::FixedUpdate() {
    if (!_haveInitializedStateMachine) return;
    try {
        _stateMachine->FixedUpdate();
    } catch (...) {
        engine::Engine::LogCaughtException();
    }
}

void Main::ChangeGlobalState(GameDefine::GlobalStateTrigger trigger) {
    if (!_stateMachine) {
        // Only a controller fires triggers, and controllers run after start-up built the machine.
        engine::Log::Error("change Global State before the state machine exists: " +
                           EnumName(trigger));
        return;
    }
    // Play starts on a fresh fixed-step phase and random state, with the physics world let go,
    // so that a level plays the same however long the boot, the begin screen or an earlier
    // level took.
    if (trigger == GameDefine::GlobalStateTrigger::ReadyToPlay) {
        engine::Engine::Current().RestartSimulationPhase();
        engine::Engine::Current().GetSystem<engine::PhysicsWorld>().simulated(true);
    }
    try {
        _stateMachine->ExecuteTrigger(trigger);
    } catch (...) {
        engine::Engine::LogCaughtException();
    }
    engine::Log::Info("change Global State to " + EnumName(_stateMachine->currentStateType()));
}

}  // namespace HC
