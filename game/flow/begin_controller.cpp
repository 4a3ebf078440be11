/*
 * Prepares a whole stage the first time its state is entered, then leads over to play.
 * OnStateEnter creates the managers in `model`, chooses and checks a stage, instantiates it under
 * the stage root and pairs the views found there, and those made for the pools, with model
 * objects. The managers take over those objects through unique_ptr, while views and units work
 * with raw pointers to them. Order matters throughout: managers come before the stage, and castles
 * before the soldiers, which are constructed with a castle's transform. OnBeginToPlayTransition
 * later raises the global trigger for play, and OnStateExit hides the begin screen.
 */
#include "game/flow/begin_controller.h"

#include <fmt/format.h>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/physics/physics_world.h"
#include "game/definitions/tuning_option_manager.h"
#include "game/drawing/actor_generate.h"
#include "game/drawing/actor_generate_manager.h"
#include "game/drawing/draw_gauge.h"
#include "game/drawing/draw_line.h"
#include "game/drawing/generate_view.h"
#include "game/drawing/hand_move.h"
#include "game/drawing/region_generator.h"
#include "game/flow/begin_ui_root.h"
#include "game/flow/game_status.h"
#include "game/flow/play_constants.h"
#include "game/flow/result_ui_root.h"
#include "game/flow/stage_check.h"
#include "game/flow/stage_root.h"
#include "game/flow/stage_view.h"
#include "game/frame/utility.h"
#include "game/input/touch_manager.h"
#include "game/scene/actor_root.h"
#include "game/scene/camera_root.h"
#include "game/scene/draw_root.h"
#include "game/scene/effect_root.h"
#include "game/scene/play_ui_root.h"
#include "game/scene/target_damp_camera.h"
#include "game/soldiers/enemy_unit.h"
#include "game/soldiers/own_unit.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_manager.h"
#include "game/soldiers/solider_view.h"
#include "game/soldiers/unit_manager.h"
#include "game/soldiers/unit_status.h"
#include "game/soldiers/unit_view.h"
#include "game/structures/bridge.h"
#include "game/structures/bridge_view.h"
#include "game/structures/bullet.h"
#include "game/structures/burning.h"
#include "game/structures/burning_manager.h"
#include "game/structures/burning_view.h"
#include "game/structures/canon.h"
#include "game/structures/canon_manager.h"
#include "game/structures/canon_view.h"
#include "game/structures/castle.h"
#include "game/structures/castle_manager.h"
#include "game/structures/castle_view.h"
#include "game/structures/get_in_manager.h"
#include "game/structures/multipul_floor.h"
#include "game/structures/multipul_floor_manager.h"
#include "game/structures/multipul_floor_view.h"
#include "game/structures/raft.h"
#include "game/structures/raft_view.h"
#include "game/structures/tent.h"
#include "game/structures/tent_manager.h"
#include "game/structures/tent_view.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(BeginController);

namespace {

/// A pool object of the stage set-up: a template that builds no `T` is a broken scene, said
/// plainly rather than dereferenced.
template <class T>
T* InstantiatePooled(const engine::Template* tmpl, engine::Transform* parent,
                     bool resetLocalTransform, std::string_view what) {
    // The message tells two failures apart: a template that was given but has no `T`, and a null
    // template. `tmpl` is dereferenced only in the first case.
    T* view = Utility::InstantiateObject<T>(tmpl, parent, resetLocalTransform);
    if (!view)
        throw engine::GameError(
            "stage set-up: " + std::string(what) + " template " +
            (tmpl ? "\"" + tmpl->resourcePath() + "\" has no " : std::string("is missing: no ")) +
            std::string(T::kTypeName));
    return view;
}

}  // namespace

// Returns two things that can differ: the level recorded in GameStatus and the path of the stage
// to build. The creative setting wins over progress, and there both come from the same number.
BeginController::StageChoice BeginController::ChooseStage() {
    TuningOptionManager* tuning = TuningOptionManager::instance();
    if (tuning->selectCreativeStage()) {
        int level = tuning->creativeStageLevel();
        return {level,
                fmt::format(fmt::runtime(GameDefine::TemplateFilePath::CreativeStage), level)};
    }
    int cleared = TuningOptionManager::ClearStageLevel();
    int level, stage;
    // Past the last stage the level goes on counting while the stage is drawn at random. If
    // MaxStageLevel were 20, a cleared level of 25 would give level 25 on some random stage; a
    // cleared level of exactly 20 still takes the stage number from the tuning options.
    if (cleared > GameDefine::MaxStageLevel) {
        level = cleared;
        stage = engine::Engine::Current().random().Range(1, GameDefine::MaxStageLevel + 1);
    } else {
        level = tuning->stageNum();
        stage = level;
    }
    // fmt::runtime is needed because the path pattern is a run-time value to fmt; a pattern that
    // does not fit its argument throws here instead of failing to compile.
    return {level, fmt::format(fmt::runtime(GameDefine::TemplateFilePath::Stage), stage)};
}

