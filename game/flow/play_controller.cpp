// The battle's controller.
//
// Index:
//   1. entering and leaving Play
//   2. the frame: model update in its fixed order
//   5. battle events
// Sections 3-4 (touches, cutting, placement) are in play_touch.cpp; the multiplying floors and
// section 6 (contact passes) in play_contacts.cpp.
#include "game/flow/play_controller.h"

#include <algorithm>
#include <limits>

#include "app/data/data.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/core/registry.h"
#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "game/definitions/tuning_option_manager.h"
#include "game/drawing/actor_generate.h"
#include "game/drawing/actor_generate_manager.h"
#include "game/drawing/actor_generate_status.h"
#include "game/drawing/draw_gauge.h"
#include "game/drawing/draw_line.h"
#include "game/drawing/region_generator.h"
#include "game/flow/game_status.h"
#include "game/flow/play_constants.h"
#include "game/flow/play_reach.h"
#include "game/flow/stage_root.h"
#include "game/flow/stage_view.h"
#include "game/input/touch_manager.h"
#include "game/scene/actor_root.h"
#include "game/scene/camera_root.h"
#include "game/scene/effect_root.h"
#include "game/scene/haptic.h"
#include "game/scene/play_ui_root.h"
#include "game/scene/target_damp_camera.h"
#include "game/soldiers/solider.h"
#include "game/soldiers/solider_constants.h"
#include "game/soldiers/solider_manager.h"
#include "game/soldiers/solider_status.h"
#include "game/soldiers/unit_base.h"
#include "game/soldiers/unit_manager.h"
#include "game/structures/bridge.h"
#include "game/structures/burning.h"
#include "game/structures/burning_manager.h"
#include "game/structures/canon.h"
#include "game/structures/canon_manager.h"
#include "game/structures/castle.h"
#include "game/structures/castle_manager.h"
#include "game/structures/get_in_manager.h"
#include "game/structures/multipul_floor.h"
#include "game/structures/multipul_floor_manager.h"
#include "game/structures/raft.h"
#include "game/structures/tent.h"
#include "game/structures/tent_manager.h"
#include "services/analytics/send_event.h"

