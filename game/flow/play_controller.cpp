// The battle's controller.
//
// Index:
//   1. entering and leaving Play
//   2. the frame: model update in its fixed order
//   3. touches: mapping to the field, cutting, drawing
//   4. placement and the generate buttons
//   5. battle events and multiplying floors
//   6. contact passes
#include "game/flow/play_controller.h"

#include <algorithm>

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
#include "game/soldiers/solider_constants.h"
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

INKFRONT_REGISTER_COMPONENT(PlayController);

namespace {

/// Distance in the field's plane between two actors' view transforms.
float PlaneDistance(const engine::Transform* a, const engine::Transform* b) {
    return engine::Vector2::Distance(a->position().xy(), b->position().xy());
}

/// A soldier's engagement reach against soldiers and cannons.
float Reach(const Solider* s) {
    const SoliderStatus* status = s->soliderStatus();
    if (s->soliderType() == GameDefine::Solider::ArcherType && s->unitSide() == UnitSide::Defence)
        return SoliderConstants::ArcherDefenceAttackableRange;
    return status->attackableRange();
}

bool IsDefendingArcher(const Solider* s) {
    return s->soliderType() == GameDefine::Solider::ArcherType && s->unitSide() == UnitSide::Defence;
}

}  // namespace

PlayController::PlayController() = default;
PlayController::~PlayController() = default;

bool PlayController::canUpdate() const {
    return _currentLocalState == PlayingState::Play || _currentLocalState == PlayingState::DrawLine ||
           _currentLocalState == PlayingState::GenerateActor;
}

const std::vector<RegionGenerator*>& PlayController::regionGenerators() const {
    return root->stageRoot()->stageView()->regionGenerators;
}

// --- 1. entering and leaving Play --------------------------------------------------------------

void PlayController::OnStateEnter() {
    BaseController::OnStateEnter();
    _isVibration = HyperCasualTemplate::Data::IsVibrationOn();
    _stageLevel = engine::PlayerPrefs::GetInt(GameDefine::PrefsKey::ClearStageLevel, 1);
    ThirdParty::SendEvent::SendLevelStart(_stageLevel, "");
    _haptic = std::make_unique<Haptic>(_isVibration);

    _curGenerateActor = model->actorGenerateManager()->curGenerateActor();
    _currentLocalState = PlayingState::Play;

    TuningOptionManager* tuning = TuningOptionManager::instance();
    _soliderGenerateCost = tuning->soliderGenerateCost();
    _burningGenerateCost = tuning->burningGenerateCost();
    _enemyCanonInstallation = tuning->enemyCanonInstallation();
    _multipleColumnsSoliderGenerate = tuning->multipleColumnsSoliderGenerate();

    _touchCameraTransform = root->cameraRoot()->touchCamera()->transform();
    _ownCastle = model->castleManager()->GetCastle(ArmyType::Own);
    _enemyCastle = model->castleManager()->GetCastle(ArmyType::Enemy);

    SoliderManager* soliders = model->soliderManager();
    _ownSoliderList = &soliders->ownSoliderList();
    _ownCanonList = &model->canonManager()->ownCanonList();
    _enemyCanonList = &model->canonManager()->enemyCanonList();
    _burningList = &model->burningManager()->burningList();
    _tentList = &model->tentManager()->tentList();
    _enemySoliderList = soliders->enemySoliderList();
    _enemySoliderList.insert(_enemySoliderList.end(), soliders->poolEnemySoliderList().begin(),
                             soliders->poolEnemySoliderList().end());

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
    if (!_isClear) return;
    int next = _stageLevel == GameDefine::MaxStageLevel ? 1 : _stageLevel + 1;
    int cleared = engine::PlayerPrefs::GetInt(GameDefine::PrefsKey::ClearStageLevel, 1);
    engine::PlayerPrefs::SetInt(GameDefine::PrefsKey::ClearStageLevel, cleared + 1);
    engine::PlayerPrefs::SetInt(GameDefine::PrefsKey::StageKey, next);
    engine::PlayerPrefs::Save();
}

// --- 2. the frame ------------------------------------------------------------------------------