void BeginController::OnStateEnter() {
    // The flag is set on the last line of this method, so a set-up that threw half way is not
    // taken for a finished one, and a later entry starts again from the top. After a full set-up,
    // an entry returns here without reaching the base class.
    if (isInitialize) return;
    BaseController::OnStateEnter();
    TuningOptionManager* tuning = TuningOptionManager::instance();
    // Comes before ChooseStage and the pool methods, which read their numbers from the same
    // instance.
    tuning->Init();

    // The managers must exist before the first view is initialised: the steps below reach them
    // through `model` and dereference them without a check.
    model->touchManager(MakeModel<TouchManager>());
    model->gameStatus(MakeModel<GameStatus>());
    model->unitManager(MakeModel<UnitManager>());
    model->castleManager(MakeModel<CastleManager>());
    model->drawLine(MakeModel<DrawLine>());
    model->ownDrawGauge(MakeModel<DrawGauge>());
    model->canonManager(MakeModel<CanonManager>());
    model->burningManager(MakeModel<BurningManager>());
    model->soliderManager(MakeModel<SoliderManager>());
    model->getInManager(MakeModel<GetInManager>());
    model->multipulFloorManager(MakeModel<MultipulFloorManager>());
    model->tentManager(MakeModel<TentManager>());
    model->actorGenerateManager(MakeModel<ActorGenerateManager>());
    model->targetDampCamera(MakeModel<TargetDampCamera>());

    // Set before the stage and its pools are instantiated, so their bodies do not start out under
    // another gravity.
    engine::Physics2D::gravity(PlayConstants::StageGravity);

    // The level goes into GameStatus first because the begin screen's Init below reads it back
    // from there. The path serves both the check and the instantiation, so the stage checked is
    // the stage built.
    StageChoice choice = ChooseStage();
    model->gameStatus()->stageLevel(choice.stageLevel);
    // The stage rules of `inkfront validate`: a stage they refuse is never built.
    if (auto problems = CheckStage(engine().resources(), choice.path); !problems.empty())
        throw engine::AssetError(problems.front());
    StageView* stageView =
        Utility::InstantiateObject<StageView>(choice.path, root->stageRoot()->transform(), true);
    if (!stageView) throw engine::GameError("no stage view at " + choice.path);

    // The HandMove is handed over with its ownership; this controller keeps no pointer to it.
    root->beginUIRoot()->Init(model->gameStatus()->stageLevel(), std::make_unique<HandMove>(),
                              this);
    // The play screen is switched off here but still gets its Init further down, once the actors
    // are set up.
    root->playUIRoot()->gameObject()->SetActive(false);
    root->resultUIRoot()->Init();

    stageView->Init();
    root->stageRoot()->Init(stageView);

    SetUpActors(stageView);

    root->playUIRoot()->Init(model->ownDrawGauge());
    // Each generate view gets an ActorGenerate of its own, which the manager owns. The manager's
    // Init follows the loop so that it runs with all of them added.
    for (GenerateView* view : root->playUIRoot()->generateViews()) {
        ActorGenerate* generate =
            model->actorGenerateManager()->AddActorGenerate(std::make_unique<ActorGenerate>());
        view->Init(generate);
    }
    model->actorGenerateManager()->Init();
    root->effectRoot()->Init();
    root->cameraRoot()->Init(model->targetDampCamera());

    // At this point the begin screen is the sole entry in the update list; the play and result
    // screens are initialised but not listed.
    rootViewsAsUpdateTarget = {root->beginUIRoot()};
    isInitialize = true;
}

