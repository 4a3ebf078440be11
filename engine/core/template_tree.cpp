/*
 * Expands a template into a tree of TemplateNode without making engine objects, and answers
 * questions about that tree. ExpandTemplate loads the outermost template and hands its JSON to
 * Expander, whose Build calls itself for children and, where an object names a template, takes the
 * body from there. Nodes own their children, point back to their parents and hold pointers into
 * the loaded JSON instead of copies of the components, so that JSON has to outlive the tree.
 * Component lookups, references and world poses are then worked out on demand from the finished
 * nodes.
 */
#include "engine/core/template_tree.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/json_reader.h"
#include "engine/core/settings.h"
#include "engine/core/template_builder.h"

namespace engine {

namespace {

// HasCollider tries these in order, so with several colliders on one object this order, not the
// JSON's, decides whose isTrigger is reported.
constexpr std::string_view kColliderTypes[] = {"BoxCollider2D", "CircleCollider2D",
                                               "CapsuleCollider2D", "PolygonCollider2D"};

std::string At(const std::string& file, const std::string& path) {
    return file + ": " + (path.empty() ? "/" : path);
}

// A value of the wrong type gives the fallback, not the body's value: an own "tag" of 5 over a
// template's "Enemy" yields "Untagged", where the builder would throw.
std::string StringOf(const nlohmann::json& own, const nlohmann::json& body, const char* key,
                     std::string fallback) {
    const nlohmann::json* source =
        own.contains(key) ? &own : (body.contains(key) ? &body : nullptr);
    if (!source || !(*source)[key].is_string()) return fallback;
    return (*source)[key].get<std::string>();
}

class Expander {
  public:
    explicit Expander(Resources& resources) : _resources(resources) {}

    /// The templates being expanded, outermost first (as the engine's builder keeps them).
    std::vector<std::string> including;

    // Mirrors instantiation: the object's own keys win over the named template's body; the body
    // gives the components and children; references start at the nearest template root.
    // `context` is empty in the outermost file, else where the enclosing template was named.
    std::unique_ptr<TemplateNode> Build(const nlohmann::json& j, const std::string& file,
                                        const std::string& path, const std::string& context,
                                        TemplateNode* parent, TemplateNode* refRoot, int depth) {
        if (depth > kMaxTemplateDepth)
            throw AssetError(At(file, path) + ": templates nest too deep (more than " +
                             std::to_string(kMaxTemplateDepth) + " levels)");
        auto node = std::make_unique<TemplateNode>();
        node->parent = parent;
        // With template "b" named at /children/2 of a.json, the first child of "b" reads "a.json:
        // /children/2 > b: /children/0".
        node->where =
            context.empty() ? At(file, path) : context + " " + (path.empty() ? "/" : path);
        if (!j.is_object()) throw AssetError(At(file, path) + ": expected an object");
        const nlohmann::json* body = &j;
        std::string bodyFile = file;
        std::string bodyPath = path;
        std::string bodyContext = context;
        std::string fallbackName = "Object";
        const bool nested = j.contains("template");
        if (nested) {
            if (!j["template"].is_string())
                throw AssetError(At(file, path) + "/template: expected a resource path");
            const std::string resource = j["template"].get<std::string>();
            if (auto problem = AssetPathProblem(resource); !problem.empty())
                throw AssetError(At(file, path) + "/template: " + problem);
            if (std::find(including.begin(), including.end(), resource) != including.end())
                throw AssetError(At(file, path) + "/template: template \"" + resource +
                                 "\" includes itself");
            const Template* t = _resources.Load(resource);
            if (!t)
                throw AssetError(At(file, path) + "/template: no template \"" + resource + "\"");
            body = &t->json();
            bodyFile = t->file();
            bodyPath = "";
            bodyContext = node->where + " > " + resource + ":";
            fallbackName = t->name();
        }
        const nlohmann::json& b = *body;
        node->name = StringOf(j, b, "name", fallbackName);
        node->tag = StringOf(j, b, "tag", "Untagged");
        node->layer = StringOf(j, b, "layer", "Default");
        const nlohmann::json* activeSource =
            j.contains("active") ? &j : (b.contains("active") ? &b : nullptr);
        if (activeSource && (*activeSource)["active"].is_boolean())
            node->active = (*activeSource)["active"].get<bool>();
        // The same rules and ranges as instantiation, so that validate passes only what the
        // engine builds.
        if (nested)
            node->positioned = ReadTransform(b, bodyFile, bodyPath, node->localPosition,
                                             node->localRotation, node->localScale);
        // ReadTransform has to stand left of the ||: with the operands swapped, a template that
        // gives a position would short-circuit the call and lose the object's overrides. It runs
        // second so that its values replace the template's.
        node->positioned = ReadTransform(j, file, path, node->localPosition, node->localRotation,
                                         node->localScale) ||
                           node->positioned;
        node->refRoot = (nested || depth == 0) ? node.get() : refRoot;
        if (b.contains("components") && b["components"].is_array())
            node->components = &b["components"];
        if (b.contains("children") && b["children"].is_array()) {
            if (nested) including.push_back(j["template"].get<std::string>());
            const auto& kids = b["children"];
            for (size_t i = 0; i < kids.size(); ++i)
                node->children.push_back(Build(kids[i], bodyFile,
                                               bodyPath + "/children/" + std::to_string(i),
                                               bodyContext, node.get(), node->refRoot, depth + 1));
            if (nested) including.pop_back();
        }
        return node;
    }