void PlayController::OnStateFrameUpdate() {
    if (_currentLocalState == PlayingState::Failed || _currentLocalState == PlayingState::Clear) {
        controllerChanger->ChangeGlobalState(GameDefine::GlobalStateTrigger::FinishPlaying);
        _currentLocalState = PlayingState::End;
        return;
    }
    if (!canUpdate()) return;
    UpdateModels();
    BaseController::OnStateFrameUpdate();
}

void PlayController::OnStateFrameLateUpdate() {
    if (canUpdate()) BaseController::OnStateFrameLateUpdate();
}

void PlayController::OnStateFrameFixedUpdate() {
    if (canUpdate()) BaseController::OnStateFrameFixedUpdate();
}

void PlayController::UpdateModels() {
    model->touchManager()->UpdateFromController();
    _haptic->UpdateFromController();

    SoliderManager* soliders = model->soliderManager();
    _upperOwnSoliderYPosition = soliders->GetUpperOwnSoliderYPosition();
    model->targetDampCamera()->upperSoliderYPosition(_upperOwnSoliderYPosition);

    bool canSpawn = soliders->CanSpawnEnemyUnit();
    model->castleManager()->UpdateCheckCanSpawnUnit(canSpawn);
    model->tentManager()->UpdateCheckCanSpawnUnit(canSpawn);

    ActorGenerateManager* generate = model->actorGenerateManager();
    generate->SetLimitBattleField(ActorType::Solider, soliders->CanGenerateSolider());
    if (!_enemyCanonInstallation)
        generate->SetLimitBattleField(ActorType::Cannon, model->canonManager()->CanGenerateCanon());
    generate->SetLimitBattleField(ActorType::Burning, model->burningManager()->CanGenerateBurning());

    model->ownDrawGauge()->UpdateFromController();
    generate->UpdateGenerateIconState(model->ownDrawGauge()->curDrawGaugeValue());

    model->unitManager()->UpdateFromController();
    model->castleManager()->UpdateFromController();
    model->tentManager()->UpdateFromController();
    model->drawLine()->UpdateFromController();
    soliders->UpdateFromController();
    model->getInManager()->UpdateFromController();

    UpdateOwnSoliderCollision();
    UpdateEnemySoliderCollision();
    UpdateCanonCollision();
    UpdateBurningCollision();

    model->canonManager()->UpdateFromController();
    model->burningManager()->UpdateFromController();
    model->targetDampCamera()->UpdateFromController();
}

void PlayController::BeginHaptic() { _haptic->BeginHaptic(); }

// --- 3. touches --------------------------------------------------------------------------------

engine::Vector3 PlayController::TouchToField(engine::Vector3 p) const {
    engine::Camera* camera = root->cameraRoot()->touchCamera();
    float v = camera->ScreenToViewportPoint(p).y;
    float zCam = _touchCameraTransform->position().z;
    engine::Vector3 w = camera->ScreenToWorldPoint({p.x, p.y, p.z - zCam});
    float s = model->targetDampCamera()->orthographicSize();
    return {w.x, w.y + (v - PlayConstants::TouchViewportPivot) * s * PlayConstants::TouchStretch, w.z};
}

void PlayController::TouchBegan(engine::Vector3 position) { (void)position; }

void PlayController::TouchMoved(engine::Vector3 position, engine::Vector2 deltaPosition,
                                ScrenSwipeState swipe) {
    (void)deltaPosition;
    (void)swipe;
    DrawGauge* gauge = model->ownDrawGauge();
    if (gauge->isEmptyDrawGauge()) return;
    engine::Vector3 q = TouchToField(position);

    if (_currentLocalState == PlayingState::Play || _currentLocalState == PlayingState::DrawLine) {
        for (RegionGenerator* region : regionGenerators())
            region->Cut(q, position, PlayConstants::TouchCutRadius, ArmyType::Own);
        if (_currentLocalState == PlayingState::DrawLine) {
            gauge->StopRecoveryDrawGauge();
            return;
        }
        if (_currentLocalState != PlayingState::Play) return;
    } else if (_currentLocalState != PlayingState::GenerateActor) {
        return;
    }

    ActorGenerateManager* generate = model->actorGenerateManager();
    ActorGenerate* current = generate->curGenerateActor();
    if (!current->canGenerate() || !_canGenerateActor) {
        model->drawLine()->ClearDrawLine();
        return;
    }
    bool drawingFire = _curGenerateActor && _curGenerateActor->actorGenerateStatus()->actorType() == ActorType::Burning;
    engine::Camera* camera = root->cameraRoot()->touchCamera();
    engine::Ray ray = camera->ScreenPointToRay(position);
    auto hits = engine::Physics2D::GetRayIntersectionAll(ray);
    for (const auto& hit : hits) {
        if (!hit.transform()) continue;
        engine::SceneObject* o = hit.transform()->gameObject();
        if (o->layer() != GameDefine::Layer::Ground()) continue;
        if (_enemyCanonInstallation)
            model->drawLine()->ChangeLineMaterial(current->actorGenerateStatus()->actorType() == ActorType::Cannon);
        float length = current->actorGenerateStatus()->generateDrawLineLength();
        if (o->CompareTag(GameDefine::Tag::Own) && (drawingFire || !_isCutRegion)) {
            model->drawLine()->UpdateDrawLine(q.xy(), length);
        } else if (o->CompareTag(GameDefine::Tag::Enemy) &&
                   (drawingFire || (q.y <= _upperOwnSoliderYPosition && !_isCutRegion))) {
            model->drawLine()->UpdateDrawLine(q.xy(), length);
        }
    }
}