// SetUpStructures has to run before the unit, defender and soldier pool steps, because each of
// those asks the CastleManager for a castle and uses its view transform at once. Region set-up can
// throw too, when a region has no MeshGenerator; the exception then leaves OnStateEnter before the
// set-up is marked as done.
void BeginController::SetUpActors(StageView* stageView) {
    root->drawRoot()->Init(model->drawLine());
    SetUpStructures(stageView);
    SetUpPlacedUnits(stageView);
    SetUpCastleDefenders(stageView);
    FillSoliderPools();
    FillCanonPools();
    FillBurningPool();
    for (RegionGenerator* region : stageView->regionGenerators) region->Init();
}

void BeginController::SetUpStructures(StageView* stageView) {
    TuningOptionManager* tuning = TuningOptionManager::instance();
    CastleManager* castles = model->castleManager();
    for (CastleView* view : stageView->castleViews) {
        // For castles and tents the manager takes the object first and returns the raw pointer
        // that the view is then initialised with.
        Castle* castle =
            castles->AddCastle(std::make_unique<Castle>(tuning->canCastleSpawnEnemyUnit()));
        view->Init(castle, true);
    }
    for (TentView* view : stageView->tentViews) {
        Tent* tent = model->tentManager()->AddTent(std::make_unique<Tent>());
        view->Init(tent, true);
    }
    // Here the view is initialised before the manager takes the floor: after std::move the local
    // pointer is null, so `floor.get()` would no longer give the object.
    for (MultipulFloorView* view : stageView->multipulFloorViews) {
        auto floor = std::make_unique<MultipulFloor>();
        view->Init(floor.get());
        model->multipulFloorManager()->AddMultipulFloor(std::move(floor));
    }
    for (BridgeView* view : stageView->bridgeViews) {
        auto bridge = std::make_unique<Bridge>();
        // The raw pointer is taken before the move empties `bridge`, because the view's Init comes
        // after the hand-over. Rafts below follow the same pattern, and both kinds go into the one
        // GetInManager.
        Bridge* raw = bridge.get();
        model->getInManager()->AddGetIn(std::move(bridge));
        view->Init(raw);
    }
    for (RaftView* view : stageView->raftViews) {
        auto raft = std::make_unique<Raft>();
        Raft* raw = raft.get();
        model->getInManager()->AddGetIn(std::move(raft));
        view->Init(raw);
    }
}

void BeginController::SetUpPlacedUnits(StageView* stageView) {
    // A placed unit already stands in the stage, so only its model is created. The view meets the
    // unit before the move, and GenerateUnit gets the pointer AddUnit returns; `true` marks the
    // unit as being on the battlefield, unlike the pooled ones.
    for (UnitView* view : stageView->ownUnitViews) {
        auto unit = std::make_unique<OwnUnit>();
        view->Init(unit.get());
        UnitBase* added = model->unitManager()->AddUnit(std::move(unit));
        GenerateUnit(view, added, ArmyType::Own, true);
    }
    for (UnitView* view : stageView->enemyUnitViews) {
        auto unit = std::make_unique<EnemyUnit>();
        view->Init(unit.get());
        UnitBase* added = model->unitManager()->AddUnit(std::move(unit));
        GenerateUnit(view, added, ArmyType::Enemy, true);
    }
}

void BeginController::SetUpCastleDefenders(StageView* stageView) {
    ActorRoot* actors = root->actorRoot();
    SoliderManager* soliders = model->soliderManager();
    CastleManager* castles = model->castleManager();
    // The castle is looked up once per army, before the loop, and dereferenced at once. Both
    // armies therefore need a castle here even when their list of defenders is empty.
    auto addDefenders = [&](const std::vector<SoliderView*>& views, ArmyType army) {
        engine::Transform* castle = castles->GetAttackCastle(army)->viewTransform();
        for (SoliderView* view : views) {
            auto solider = std::make_unique<Solider>(UnitSide::CastleDefence, army, castle,
                                                     UnitAttackType::StraightAttack);
            // The two armies are kept through separate calls of the SoliderManager; the returned
            // pointer stays valid for the view because the manager, not this method, owns the
            // soldier.
            Solider* s = army == ArmyType::Own ? soliders->AddOwnSolider(std::move(solider))
                                               : soliders->AddEnemySolider(std::move(solider));
            view->Init(s, actors->transform(), true);
            actors->AddSoliderView(view);
        }
    };
    addDefenders(stageView->ownCastleDefenderSoliderView, ArmyType::Own);
    addDefenders(stageView->enemyCastleDefenderSoliderView, ArmyType::Enemy);
}

