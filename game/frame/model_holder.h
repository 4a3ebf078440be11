#pragma once

#include "game/frame/model_ptr.h"

namespace HC {

class GameStatus;
class TouchManager;
class UnitManager;
class CastleManager;
class DrawLine;
class DrawGauge;
class CanonManager;
class BurningManager;
class TargetDampCamera;
class SoliderManager;
class MultipulFloorManager;
class TentManager;
class GetInManager;
class ActorGenerateManager;

/// Gives and takes the fourteen model objects of a level (implemented by Main, which owns
/// them for the scene load). A getter returns null until the model was set; setting a model
/// destroys the one it replaces. Make models with MakeModel.
class IModelHolder {
  public:
    virtual ~IModelHolder() = default;
    virtual GameStatus* gameStatus() const = 0;
    virtual void gameStatus(ModelPtr<GameStatus> value) = 0;
    virtual TouchManager* touchManager() const = 0;
    virtual void touchManager(ModelPtr<TouchManager> value) = 0;
    virtual UnitManager* unitManager() const = 0;
    virtual void unitManager(ModelPtr<UnitManager> value) = 0;
    virtual CastleManager* castleManager() const = 0;
    virtual void castleManager(ModelPtr<CastleManager> value) = 0;
    virtual DrawLine* drawLine() const = 0;
    virtual void drawLine(ModelPtr<DrawLine> value) = 0;
    virtual DrawGauge* ownDrawGauge() const = 0;
    virtual void ownDrawGauge(ModelPtr<DrawGauge> value) = 0;
    virtual CanonManager* canonManager() const = 0;
    virtual void canonManager(ModelPtr<CanonManager> value) = 0;
    virtual BurningManager* burningManager() const = 0;
    virtual void burningManager(ModelPtr<BurningManager> value) = 0;
    virtual TargetDampCamera* targetDampCamera() const = 0;
    virtual void targetDampCamera(ModelPtr<TargetDampCamera> value) = 0;
    virtual SoliderManager* soliderManager() const = 0;
    virtual void soliderManager(ModelPtr<SoliderManager> value) = 0;
    virtual MultipulFloorManager* multipulFloorManager() const = 0;
    virtual void multipulFloorManager(ModelPtr<MultipulFloorManager> value) = 0;
    virtual TentManager* tentManager() const = 0;
    virtual void tentManager(ModelPtr<TentManager> value) = 0;
    virtual GetInManager* getInManager() const = 0;
    virtual void getInManager(ModelPtr<GetInManager> value) = 0;
    virtual ActorGenerateManager* actorGenerateManager() const = 0;
    virtual void actorGenerateManager(ModelPtr<ActorGenerateManager> value) = 0;
};

}  // namespace HC
