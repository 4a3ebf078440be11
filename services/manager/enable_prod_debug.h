/// The release-build debug overlay, switched on remotely by `EnableProdDebug`: a button for the
/// ad service's mediation test screen and a listing of every configuration value. It decides
/// once per scene, before its first frame; switched off it stays hidden and blocks no input.
#pragma once

#include "engine/core/object.h"

namespace engine {
class Button;
class CanvasGroup;
class Template;
}  // namespace engine

namespace ThirdParty {

class EnableProdDebug : public engine::Component {
    INKFRONT_COMPONENT(EnableProdDebug)
  public:
    /// Settings: "rootCanvasGroup", "remoteConfigListCanvasGroup" (CanvasGroup references),
    /// "mediationDebuggerButton", "openCheckRemoteConfigButton", "closeCheckRemoteConfigButton"
    /// (Button references), "rootConfigList" (object), "checkRemoteConfigItem" (template).
    void Configure(engine::Settings& settings) override;

    static void Show(engine::CanvasGroup* group);
    static void Hide(engine::CanvasGroup* group);

  protected:
    void Awake() override;
    void Start() override;

  private:
    void Initialize();
    void FillList();

    engine::CanvasGroup* _rootCanvasGroup = nullptr;
    engine::Button* _mediationDebuggerButton = nullptr;
    engine::Button* _openCheckRemoteConfigButton = nullptr;
    engine::Button* _closeCheckRemoteConfigButton = nullptr;
    engine::CanvasGroup* _remoteConfigListCanvasGroup = nullptr;
    engine::SceneObject* _rootConfigList = nullptr;
    const engine::Template* _checkRemoteConfigItem = nullptr;
};

}  // namespace ThirdParty