void BeginController::FillSoliderPools() {
    TuningOptionManager* tuning = TuningOptionManager::instance();
    ActorRoot* actors = root->actorRoot();
    SoliderManager* soliders = model->soliderManager();
    CastleManager* castles = model->castleManager();
    // The count applies to each of the three own templates, and enemies get half of it by integer
    // division. With 25 that makes 3 × 25 = 75 own soldiers and 3 × 12 = 36 enemy ones; with 1
    // there would be no loose enemy soldiers.
    const int fieldCount = tuning->soliderMaxBattleFieldCount();
    engine::Transform* attackedByOwn = castles->GetAttackCastle(ArmyType::Own)->viewTransform();
    for (const engine::Template* tmpl :
         {actors->ownInfantrySoliderObject(), actors->ownArcherSoliderObject(),
          actors->ownCavalrySoliderObject()}) {
        for (int i = 0; i < fieldCount; ++i) {
            auto* view = InstantiatePooled<SoliderView>(tmpl, actors->poolSolidersTransform(), true,
                                                        "own soldier");
            Solider* s = soliders->AddOwnSolider(std::make_unique<Solider>(
                UnitSide::Offence, ArmyType::Own, attackedByOwn, UnitAttackType::StraightAttack));
            view->Init(s, actors->transform(), false);
            actors->AddSoliderView(view);
        }
    }
    engine::Transform* attackedByEnemy = castles->GetAttackCastle(ArmyType::Enemy)->viewTransform();
    for (const engine::Template* tmpl :
         {actors->enemyInfantrySoliderObject(), actors->enemyArcherSoliderObject(),
          actors->enemyCavalrySoliderObject()}) {
        for (int i = 0; i < fieldCount / 2; ++i) {
            auto* view = InstantiatePooled<SoliderView>(tmpl, actors->poolEnemySoliderTransform(),
                                                        true, "enemy soldier");
            // Loose enemy soldiers are added with AddPoolEnemySolider, whereas enemy defenders and
            // the soldiers of enemy units go through AddEnemySolider. They also differ from the
            // own pool in the transform given to Init: the enemy pool itself instead of the actor
            // root.
            Solider* s = soliders->AddPoolEnemySolider(
                std::make_unique<Solider>(UnitSide::Offence, ArmyType::Enemy, attackedByEnemy,
                                          UnitAttackType::StraightAttack));
            view->Init(s, actors->poolEnemySoliderTransform(), false);
            actors->AddSoliderView(view);
        }
    }
    for (const engine::Template* tmpl :
         {actors->enemyInfantryUntiObj(), actors->enemyArcherUnitObj(),
          actors->enemyCavalryUnitObj()}) {
        // These are whole units, PoolCount for each template, in addition to the loose soldiers
        // above. Their soldiers come with the template and are registered by GenerateUnit, with
        // `false` because the unit waits in the pool.
        for (int i = 0; i < GameDefine::Unit::PoolCount; ++i) {
            auto* view = InstantiatePooled<UnitView>(tmpl, actors->poolSolidersTransform(), true,
                                                     "enemy unit");
            auto unit = std::make_unique<EnemyUnit>();
            view->Init(unit.get());
            UnitBase* added = model->unitManager()->AddUnit(std::move(unit));
            GenerateUnit(view, added, ArmyType::Enemy, false);
            actors->AddUnitView(view);
        }
    }
}

