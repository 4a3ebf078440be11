/// Instantiation helpers for object templates.
#pragma once

#include <string_view>
#include <type_traits>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/frame/resource_manager.h"

namespace HC::Utility {

/// Builds `tmpl` under `parent`; with `resetLocalTransform` the new object gets zero local
/// position, identity rotation and unit scale. Returns the new object's component T (or the
/// object itself when T is engine::SceneObject); null, with an error logged, for a null
/// template. A bad template throws engine::AssetError from the engine.
template <class T>
T* InstantiateObject(const engine::Template* tmpl, engine::Transform* parent,
                     bool resetLocalTransform) {
    if (!tmpl) {
        engine::Log::Error("Utility.InstantiateObject: template is null");
        return nullptr;
    }
    // The engine never returns null: a failed instantiation throws and leaves nothing behind.
    engine::SceneObject* object =
        engine::Engine::Current().Instantiate(*tmpl, parent, resetLocalTransform);
    if constexpr (std::is_same_v<T, engine::SceneObject>)
        return object;
    else
        return object->GetComponent<T>();
}

/// Loads the template at resource path `path` through ResourceManager::instance() and builds
/// it as above.
template <class T>
T* InstantiateObject(std::string_view path, engine::Transform* parent, bool resetLocalTransform) {
    ResourceManager* resources = ResourceManager::instance();
    if (!resources) return nullptr;
    return InstantiateObject<T>(resources->LoadObject(path), parent, resetLocalTransform);
}

}  // namespace HC::Utility
