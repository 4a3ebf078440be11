// A template read the way instantiation reads it, but without building objects: nested
// templates expanded, each object's name, tag, layer, active flag and transform merged from the
// template and the object that names it, and each object remembering where it is written, so
// that asset checks can name the file and JSON path of what they find.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/resources.h"
#include "engine/math/math.h"

namespace engine {

/// One object of an expanded template.
struct TemplateNode {
    std::string name;
    std::string tag = "Untagged";
    std::string layer = "Default";
    bool active = true;
    Vector3 localPosition{};
    Quaternion localRotation = Quaternion::identity();
    Vector3 localScale = Vector3::one();
    /// A transform with a position stands in the object or in the template it names.
    bool positioned = false;
    /// "file: /json/path" of the object; inside a nested template the path of the object that
    /// names the template, then "> resource: /path" for each level.
    std::string where;
    /// The "components" array of the object's body, or null.
    const nlohmann::json* components = nullptr;
    TemplateNode* parent = nullptr;
    /// Where {"ref": "A/B"} settings of this object's components start: the root of the
    /// template that wrote them.
    TemplateNode* refRoot = nullptr;
    std::vector<std::unique_ptr<TemplateNode>> children;

    /// The settings of the first component of `type` (an empty object when it has none), or
    /// null when the object has no such component.
    const nlohmann::json* Component(std::string_view type) const;
    /// The first component whose type name ends with `suffix`, as (type, settings); null type
    /// when none.
    std::pair<std::string, const nlohmann::json*> ComponentEndingWith(
        std::string_view suffix) const;
    bool Has(std::string_view type) const { return Component(type) != nullptr; }
    /// Has a 2D collider of any shape; `trigger` receives whether the first one is a trigger.
    bool HasCollider(bool* trigger = nullptr) const;

    /// The object a {"ref": ...} setting of this object's components names, or null.
    const TemplateNode* Resolve(const nlohmann::json& reference) const;
    /// The descendant at "A/B" below this object ("." is the object itself), or null.
    const TemplateNode* Find(std::string_view path) const;

    /// World pose with the template root at the origin, unrotated and unscaled.
    Vector3 WorldPosition() const;
    Quaternion WorldRotation() const;
    Vector3 WorldScale() const;

    /// This object and every object below it, depth first in hierarchy order.
    std::vector<const TemplateNode*> Subtree() const;
    /// True when `ancestor` is this object or one of its parents.
    bool IsBelow(const TemplateNode* ancestor) const;
};

/// Setting `key` of a component's settings when it has that type, else `fallback`: a value of
/// another type is the builder's to refuse (with its file and JSON path), not a checker's to
/// trip on.
bool BoolSetting(const nlohmann::json& settings, std::string_view key, bool fallback);
std::string StringSetting(const nlohmann::json& settings, std::string_view key,
                          std::string_view fallback);
/// The [x, y] of setting `key` when it is two numbers, else `fallback`.
Vector2 Vec2Setting(const nlohmann::json& settings, std::string_view key, Vector2 fallback);

/// Expands the template at `resourcePath`; throws AssetError (file and JSON path) for the
/// faults instantiation would also refuse (a missing nested template, a malformed transform).
/// Null when the template does not exist.
std::unique_ptr<TemplateNode> ExpandTemplate(Resources& resources, std::string_view resourcePath);

}  // namespace engine