void BeginController::FillCanonPools() {
    ActorRoot* actors = root->actorRoot();
    CanonManager* canons = model->canonManager();
    // Remembers the enemy cannons, which are created under the same parent that is searched for
    // own cannons below. Without this list they would be found there and added a second time, as
    // own ones.
    std::vector<CanonView*> enemyCanonViews;
    for (int i = 0; i < GameDefine::Canon::MaxPoolEnemyCount; ++i) {
        auto* view = InstantiatePooled<CanonView>(
            actors->enemyCanonObj(), actors->poolCanonTransform(), false, "enemy cannon");
        // The scale is applied before the view's Init, so Init already meets the cannon at its
        // pool size.
        view->transform()->localScale({PlayConstants::EnemyCanonPoolScale,
                                       PlayConstants::EnemyCanonPoolScale,
                                       PlayConstants::EnemyCanonPoolScale});
        auto canon = std::make_unique<Canon>();
        // The bullet lives for this pass of the loop only, so the view's Init must not hold on to
        // its address.
        Bullet bullet(engine::Vector3::zero());
        view->Init(canon.get(), &bullet);
        canons->AddEnemyCanon(std::move(canon));
        actors->AddEnemyCanonView(view);
        enemyCanonViews.push_back(view);
    }
    std::vector<CanonView*> ownCanonViews;
    for (CanonView* view :
         actors->poolCanonTransform()->gameObject()->GetComponentsInChildren<CanonView>(true)) {
        // With 3 enemy cannons created above and 5 others below the pool, the search yields 8
        // views; 3 are skipped here and 5 become own cannons. The comparison is by pointer, so it
        // does not depend on names or templates.
        if (std::find(enemyCanonViews.begin(), enemyCanonViews.end(), view) !=
            enemyCanonViews.end())
            continue;
        auto canon = std::make_unique<Canon>();
        Bullet bullet(engine::Vector3::zero());
        view->Init(canon.get(), &bullet);
        canons->AddCanon(std::move(canon));
        ownCanonViews.push_back(view);
    }
    actors->AddCanonView(ownCanonViews);
}

void BeginController::FillBurningPool() {
    TuningOptionManager* tuning = TuningOptionManager::instance();
    ActorRoot* actors = root->actorRoot();
    // The size comes from the tuning options; zero or less leaves the pool empty and the fire
    // template unused.
    for (int i = 0; i < tuning->burningMaxGenerateCount(); ++i) {
        auto* view = InstantiatePooled<BurningView>(actors->burningObj(),
                                                    actors->poolBuringTransform(), true, "fire");
        auto burning = std::make_unique<Burning>();
        view->Init(burning.get());
        model->burningManager()->AddBurning(std::move(burning));
        actors->AddBurningView(view);
    }
}

void BeginController::GenerateUnit(UnitView* unitView, UnitBase* unit, ArmyType army,
                                   bool isBattleField) {
    // Turns the soldier views below a unit into soldiers of that unit, for placed and pooled units
    // alike. Side and attack type come from the UnitStatus on the unit's object, so it is
    // required; both checks throw before a soldier of this unit is registered.
    UnitStatus* status = unitView->GetComponent<UnitStatus>();
    if (!status)
        throw engine::GameError("unit without a UnitStatus: " + unitView->gameObject()->name());
    std::vector<SoliderView*> views =
        unitView->gameObject()->GetComponentsInChildren<SoliderView>(true);
    if (views.empty())
        throw engine::GameError("unit template without soldiers: " +
                                unitView->gameObject()->name());
    engine::Transform* castle = model->castleManager()->GetAttackCastle(army)->viewTransform();
    for (SoliderView* view : views) {
        auto solider =
            std::make_unique<Solider>(status->unitSide(), army, castle, status->unitAttackType());
        Solider* s = army == ArmyType::Enemy
                         ? model->soliderManager()->AddEnemySolider(std::move(solider))
                         : model->soliderManager()->AddOwnSolider(std::move(solider));
        // The unit gets a raw pointer, while the SoliderManager has taken ownership in the call
        // above.
        unit->AddSolider(s);
        engine::Vector3 p = view->transform()->position();
        // Only the depth changes: a soldier at (3, 4, 9) goes to (3, 4, UnitSoliderDepth). This is
        // the world position, so the result does not depend on where the unit stands, and it is
        // set before the view's Init.
        view->transform()->position({p.x, p.y, PlayConstants::UnitSoliderDepth});
        view->Init(s, unitView->transform(), isBattleField);
        root->actorRoot()->AddSoliderView(view);
    }
    // Must follow the loop, so that the unit is initialised with all its soldiers already added.
    unit->Init(status, castle, isBattleField);
}

void BeginController::OnBeginToPlayTransition() {
    // The local state is End before the trigger is raised, so whatever the global change sets off
    // already finds this controller finished.
    _currentLocalState = BeginControllerState::End;
    controllerChanger->ChangeGlobalState(GameDefine::GlobalStateTrigger::ReadyToPlay);
}

void BeginController::OnStateExit() {
    // Hides the begin screen before the base class does its own exit work; the stage and its
    // models are left untouched here for the states that follow.
    root->beginUIRoot()->gameObject()->SetActive(false);
    BaseController::OnStateExit();
}

}  // namespace HC