void PlayController::CutRegion(ArmyType armyType, engine::Vector3 position, engine::Vector3 touchPosition) {
    if (armyType != ArmyType::Own) return;
    bool fire = model->actorGenerateManager()->curGenerateActor()->actorGenerateStatus()->actorType() == ActorType::Burning;
    engine::Camera* camera = root->cameraRoot()->touchCamera();
    auto hits = engine::Physics2D::GetRayIntersectionAll(camera->ScreenPointToRay(touchPosition));
    const int regionLayer = GameDefine::Layer::DrawLineArea();
    const int groundLayer = GameDefine::Layer::Ground();
    for (const auto& hit : hits) {
        if (!hit.transform()) continue;
        int layer = hit.transform()->gameObject()->layer();
        if (layer == regionLayer && !fire) {
            BeginHaptic();
            model->ownDrawGauge()->UpdateDrawLine();
            _currentLocalState = PlayingState::DrawLine;
            return;
        }
        if (layer == groundLayer && !fire && position.y > _upperOwnSoliderYPosition - PlayConstants::CutFrontMargin) {
            _isCutRegion = true;
            BeginHaptic();
            model->ownDrawGauge()->UpdateDrawLine();
            model->drawLine()->ClearDrawLine();
            _currentLocalState = PlayingState::DrawLine;
            return;
        }
    }
}

void PlayController::TouchEnded(engine::Vector3 position) {
    (void)position;
    model->ownDrawGauge()->BeginRecoveryDrawGauge();
    model->drawLine()->ClearDrawLine();
    _isCutRegion = false;
    _canGenerateActor = true;
    _currentLocalState = PlayingState::Play;
}

// --- 4. placement and the generate buttons -----------------------------------------------------

void PlayController::DrawLine(engine::Vector3 position) {
    ActorGenerateManager* generate = model->actorGenerateManager();
    _curGenerateActor = generate->curGenerateActor();
    const ActorGenerateStatus* status = _curGenerateActor->actorGenerateStatus();
    DrawGauge* gauge = model->ownDrawGauge();
    switch (status->actorType()) {
        case ActorType::Solider: {
            gauge->ConsumeDrawGaugeByGenerateActor(_soliderGenerateCost);
            if (_multipleColumnsSoliderGenerate) {
                float offset = PlayConstants::ColumnStartOffset;
                for (int i = 0; i < GameDefine::Solider::MaxColum; ++i) {
                    Solider* s = model->soliderManager()->GetOwnSolider(status->type());
                    if (!s) {
                        engine::Log::Warning("Solider Stock 切れ");
                        continue;
                    }
                    s->BeginBattleField({position.x, position.y + offset, position.z}, false);
                    offset += GameDefine::Solider::GenerateYOffset;
                }
            } else {
                Solider* s = model->soliderManager()->GetOwnSolider(status->type());
                if (s) {
                    BeginHaptic();
                    s->BeginBattleField(position, false);
                } else {
                    engine::Log::Warning("Solider Stock 切れ");
                }
            }
            break;
        }
        case ActorType::Cannon: {
            Canon* canon = nullptr;
            if (!_enemyCanonInstallation) {
                gauge->ConsumeDrawGaugeByGenerateActor(GameDefine::Canon::GenerateCost);
                canon = model->canonManager()->GetOwnCanon(status->type());
            } else {
                canon = model->canonManager()->GetEnemyCanon(status->type());
            }
            if (canon) {
                BeginHaptic();
                canon->BeginBattleField(position);
            } else {
                engine::Log::Warning("Canon Stock 切れ");
            }
            break;
        }
        case ActorType::Burning: {
            gauge->ConsumeDrawGaugeByGenerateActor(_burningGenerateCost);
            Burning* burning = model->burningManager()->GetBurning(status->type());
            if (burning) {
                BeginHaptic();
                burning->BeginBattleField(position);
            } else {
                engine::Log::Warning("Burning Stock 切れ");
            }
            break;
        }
        case ActorType::Castle:
        case ActorType::Tent: break;
    }
}

