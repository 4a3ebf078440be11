#pragma once

namespace HC {

class BeginUIRoot;
class PlayUIRoot;
class ResultUIRoot;
class StageRoot;
class EffectRoot;
class ActorRoot;
class DrawRoot;
class CameraRoot;

/// The eight scene roots as one value: read from the scene by RootInitializer, kept by Main.
struct ViewRoots {
    BeginUIRoot* beginUIRoot = nullptr;
    PlayUIRoot* playUIRoot = nullptr;
    ResultUIRoot* resultUIRoot = nullptr;
    StageRoot* stageRoot = nullptr;
    ActorRoot* actorRoot = nullptr;
    EffectRoot* effectRoot = nullptr;
    DrawRoot* drawRoot = nullptr;
    CameraRoot* cameraRoot = nullptr;
};

/// Gives the eight scene roots of the battle scene (implemented by Main). The roots belong to
/// the scene; the pointers are valid until the scene is replaced.
class IViewRootHolder {
  public:
    virtual ~IViewRootHolder() = default;
    virtual BeginUIRoot* beginUIRoot() const = 0;
    virtual PlayUIRoot* playUIRoot() const = 0;
    virtual ResultUIRoot* resultUIRoot() const = 0;
    virtual StageRoot* stageRoot() const = 0;
    virtual EffectRoot* effectRoot() const = 0;
    virtual ActorRoot* actorRoot() const = 0;
    virtual DrawRoot* drawRoot() const = 0;
    virtual CameraRoot* cameraRoot() const = 0;
};

}  // namespace HC
