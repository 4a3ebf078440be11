#include "game/frame/root_initializer.h"

#include <string>
#include <string_view>

#include "engine/core/registry.h"
#include "engine/core/settings.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(RootInitializer);

namespace {

/// A reference to a root whose class is only declared here: the roots are built by their own
/// modules (the begin, result and stage roots with their controllers), and the frame must not
/// depend on them. The component is accepted when its registry name is exactly `typeName`;
/// registered components are created as exactly that class, so the complete object found by
/// dynamic_cast<void*> is a T.
template <class T>
T* ExactRootRef(const engine::Settings& settings, std::string_view key, std::string_view typeName) {
    engine::Component* component = settings.ComponentRef(key);
    if (!component) return nullptr;
    if (component->TypeName() != typeName)
        settings.Fail(key, "component is not a " + std::string(typeName));
    return static_cast<T*>(dynamic_cast<void*>(component));
}

}  // namespace

void RootInitializer::Configure(engine::Settings& settings) {
    _roots.beginUIRoot = ExactRootRef<BeginUIRoot>(settings, "beginUIRoot", "BeginUIRoot");
    _roots.playUIRoot = ExactRootRef<PlayUIRoot>(settings, "playUIRoot", "PlayUIRoot");
    _roots.resultUIRoot = ExactRootRef<ResultUIRoot>(settings, "resultUIRoot", "ResultUIRoot");
    _roots.stageRoot = ExactRootRef<StageRoot>(settings, "stageRoot", "StageRoot");
    _roots.actorRoot = ExactRootRef<ActorRoot>(settings, "actorRoot", "ActorRoot");
    _roots.effectRoot = ExactRootRef<EffectRoot>(settings, "effectRoot", "EffectRoot");
    _roots.drawRoot = ExactRootRef<DrawRoot>(settings, "drawRoot", "DrawRoot");
    _roots.cameraRoot = ExactRootRef<CameraRoot>(settings, "cameraRoot", "CameraRoot");
}

}  // namespace HC