void PlayController::OnClickGenarete(ActorGenerate* actorGenerate) {
    _canGenerateActor = true;
    _currentLocalState = PlayingState::GenerateActor;
    model->actorGenerateManager()->CheckGenerateFrame(actorGenerate);
}

void PlayController::OnEnterGenerate() { _canGenerateActor = false; }
void PlayController::OnDownGenerate() { _canGenerateActor = false; }
void PlayController::OnExitGenerate() {}

// --- 5. battle events --------------------------------------------------------------------------

void PlayController::OnContactCastle(Solider* solider, engine::SceneObject* castleObject) {
    if (_currentLocalState == PlayingState::End) return;
    Castle* castle = model->castleManager()->GetCastle(castleObject);
    if (castle && castle->isBattleField()) solider->BeginAttack(castle, true);
}

void PlayController::OnLandingCanon(Canon* canon, engine::Vector2 position) {
    if (_currentLocalState == PlayingState::Failed || _currentLocalState == PlayingState::Clear) return;
    canon->SetExplosionEffect(root->effectRoot()->GetExplosionEffect(), position);
    model->soliderManager()->CheckLandingCanonDamage(position);
    model->tentManager()->CheckLandingCanonDamage(position);
    model->castleManager()->CheckLandingCanonDamage(position);
}

void PlayController::OnDestroyedCastle(ArmyType armyType) {
    if (_currentLocalState == PlayingState::Failed || _currentLocalState == PlayingState::Clear) return;
    BeginHaptic();
    bool enemyFell = armyType == ArmyType::Enemy;
    model->soliderManager()->BeginSettlement(enemyFell);
    model->canonManager()->StopFire();
    root->playUIRoot()->StopGenerate();
    if (enemyFell) {
        model->gameStatus()->isClear(true);
        _isClear = true;
        _currentLocalState = PlayingState::Clear;
    } else {
        _currentLocalState = PlayingState::Failed;
    }
}

void PlayController::OnDamagedCastle(ArmyType armyType, IActorBase* attacker) {
    SoliderManager* soliders = model->soliderManager();
    const auto& list = armyType == ArmyType::Enemy ? soliders->enemySoliderList() : soliders->ownSoliderList();
    Castle* castle = model->castleManager()->GetCastle(armyType);
    for (Solider* s : list) {
        if (!s->isBattleField()) continue;
        if (s->unitSide() == UnitSide::Defence && castle &&
            PlaneDistance(s->viewTransform(), castle->viewTransform()) <= PlayConstants::CastleDefenceCallDistance) {
            s->BeginBattle(attacker);
        } else if (s->unitSide() == UnitSide::CastleDefence) {
            s->BeginBattle(attacker);
        }
    }
}

void PlayController::OnKilledSolider(Solider* solider, engine::Vector3 position) {
    (void)position;
    solider->SetEffect(root->effectRoot()->GetDeathEffect(solider->armyType()), EffectType::DeathEffect);
}

void PlayController::OnDamagedSolider(Solider* solider, engine::Vector3 position) {
    (void)position;
    solider->SetEffect(root->effectRoot()->GetHitEffect(solider->armyType()), EffectType::HitEffect);
}

