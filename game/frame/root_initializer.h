/// The eight scene roots of the battle scene, as wired in the scene; read by Main at start.
#pragma once

#include "engine/core/object.h"

namespace HC {

class ActorRoot;
class BeginUIRoot;
class CameraRoot;
class DrawRoot;
class EffectRoot;
class PlayUIRoot;
class ResultUIRoot;
class StageRoot;

/// Sits on Main's object. Settings: "beginUIRoot", "playUIRoot", "resultUIRoot", "stageRoot",
/// "actorRoot", "effectRoot", "drawRoot", "cameraRoot" (each a reference to the root component
/// of that class). A reference to a component of another class fails the scene load.
class RootInitializer : public engine::Component {
    INKFRONT_COMPONENT(RootInitializer)
  public:
    void Configure(engine::Settings& settings) override;

    BeginUIRoot* beginUIRoot() const { return _beginUIRoot; }
    PlayUIRoot* playUIRoot() const { return _playUIRoot; }
    ResultUIRoot* resultUIRoot() const { return _resultUIRoot; }
    StageRoot* stageRoot() const { return _stageRoot; }
    ActorRoot* actorRoot() const { return _actorRoot; }
    EffectRoot* effectRoot() const { return _effectRoot; }
    DrawRoot* drawRoot() const { return _drawRoot; }
    CameraRoot* cameraRoot() const { return _cameraRoot; }

  private:
    BeginUIRoot* _beginUIRoot = nullptr;
    PlayUIRoot* _playUIRoot = nullptr;
    ResultUIRoot* _resultUIRoot = nullptr;
    StageRoot* _stageRoot = nullptr;
    ActorRoot* _actorRoot = nullptr;
    EffectRoot* _effectRoot = nullptr;
    DrawRoot* _drawRoot = nullptr;
    CameraRoot* _cameraRoot = nullptr;
};

}  // namespace HC
