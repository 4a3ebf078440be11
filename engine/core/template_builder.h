/// Building objects from template and scene JSON (the engine's side of Instantiate and of scene
/// loads). Internal to engine/core: the rest of the program instantiates through Engine.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace engine {

/// How deep templates and children may nest; a template that includes itself stops here.
inline constexpr int kMaxTemplateDepth = 32;

/// Applies the "transform" member of `source` (an object of position, euler and scale; a member
/// given as null is refused like any other bad value) over the values given; true when it gives
/// a position. Throws AssetError naming `file` and the JSON path.
bool ReadTransform(const nlohmann::json& source, const std::string& file, const std::string& path,
                   Vector3& position, Quaternion& rotation, Vector3& scale);

/// A component whose settings are applied once every object of the build exists, so that
/// references to later siblings resolve.
struct PendingConfigure {
    Component* component;
    const nlohmann::json* settings;
    std::string file;
    std::string path;
    SceneObject* resolveRoot;
};

/// Builds one object tree. Every object made is in `built` (so that a failed build can be
/// discarded), every component waits in `configure`. Throws AssetError naming the file and the
/// JSON path of the bad value.
struct TemplateBuilder {
    Engine& engine;
    std::vector<SceneObject*> built;
    std::vector<PendingConfigure> configure;
    /// The templates being built, outermost first: one that names itself again is refused.
    std::vector<std::string> including;

    /// `resolveRoot`: where {"ref": ...} paths of this object's components start (null in a
    /// scene, whose paths start at a root's name). `depth` counts the nesting so far.
    SceneObject* Build(const nlohmann::json& j, const std::string& file, const std::string& path,
                       Transform* parent, SceneObject* resolveRoot, int depth);

  private:
    /// The JSON that gives an object its body: a named template's, or the object's own.
    struct Body {
        const nlohmann::json& own;
        const std::string& file;
        const std::string& path;
        const Template* nested;
        const nlohmann::json& json;
        const std::string& bodyFile;
        const std::string& bodyPath;
    };

    const Template* NestedTemplate(const nlohmann::json& j, const std::string& file,
                                   const std::string& path) const;
    void ApplyIdentity(SceneObject* o, const Body& b) const;
    void ApplyTransforms(SceneObject* o, const Body& b) const;
    void AddComponents(SceneObject* o, const Body& b, SceneObject* resolveRoot);
    void BuildChildren(SceneObject* o, const Body& b, SceneObject* resolveRoot, int depth);
};

}  // namespace engine
