/// The controller of the global state Play: the battle. Receives every battle, touch, drawing
/// and button event of the level and runs the fixed model update of each frame, including the
/// four contact passes that decide who fights whom.
#pragma once

#include <memory>
#include <vector>

#include "engine/physics/physics_world.h"
#include "game/definitions/battle_events.h"
#include "game/definitions/draw_events.h"
#include "game/definitions/game_define.h"
#include "game/definitions/game_enums.h"
#include "game/definitions/generate_ui_events.h"
#include "game/definitions/touch_events.h"
#include "game/flow/contact_grid.h"
#include "game/frame/base_controller.h"

namespace engine {
class Transform;
}

namespace HC {

/// The controller's own phase (its local state).
HC_ENUM(PlayingState, Init, Play, DrawLine, GenerateActor, Failed, Clear, End);

class Solider;
class Tent;
class Canon;
class Burning;
class Castle;
class ActorGenerate;
class Haptic;
class RegionGenerator;

class PlayController final : public BaseController<PlayingState>,
                             public ITouchEvents,
                             public IBattleEvents,
                             public IDrawEvents,
                             public IGenerateUIEvents {
    INKFRONT_COMPONENT(PlayController)
  public:
    PlayController();
    ~PlayController() override;

    void OnStateEnter() override;
    void OnStateFrameUpdate() override;
    void OnStateFrameLateUpdate() override;
    void OnStateFrameFixedUpdate() override;
    void OnStateExit() override;

    /// The battlefield point under a touch at screen position `p` (pixels).
    engine::Vector3 TouchToField(engine::Vector3 p) const;

    // ITouchEvents
    void TouchBegan(engine::Vector3 position) override;
    void TouchMoved(engine::Vector3 position, engine::Vector2 deltaPosition,
                    ScrenSwipeState swipe) override;
    void TouchEnded(engine::Vector3 position) override;

    // IDrawEvents
    void DrawLine(engine::Vector3 position) override;
    void CutRegion(ArmyType armyType, engine::Vector3 position,
                   engine::Vector3 touchPosition) override;

    // IGenerateUIEvents
    void OnClickGenarete(ActorGenerate* actorGenerate) override;
    void OnEnterGenerate() override;
    void OnDownGenerate() override;
    void OnExitGenerate() override;

    // IBattleEvents
    void OnContactCastle(Solider* solider, engine::SceneObject* castleObject) override;
    void OnLandingCanon(Canon* canon, engine::Vector2 position) override;
    void OnDestroyedCastle(ArmyType armyType) override;
    void OnDamagedCastle(ArmyType armyType, IActorBase* attacker) override;
    void OnKilledSolider(Solider* solider, engine::Vector3 position) override;
    void OnDamagedSolider(Solider* solider, engine::Vector3 position) override;
    void OnEnterGetInEntrance(engine::SceneObject* entrance, Solider* solider) override;
    void OnEnterGetInPlace(engine::SceneObject* place, Solider* solider) override;
    void OnEnterMultiplFloor(engine::SceneObject* floor, Solider* solider) override;
    void OnCutDrawRegion(engine::Vector2 position, float radius) override;
    void OnSpawnUnit(engine::Vector2 position, float rotationZ) override;

    PlayingState localState() const { return _currentLocalState; }
    bool canUpdate() const;

    // The four contact passes, run every frame after the soldiers moved.
    void UpdateOwnSoliderCollision();
    void UpdateEnemySoliderCollision();
    void UpdateCanonCollision();
    void UpdateBurningCollision();

  private:
    void UpdateModels();
    void OwnIncrease(engine::SceneObject* floor, Solider* solider);
    void EnemyIncrease(engine::SceneObject* floor, Solider* solider);
    void BeginHaptic();
    /// Whether the kind of the last placement (not the button chosen since) is fire: the fire
    /// rules of drawing and cutting follow a new choice only from its first placement on.
    bool lastPlacedFire() const;
    const std::vector<RegionGenerator*>& regionGenerators() const;

    std::vector<Solider*> _enemySoliderList;
    ContactGrid _ownGrid;  // the contact passes' scratch, kept between frames
    ContactGrid _enemyGrid;
    ContactGrid _freeOwnGrid;  // those of each army not busy as its pass begins
    ContactGrid _freeEnemyGrid;
    std::vector<engine::RaycastHit2D> _touchHits;  // the touch ray's hits, kept between frames
    const std::vector<Solider*>* _ownSoliderList = nullptr;
    const std::vector<Tent*>* _tentList = nullptr;
    const std::vector<Canon*>* _ownCanonList = nullptr;
    const std::vector<Canon*>* _enemyCanonList = nullptr;
    const std::vector<Burning*>* _burningList = nullptr;
    bool _canGenerateActor = true;
    float _upperOwnSoliderYPosition = 0;
    float _burningGenerateCost = 0;
    float _soliderGenerateCost = 0;
    bool _multipleColumnsSoliderGenerate = false;
    bool _enemyCanonInstallation = false;
    bool _isCutRegion = false;
    int _stageLevel = 0;
    bool _isClear = false;
    bool _isVibration = false;
    Castle* _ownCastle = nullptr;
    Castle* _enemyCastle = nullptr;
    ActorGenerate* _curGenerateActor = nullptr;
    engine::Transform* _touchCameraTransform = nullptr;
    std::unique_ptr<Haptic> _haptic;
};

}  // namespace HC