  private:
    Resources& _resources;
};

}  // namespace

// Null and empty settings mean different things: null says there is no such component, while one
// with missing or non-object settings gives the shared empty object. Has relies on this. A "type"
// that is not a string does not equal the name and is passed over.
const nlohmann::json* TemplateNode::Component(std::string_view type) const {
    static const nlohmann::json kEmpty = nlohmann::json::object();
    if (!components) return nullptr;
    for (const auto& c : *components) {
        if (!c.is_object() || !c.contains("type") || c["type"] != type) continue;
        return c.contains("settings") && c["settings"].is_object() ? &c["settings"] : &kEmpty;
    }
    return nullptr;
}

std::pair<std::string, const nlohmann::json*> TemplateNode::ComponentEndingWith(
    std::string_view suffix) const {
    if (!components) return {"", nullptr};
    for (const auto& c : *components) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) continue;
        const std::string type = c["type"].get<std::string>();
        // The second search finds this same component, since an earlier one of the same type would
        // have matched the suffix first. "Collider2D", for example, matches "BoxCollider2D".
        if (type.size() >= suffix.size() && type.ends_with(suffix)) return {type, Component(type)};
    }
    return {"", nullptr};
}

// Writes trigger only when a collider is found, so the caller's value stands otherwise; a missing
// or non-boolean isTrigger counts as false.
bool TemplateNode::HasCollider(bool* trigger) const {
    for (std::string_view type : kColliderTypes) {
        const nlohmann::json* s = Component(type);
        if (!s) continue;
        if (trigger) *trigger = BoolSetting(*s, "isTrigger", false);
        return true;
    }
    return false;
}

// Malformed references, and paths that ReferencePathProblem objects to, give null instead of
// throwing. The search starts at refRoot, not at this node, so the objects of one template find
// each other wherever it is nested.
const TemplateNode* TemplateNode::Resolve(const nlohmann::json& reference) const {
    if (!refRoot || !reference.is_object() || !reference.contains("ref") ||
        !reference["ref"].is_string())
        return nullptr;
    const std::string& path = reference["ref"].get_ref<const std::string&>();
    if (!ReferencePathProblem(path).empty()) return nullptr;
    return refRoot->Find(path);
}

// Takes the first child of each name and does not go back: with two children "A" of which only the
// second has a "B", "A/B" gives null. An empty path gives this object, as "." does.
const TemplateNode* TemplateNode::Find(std::string_view path) const {
    const TemplateNode* current = this;
    if (path == ".") return current;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const TemplateNode* next = nullptr;
        for (const auto& child : current->children)
            if (child->name == part) {
                next = child.get();
                break;
            }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return current;
}

// The recursion stops at the root with identity, so the root's own localRotation is ignored, as
// are its scale and position in the two methods below.
Quaternion TemplateNode::WorldRotation() const {
    if (!parent) return Quaternion::identity();
    return parent->WorldRotation() * localRotation;
}

Vector3 TemplateNode::WorldScale() const {
    if (!parent) return Vector3::one();
    const Vector3 s = parent->WorldScale();
    return {s.x * localScale.x, s.y * localScale.y, s.z * localScale.z};
}

// Scales the local offset, turns it, then adds the parent's position. Under a parent with world
// position (10, 0, 0), scale 2 and a quarter turn taking x to y, local (1, 0, 0) becomes (2, 0,
// 0), then (0, 2, 0), then (10, 2, 0).
Vector3 TemplateNode::WorldPosition() const {
    if (!parent) return Vector3::zero();
    const Vector3 s = parent->WorldScale();
    const Vector3 scaled{localPosition.x * s.x, localPosition.y * s.y, localPosition.z * s.z};
    return parent->WorldPosition() + parent->WorldRotation() * scaled;
}

std::vector<const TemplateNode*> TemplateNode::Subtree() const {
    std::vector<const TemplateNode*> out{this};
    for (const auto& child : children) {
        auto below = child->Subtree();
        out.insert(out.end(), below.begin(), below.end());
    }
    return out;
}

// The walk begins at the node itself, so n.IsBelow(n) is true; a null ancestor gives false.
bool TemplateNode::IsBelow(const TemplateNode* ancestor) const {
    for (const TemplateNode* n = this; n; n = n->parent)
        if (n == ancestor) return true;
    return false;
}

// For settings that are not an object, end() stands in for the result of find, so the test below
// yields the fallback without a throw.
bool BoolSetting(const nlohmann::json& settings, std::string_view key, bool fallback) {
    const auto it = settings.is_object() ? settings.find(key) : settings.end();
    return it != settings.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string StringSetting(const nlohmann::json& settings, std::string_view key,
                          std::string_view fallback) {
    const auto it = settings.is_object() ? settings.find(key) : settings.end();
    return it != settings.end() && it->is_string() ? it->get<std::string>() : std::string(fallback);
}

Vector2 Vec2Setting(const nlohmann::json& settings, std::string_view key, Vector2 fallback) {
    const auto it = settings.is_object() ? settings.find(key) : settings.end();
    // The size is tested before the elements are read, so [1] and [1, 2, 3] both give the
    // fallback, as does [1, "x"].
    if (it == settings.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() ||
        !(*it)[1].is_number())
        return fallback;
    return {(*it)[0].get<float>(), (*it)[1].get<float>()};
}

// Null covers the outermost template only; a missing nested one throws from Build. The outermost
// path goes into including before the build, so that a descendant naming it is refused.
std::unique_ptr<TemplateNode> ExpandTemplate(Resources& resources, std::string_view resourcePath) {
    const Template* t = resources.Load(resourcePath);
    if (!t) return nullptr;
    Expander expander(resources);
    expander.including.push_back(std::string(resourcePath));
    return expander.Build(t->json(), t->file(), "", "", nullptr, nullptr, 0);
}

}  // namespace engine