namespace HC {

// Links the battle's models to the controller on entry, advances them once per frame, and answers
// their callbacks with effects, attacks and the final result. `_currentLocalState` gates the work:
// model, view and late updates run only in the phases that canUpdate accepts. A fallen castle sets
// Clear or Failed, and a later frame update turns that into the global trigger and moves on to
// End. OnStateEnter has to run first, because it fills the cached pointers and creates the haptic
// object that other methods use without a null check.
INKFRONT_REGISTER_COMPONENT(PlayController);

PlayController::PlayController() = default;
PlayController::~PlayController() = default;

// Init, Failed, Clear and End freeze the battle. A new phase stays frozen as well until it is
// added here.
bool PlayController::canUpdate() const {
    return _currentLocalState == PlayingState::Play ||
           _currentLocalState == PlayingState::DrawLine ||
           _currentLocalState == PlayingState::GenerateActor;
}

// Returns a reference to the stage view's own list, so the stage view must exist before this is
// called and must outlive any loop over the result.
const std::vector<RegionGenerator*>& PlayController::regionGenerators() const {
    return root->stageRoot()->stageView()->regionGenerators;
}

// --- 1. entering and leaving Play --------------------------------------------------------------

void PlayController::OnStateEnter() {
    BaseController::OnStateEnter();
    _isVibration = HyperCasualTemplate::Data::IsVibrationOn();
    // Kept for the whole battle, so the start and end events report the same level and OnStateExit
    // works out the next stage from the level that was entered.
    _stageLevel = TuningOptionManager::ClearStageLevel();
    ThirdParty::SendEvent::SendLevelStart(_stageLevel, "");
    _haptic = std::make_unique<Haptic>(_isVibration);

    // Gives lastPlacedFire a value before anything has been placed. After this only DrawLine
    // changes it.
    _curGenerateActor = model->actorGenerateManager()->curGenerateActor();
    _currentLocalState = PlayingState::Play;

    // The tuning values are copied once, so a change made during a battle has no effect until Play
    // is entered again.
    TuningOptionManager* tuning = TuningOptionManager::instance();
    _soliderGenerateCost = tuning->soliderGenerateCost();
    _burningGenerateCost = tuning->burningGenerateCost();
    _enemyCanonInstallation = tuning->enemyCanonInstallation();
    _multipleColumnsSoliderGenerate = tuning->multipleColumnsSoliderGenerate();

    _touchCameraTransform = root->cameraRoot()->touchCamera()->transform();
    _ownCastle = model->castleManager()->GetCastle(ArmyType::Own);
    _enemyCastle = model->castleManager()->GetCastle(ArmyType::Enemy);

    SoliderManager* soliders = model->soliderManager();
    // These are pointers to the managers' own lists, so soldiers, cannons, fires and tents added
    // or removed later are seen through them without another lookup.
    _ownSoliderList = &soliders->ownSoliderList();
    _ownCanonList = &model->canonManager()->ownCanonList();
    _enemyCanonList = &model->canonManager()->enemyCanonList();
    _burningList = &model->burningManager()->burningList();
    _tentList = &model->tentManager()->tentList();
    for (Tent* tent : *_tentList) tent->RestartSpawnCountdown();
    for (Castle* castle : model->castleManager()->castleList()) castle->RestartSpawnCountdown();
    // Unlike the pointers above this is a copy. The manager's active and pooled enemies are joined
    // into one list here, and later changes to either source list do not reach it.
    _enemySoliderList = soliders->enemySoliderList();
    _enemySoliderList.insert(_enemySoliderList.end(), soliders->poolEnemySoliderList().begin(),
                             soliders->poolEnemySoliderList().end());

    // Binding comes after the caches and the haptic object are ready, and before the units start
    // and the attackers march below. An event raised by those calls therefore finds a controller
    // that can answer it.
    model->touchManager()->Bind(this);
    model->canonManager()->Bind(this);
    soliders->Bind(this);
    model->unitManager()->Bind(this);
    model->castleManager()->Bind(this);
    model->tentManager()->Bind(this);
    model->drawLine()->Bind(this);
    for (RegionGenerator* region : regionGenerators()) region->Bind(this);

    root->playUIRoot()->gameObject()->SetActive(true);
    root->playUIRoot()->Bind(this);

    model->unitManager()->BeginUnitState();
    rootViewsAsUpdateTarget = {root->stageRoot(), root->actorRoot(), root->cameraRoot()};
    soliders->BeginMarchBattleFieldOffenceSoliders();
}

void PlayController::OnStateExit() {
    BaseController::OnStateExit();
    ThirdParty::SendEvent::SendLevelEnd(_stageLevel, _isClear, "");
    // The end event above is sent for wins and losses alike, but a loss leaves both stored values
    // as they were.
    if (!_isClear) return;
    // The level count saturates: a stored maximum stays the maximum instead of wrapping.
    constexpr int kLastLevel = std::numeric_limits<int>::max();
    // Winning the level equal to MaxStageLevel leads back to 1, and any other win leads one
    // further, for example from 7 to 8. The comparison with kLastLevel comes before the addition
    // because signed overflow is undefined behaviour in C++.
    int next = _stageLevel == GameDefine::MaxStageLevel ? 1
               : _stageLevel < kLastLevel               ? _stageLevel + 1
                                                        : kLastLevel;
    // Unlike `next`, this count does not go back to 1 at MaxStageLevel. It rises by one with each
    // win until it reaches the int maximum.
    int cleared = TuningOptionManager::ClearStageLevel();
    if (cleared < kLastLevel) ++cleared;
    engine::PlayerPrefs::SetInt(GameDefine::PrefsKey::ClearStageLevel, cleared);
    engine::PlayerPrefs::SetInt(GameDefine::PrefsKey::StageKey, next);
    engine::PlayerPrefs::Save();
}

// --- 2. the frame ------------------------------------------------------------------------------

void PlayController::OnStateFrameUpdate() {
    // A castle falls in the middle of an update, so the result is picked up here on a later frame,
    // after the models have finished the frame in which it happened. End matches neither this test
    // nor canUpdate, so while it stands the trigger is not sent again.
    if (_currentLocalState == PlayingState::Failed || _currentLocalState == PlayingState::Clear) {
        controllerChanger->ChangeGlobalState(GameDefine::GlobalStateTrigger::FinishPlaying);
        _currentLocalState = PlayingState::End;
        return;
    }
    if (!canUpdate()) return;
    // The models advance before the base class update, so whatever runs there works with this
    // frame's state.
    UpdateModels();
    BaseController::OnStateFrameUpdate();
}

void PlayController::OnStateFrameLateUpdate() {
    // The phase is tested again here, so a castle that falls during this frame's model update
    // already stops the late update that follows.
    if (canUpdate()) BaseController::OnStateFrameLateUpdate();
}

void PlayController::OnStateFrameFixedUpdate() {
    if (canUpdate()) BaseController::OnStateFrameFixedUpdate();
}

void PlayController::UpdateModels() {
    model->touchManager()->UpdateFromController();
    _haptic->UpdateFromController();

    SoliderManager* soliders = model->soliderManager();
    // Read before the soldiers move further down, so for the rest of the frame this is the front
    // as it stood when the frame began. A touch handler run from the touch manager's update above
    // still compares against the previous frame's value.
    _upperOwnSoliderYPosition = soliders->GetUpperOwnSoliderYPosition();
    model->targetDampCamera()->upperSoliderYPosition(_upperOwnSoliderYPosition);

    // Castles and tents get the same answer, taken before either is updated. A unit spawned by a
    // castle in this frame therefore does not change what the tents were told.
    bool canSpawn = soliders->CanSpawnEnemyUnit();
    model->castleManager()->UpdateCheckCanSpawnUnit(canSpawn);
    model->tentManager()->UpdateCheckCanSpawnUnit(canSpawn);

    ActorGenerateManager* generate = model->actorGenerateManager();
    generate->SetLimitBattleField(ActorType::Solider, soliders->CanGenerateSolider());
    // With enemy cannon installation on, DrawLine takes cannons from the enemy stock, so the limit
    // on own cannons is not applied to the button.
    if (!_enemyCanonInstallation)
        generate->SetLimitBattleField(ActorType::Cannon, model->canonManager()->CanGenerateCanon());
    generate->SetLimitBattleField(ActorType::Burning,
                                  model->burningManager()->CanGenerateBurning());

    // The gauge moves first and the limits above are already set, so the icons are judged by this
    // frame's gauge value and this frame's limits.
    model->ownDrawGauge()->UpdateFromController();
    generate->UpdateGenerateIconState(model->ownDrawGauge()->curDrawGaugeValue());

    model->unitManager()->UpdateFromController();
    model->castleManager()->UpdateFromController();
    model->tentManager()->UpdateFromController();
    model->drawLine()->UpdateFromController();
    soliders->UpdateFromController();
    model->getInManager()->UpdateFromController();

    {
        // The extra braces end the profile scope right after the fourth pass, so only the contact
        // passes are timed.
        engine::FrameProfile::Scope profiled(engine::Engine::Current().frameProfile(),
                                             engine::FrameProfile::Phase::Contacts);
        UpdateOwnSoliderCollision();
        UpdateEnemySoliderCollision();
        UpdateCanonCollision();
        UpdateBurningCollision();
    }

    // Cannons and fires are updated after the contact passes and so act on this frame's contacts.
    // The camera comes last, when everything on the field has moved.
    model->canonManager()->UpdateFromController();
    model->burningManager()->UpdateFromController();
    model->targetDampCamera()->UpdateFromController();
}

void PlayController::BeginHaptic() {
    _haptic->BeginHaptic();
}

// --- 5. battle events --------------------------------------------------------------------------

void PlayController::OnContactCastle(Solider* solider, engine::SceneObject* castleObject) {
    if (_currentLocalState == PlayingState::End) return;
    Castle* castle = model->castleManager()->GetCastle(castleObject);
    // The lookup can give null, and a castle that is not on the battlefield is not attacked
    // either.
    if (castle && castle->isBattleField()) solider->BeginAttack(castle, true);
}

void PlayController::OnLandingCanon(Canon* canon, engine::Vector2 position) {
    if (_currentLocalState == PlayingState::Failed || _currentLocalState == PlayingState::Clear)
        return;
    // Each manager works out for itself what the landing point hits. Castles come last, so if this
    // shot ends the battle, soldiers and tents have already been checked for it.
    canon->SetExplosionEffect(root->effectRoot()->GetExplosionEffect(), position);
    model->soliderManager()->CheckLandingCanonDamage(position);
    model->tentManager()->CheckLandingCanonDamage(position);
    model->castleManager()->CheckLandingCanonDamage(position);
}

void PlayController::OnDestroyedCastle(ArmyType armyType) {
    // The first castle to fall decides the battle. If the other one falls later in the same frame,
    // it cannot turn a win into a loss or the reverse.
    if (_currentLocalState == PlayingState::Failed || _currentLocalState == PlayingState::Clear)
        return;
    BeginHaptic();
    bool enemyFell = armyType == ArmyType::Enemy;
    model->soliderManager()->BeginSettlement(enemyFell);
    model->canonManager()->StopFire();
    root->playUIRoot()->StopGenerate();
    if (enemyFell) {
        model->gameStatus()->isClear(true);
        // OnStateExit reads this flag to decide whether to store progress. The game status gets
        // its own copy for other readers.
        _isClear = true;
        _currentLocalState = PlayingState::Clear;
    } else {
        _currentLocalState = PlayingState::Failed;
    }
}

void PlayController::OnDamagedCastle(ArmyType armyType, IActorBase* attacker) {
    SoliderManager* soliders = model->soliderManager();
    // Only the army whose castle was hit answers. The list is walked by reference, so BeginBattle
    // must not add or remove entries in it, which would invalidate the loop's iterators.
    const auto& list =
        armyType == ArmyType::Enemy ? soliders->enemySoliderList() : soliders->ownSoliderList();
    Castle* castle = model->castleManager()->GetCastle(armyType);
    for (Solider* s : list) {
        if (!s->isBattleField()) continue;
        // A Defence soldier joins only within the call distance, limit included, and only if the
        // castle was found. A CastleDefence soldier joins from any distance, and soldiers of other
        // sides carry on with what they were doing.
        if (s->unitSide() == UnitSide::Defence && castle &&
            PlayReach::PlaneDistance(s->viewTransform(), castle->viewTransform()) <=
                PlayConstants::CastleDefenceCallDistance) {
            s->BeginBattle(attacker);
        } else if (s->unitSide() == UnitSide::CastleDefence) {
            s->BeginBattle(attacker);
        }
    }
}

void PlayController::OnKilledSolider(Solider* solider, engine::Vector3 position) {
    (void)position;
    // The effect is handed to the soldier and not placed at `position`, which goes unused. The
    // army picks which effect is fetched.
    solider->SetEffect(root->effectRoot()->GetDeathEffect(solider->armyType()),
                       EffectType::DeathEffect);
}

void PlayController::OnDamagedSolider(Solider* solider, engine::Vector3 position) {
    (void)position;
    solider->SetEffect(root->effectRoot()->GetHitEffect(solider->armyType()),
                       EffectType::HitEffect);
}

void PlayController::OnEnterGetInEntrance(engine::SceneObject* entrance, Solider* solider) {
    (void)entrance;
    // The structure is found from the soldier's own transform, not from the entrance object.
    GetIn* getIn = model->getInManager()->GetInObject(solider->viewTransform());
    if (!getIn) return;
    // The tag alone decides the cast, and static_cast checks nothing at run time. An object tagged
    // Bridge must therefore really be a Bridge, and one tagged Raft a Raft. A bridge sends the
    // soldier to its target point, while a raft only draws him to its entrance, and boarding
    // follows in OnEnterGetInPlace.
    if (getIn->getInTransform()->gameObject()->CompareTag(GameDefine::Tag::Bridge)) {
        solider->BeginMoveToTarget(static_cast<Bridge*>(getIn)->targetPointTransform());
    } else if (getIn->getInTransform()->gameObject()->CompareTag(GameDefine::Tag::Raft)) {
        solider->BeginMoveToTarget(static_cast<Raft*>(getIn)->entrancePointTransform());
    }
}

void PlayController::OnEnterGetInPlace(engine::SceneObject* place, Solider* solider) {
    // Here the lookup goes by the place object. Only rafts take passengers, so other structures
    // are ignored.
    GetIn* getIn = model->getInManager()->GetInObject(place);
    if (getIn && getIn->getInTransform()->gameObject()->CompareTag(GameDefine::Tag::Raft))
        static_cast<Raft*>(getIn)->GotInSolider(solider);
}

void PlayController::OnEnterMultiplFloor(engine::SceneObject* floor, Solider* solider) {
    if (solider->armyType() == ArmyType::Own)
        OwnIncrease(floor, solider);
    else
        EnemyIncrease(floor, solider);
}

void PlayController::OnCutDrawRegion(engine::Vector2 position, float radius) {
    if (_currentLocalState == PlayingState::Failed || _currentLocalState == PlayingState::Clear ||
        _currentLocalState == PlayingState::End)
        return;
    // The cut is made in the enemy's name with a zero touch position, since no finger is behind
    // it. CutRegion returns at once for any army but Own, so it never uses that zero and the
    // player's drawing state stays untouched.
    for (RegionGenerator* region : regionGenerators())
        region->Cut(engine::Vector3(position), engine::Vector3::zero(), radius, ArmyType::Enemy);
}

void PlayController::OnSpawnUnit(engine::Vector2 position, float rotationZ) {
    UnitBase* unit = model->unitManager()->GetSpawnUnit();
    // When no unit is available the spawn is dropped without a message.
    if (unit) unit->SpawnUnit(position, rotationZ, UnitAttackType::StraightAttack);
}

}  // namespace HC