void PlayController::OnEnterGetInEntrance(engine::SceneObject* entrance, Solider* solider) {
    (void)entrance;
    GetIn* getIn = model->getInManager()->GetInObject(solider->viewTransform());
    if (!getIn) return;
    if (getIn->getInTransform()->gameObject()->CompareTag(GameDefine::Tag::Bridge)) {
        solider->BeginMoveToTarget(static_cast<Bridge*>(getIn)->targetPointTransform());
    } else if (getIn->getInTransform()->gameObject()->CompareTag(GameDefine::Tag::Raft)) {
        solider->BeginMoveToTarget(static_cast<Raft*>(getIn)->entrancePointTransform());
    }
}

void PlayController::OnEnterGetInPlace(engine::SceneObject* place, Solider* solider) {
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
    for (RegionGenerator* region : regionGenerators())
        region->Cut(engine::Vector3(position), engine::Vector3::zero(), radius, ArmyType::Enemy);
}

void PlayController::OnSpawnUnit(engine::Vector2 position, float rotationZ) {
    UnitBase* unit = model->unitManager()->GetSpawnUnit();
    if (unit) unit->SpawnUnit(position, rotationZ, UnitAttackType::StraightAttack);
}

void PlayController::OwnIncrease(engine::SceneObject* floor, Solider* solider) {
    if (_currentLocalState == PlayingState::Failed || _currentLocalState == PlayingState::Clear ||
        _currentLocalState == PlayingState::End)
        return;
    SoliderManager* soliders = model->soliderManager();
    if (!soliders->CanGenerateSolider()) return;
    int m = model->multipulFloorManager()->GetMultipulFloor(floor)->multiplyValue();
    engine::Vector3 p = solider->viewTransform()->position();
    float f = solider->viewTransform()->forward().y;
    bool limitReached = false;
    for (int i = 0; i < m - 1; ++i) {
        Solider* extra = soliders->GetOwnSolider(solider->soliderType());
        if (!extra) continue;
        float r = engine::Engine::Current().random().Range(-PlayConstants::IncreaseSpread,
                                                           PlayConstants::IncreaseSpread);
        extra->BeginBattleField({p.x + r, p.y - PlayConstants::IncreaseBackOffset * f, p.z}, true);
        if (!soliders->CanGenerateSolider()) {
            limitReached = true;
            break;
        }
    }
    model->actorGenerateManager()->SetLimitBattleField(ActorType::Solider, !limitReached);
}

void PlayController::EnemyIncrease(engine::SceneObject* floor, Solider* solider) {
    if (_currentLocalState == PlayingState::Failed || _currentLocalState == PlayingState::Clear ||
        _currentLocalState == PlayingState::End)
        return;
    SoliderManager* soliders = model->soliderManager();
    if (!soliders->CanSpawnEnemyUnit()) return;
    int m = model->multipulFloorManager()->GetMultipulFloor(floor)->multiplyValue();
    engine::Vector3 p = solider->viewTransform()->position();
    float f = solider->viewTransform()->forward().y;
    for (int i = 0; i < m - 1; ++i) {
        Solider* extra = soliders->GetPoolEnemySolider(solider->soliderType());
        if (!extra) break;
        float r = engine::Engine::Current().random().Range(-PlayConstants::IncreaseSpread,
                                                           PlayConstants::IncreaseSpread);
        extra->BeginBattleField({p.x + r, p.y - PlayConstants::IncreaseBackOffset * f, p.z}, true);
        if (!soliders->CanSpawnEnemyUnit()) break;
    }
}

// --- 6. contact passes -------------------------------------------------------------------------

void PlayController::UpdateOwnSoliderCollision() {
    for (Solider* s : *_ownSoliderList) {
        if (!s->canBattle()) continue;
        float r = Reach(s);
        for (Solider* e : _enemySoliderList) {
            if (!e->isBattleField()) continue;
            if (PlaneDistance(s->viewTransform(), e->viewTransform()) <= r) {
                s->BeginBattle(e);
                if (!IsDefendingArcher(s)) e->BeginBattle(s);
            }
        }
    }
    for (Solider* s : *_ownSoliderList) {
        if (!s->canBattle()) continue;
        for (Tent* t : *_tentList) {
            if (!t->isBattleField()) continue;
            if (PlaneDistance(s->viewTransform(), t->viewTransform()) <=
                s->soliderStatus()->attackableRange() + t->actorStatus()->attackTargetRange())
                s->BeginBattle(t);
        }
    }
    if (_enemyCastle && _enemyCastle->isBattleField()) {
        for (Solider* s : *_ownSoliderList) {
            if (!s->canBattle()) continue;
            if (PlaneDistance(s->viewTransform(), _enemyCastle->viewTransform()) <=
                s->soliderStatus()->attackableRange() + _enemyCastle->actorStatus()->attackTargetRange())
                s->BeginBattle(_enemyCastle);
        }
    }
}

