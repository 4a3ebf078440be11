/// Main: the entry component of the battle scene.
///
/// It owns the global state machine, whose states Begin, Play and Result are served by the
/// controllers BeginController, PlayController and ResultController on the controllers object;
/// it holds the scene roots and every model of the level, and gives itself to each controller
/// as controller changer, view-root holder and model holder. Each frame it forwards the
/// engine's frame, late-frame and fixed-step callbacks to the current controller and keeps any
/// exception from escaping: one failing frame never stops the game.
///
/// Ownership: the models are owned here for the scene load (ModelPtr), the roots and
/// controllers belong to the scene. A level is one scene load; the result flow loads the scene
/// again, which destroys Main with its models.
#pragma once

#include <optional>

#include "engine/core/object.h"
#include "game/definitions/game_define.h"
#include "game/frame/controller_changer.h"
#include "game/frame/model_holder.h"
#include "game/frame/state_machine.h"
#include "game/frame/view_root_holder.h"

namespace HC {

class RootInitializer;

/// Settings: "controllers" (the object that carries the three controller components).
/// Needs a RootInitializer on its own object.
class Main : public engine::Component,
             public IControllerChanger,
             public IViewRootHolder,
             public IModelHolder {
    INKFRONT_COMPONENT(Main)
  public:
    using GlobalStateMachine =
        StateMachine<GameDefine::GlobalState, GameDefine::GlobalStateTrigger>;

    Main();
    ~Main() override;

    void Configure(engine::Settings& settings) override;

    /// Fires a trigger on the global machine. A failure is logged at error level; either way
    /// the resulting state is logged at info level.
    void ChangeGlobalState(GameDefine::GlobalStateTrigger trigger) override;

    /// The global machine; empty until start-up has created it.
    const GlobalStateMachine* stateMachine() const;
    bool haveInitializedStateMachine() const { return _haveInitializedStateMachine; }

    BeginUIRoot* beginUIRoot() const override { return _roots.beginUIRoot; }
    PlayUIRoot* playUIRoot() const override { return _roots.playUIRoot; }
    ResultUIRoot* resultUIRoot() const override { return _roots.resultUIRoot; }
    StageRoot* stageRoot() const override { return _roots.stageRoot; }
    EffectRoot* effectRoot() const override { return _roots.effectRoot; }
    ActorRoot* actorRoot() const override { return _roots.actorRoot; }
    DrawRoot* drawRoot() const override { return _roots.drawRoot; }
    CameraRoot* cameraRoot() const override { return _roots.cameraRoot; }

    GameStatus* gameStatus() const override { return _gameStatus.get(); }
    void gameStatus(ModelPtr<GameStatus> value) override { _gameStatus = std::move(value); }
    TouchManager* touchManager() const override { return _touchManager.get(); }
    void touchManager(ModelPtr<TouchManager> value) override { _touchManager = std::move(value); }
    UnitManager* unitManager() const override { return _unitManager.get(); }
    void unitManager(ModelPtr<UnitManager> value) override { _unitManager = std::move(value); }
    CastleManager* castleManager() const override { return _castleManager.get(); }
    void castleManager(ModelPtr<CastleManager> value) override {
        _castleManager = std::move(value);
    }
    DrawLine* drawLine() const override { return _drawLine.get(); }
    void drawLine(ModelPtr<DrawLine> value) override { _drawLine = std::move(value); }
    DrawGauge* ownDrawGauge() const override { return _ownDrawGauge.get(); }
    void ownDrawGauge(ModelPtr<DrawGauge> value) override { _ownDrawGauge = std::move(value); }
    CanonManager* canonManager() const override { return _canonManager.get(); }
    void canonManager(ModelPtr<CanonManager> value) override { _canonManager = std::move(value); }
    BurningManager* burningManager() const override { return _burningManager.get(); }
    void burningManager(ModelPtr<BurningManager> value) override {
        _burningManager = std::move(value);
    }
    TargetDampCamera* targetDampCamera() const override { return _targetDampCamera.get(); }
    void targetDampCamera(ModelPtr<TargetDampCamera> value) override {
        _targetDampCamera = std::move(value);
    }
    SoliderManager* soliderManager() const override { return _soliderManager.get(); }
    void soliderManager(ModelPtr<SoliderManager> value) override {
        _soliderManager = std::move(value);
    }
    MultipulFloorManager* multipulFloorManager() const override {
        return _multipulFloorManager.get();
    }
    void multipulFloorManager(ModelPtr<MultipulFloorManager> value) override {
        _multipulFloorManager = std::move(value);
    }
    TentManager* tentManager() const override { return _tentManager.get(); }
    void tentManager(ModelPtr<TentManager> value) override { _tentManager = std::move(value); }
    GetInManager* getInManager() const override { return _getInManager.get(); }
    void getInManager(ModelPtr<GetInManager> value) override { _getInManager = std::move(value); }
    ActorGenerateManager* actorGenerateManager() const override {
        return _actorGenerateManager.get();
    }
    void actorGenerateManager(ModelPtr<ActorGenerateManager> value) override {
        _actorGenerateManager = std::move(value);
    }

  protected:
    /// Start-up (not guarded: a configuration fault of the machine escapes to the engine's
    /// log and the machine is never marked initialised, so no frame is forwarded).
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void FixedUpdate() override;

  private:
    void SetUpRoots();
    void SetUpControllers();

    engine::SceneObject* _controllers = nullptr;
    std::optional<GlobalStateMachine> _stateMachine;
    RootInitializer* _rootInitializer = nullptr;
    bool _haveInitializedStateMachine = false;

    ViewRoots _roots;

    ModelPtr<GameStatus> _gameStatus;
    ModelPtr<TouchManager> _touchManager;
    ModelPtr<UnitManager> _unitManager;
    ModelPtr<CastleManager> _castleManager;
    ModelPtr<DrawLine> _drawLine;
    ModelPtr<DrawGauge> _ownDrawGauge;
    ModelPtr<CanonManager> _canonManager;
    ModelPtr<BurningManager> _burningManager;
    ModelPtr<TargetDampCamera> _targetDampCamera;
    ModelPtr<SoliderManager> _soliderManager;
    ModelPtr<MultipulFloorManager> _multipulFloorManager;
    ModelPtr<TentManager> _tentManager;
    ModelPtr<GetInManager> _getInManager;
    ModelPtr<ActorGenerateManager> _actorGenerateManager;
};

}  // namespace HC
