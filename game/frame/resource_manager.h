/// Loads object templates by resource path (assets/Resources/<path>.json).
#pragma once

#include <string_view>

#include "engine/core/resources.h"
#include "game/frame/singleton_component.h"

namespace HC {

class ResourceManager : public SingletonComponent<ResourceManager> {
    INKFRONT_COMPONENT(ResourceManager)
  public:
    /// The template at `objectName`; null (and an error logged) for an empty name, null for a
    /// missing one. `isIfFindLoad` has no effect. Templates live as long as the engine.
    const engine::Template* LoadObject(std::string_view objectName, bool isIfFindLoad = false);
};

}  // namespace HC