void PlayController::UpdateEnemySoliderCollision() {
    for (Solider* e : _enemySoliderList) {
        if (!e->canBattle()) continue;
        float r = e->soliderStatus()->attackableRange();
        if (e->unitSide() == UnitSide::TentDefence) r *= PlayConstants::TentDefenceReachRate;
        else if (IsDefendingArcher(e)) r = SoliderConstants::ArcherDefenceAttackableRange;
        for (Solider* s : *_ownSoliderList) {
            if (!s->isBattleField()) continue;
            if (PlaneDistance(e->viewTransform(), s->viewTransform()) <= r) {
                e->BeginBattle(s);
                if (!IsDefendingArcher(e)) s->BeginBattle(e);
            }
        }
    }
    for (Solider* s : *_ownSoliderList) {
        if (!s->canBattle()) continue;
        float r = Reach(s);
        for (Canon* c : *_enemyCanonList) {
            if (!c->isBattleField()) continue;
            if (PlaneDistance(s->viewTransform(), c->viewTransform()) <= r) s->BeginBattle(c);
        }
    }
    for (Solider* e : _enemySoliderList) {
        if (!e->canBattle()) continue;
        float r = Reach(e);
        for (Canon* c : *_ownCanonList) {
            if (!c->isBattleField()) continue;
            if (PlaneDistance(e->viewTransform(), c->viewTransform()) <= r) e->BeginBattle(c);
        }
    }
    if (_ownCastle && _ownCastle->isBattleField()) {
        for (Solider* e : _enemySoliderList) {
            if (!e->canBattle()) continue;
            if (PlaneDistance(e->viewTransform(), _ownCastle->viewTransform()) <=
                e->soliderStatus()->attackableRange() + _ownCastle->actorStatus()->attackTargetRange())
                e->BeginBattle(_ownCastle);
        }
    }
}

void PlayController::UpdateCanonCollision() {
    for (Canon* c : *_enemyCanonList) {
        if (!c->canBattle()) continue;
        float r = c->actorStatus()->attackableRange();
        for (Solider* s : *_ownSoliderList) {
            if (s->isBattleField() && PlaneDistance(c->viewTransform(), s->viewTransform()) <= r)
                c->BeginBattle(s);
        }
        if (_ownCastle && _ownCastle->isBattleField() &&
            PlaneDistance(c->viewTransform(), _ownCastle->viewTransform()) <= r + _ownCastle->actorStatus()->scaleRange())
            c->BeginBattle(_ownCastle);
    }
    for (Canon* c : *_ownCanonList) {
        if (!c->canBattle()) continue;
        float r = c->actorStatus()->attackableRange();
        for (Solider* e : _enemySoliderList) {
            if (e->isBattleField() && PlaneDistance(c->viewTransform(), e->viewTransform()) <= r)
                c->BeginBattle(e);
        }
        if (_enemyCastle && _enemyCastle->isBattleField() &&
            PlaneDistance(c->viewTransform(), _enemyCastle->viewTransform()) <= r + _enemyCastle->actorStatus()->scaleRange())
            c->BeginBattle(_enemyCastle);
        for (Tent* t : *_tentList) {
            if (t->isBattleField() && PlaneDistance(c->viewTransform(), t->viewTransform()) <= r + t->actorStatus()->scaleRange())
                c->BeginBattle(t);
        }
    }
}

void PlayController::UpdateBurningCollision() {
    for (Burning* f : *_burningList) {
        if (!f->isBattleField()) continue;
        const ActorStatus* status = f->actorStatus();
        for (Solider* e : _enemySoliderList) {
            if (e->isBattleField() && PlaneDistance(f->viewTransform(), e->viewTransform()) <= status->attackTargetRange())
                e->DamageFromActor(status->attack());
        }
        for (Tent* t : *_tentList) {
            if (t->isBattleField() &&
                PlaneDistance(f->viewTransform(), t->viewTransform()) <= status->attackableRange() + t->actorStatus()->scaleRange())
                t->DamageFromActor(status->attack());
        }
    }
}

}  // namespace HC
