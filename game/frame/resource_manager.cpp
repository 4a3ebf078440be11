/*
 * Looks up object templates in the engine's resources by name. An empty name is stopped before the
 * lookup; any other is passed on unchanged.
 */
#include "game/frame/resource_manager.h"

#include "engine/core/registry.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(ResourceManager);

const engine::Template* ResourceManager::LoadObject(std::string_view objectName,
                                                    bool isIfFindLoad) {
    (void)isIfFindLoad;
    if (objectName.empty()) {
        engine::Log::Error("empty name for ResourcesManager.LoadObject");
        return nullptr;
    }
    return engine().resources().Load(objectName);
}

}  // namespace HC
