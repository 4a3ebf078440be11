/// A component's settings from a template or scene file, with references resolved.
///
/// Reference forms in JSON:
///   {"ref": "Child/Grandchild"}                    an object of the same template ("." = root)
///   {"ref": "Child", "component": "Animator"}      a component on that object
///   {"template": "Prefabs/Bullet"}                 another template by resource path
/// In a scene file, a path starts at a root object's name ("Main/Controllers").
/// Every failure throws AssetError naming the file and the JSON path of the bad value; numbers
/// are checked against the range the reading field gives (any finite value of modest size when
/// it gives none).
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json_reader.h"
#include "engine/core/object.h"
#include "engine/math/math.h"

namespace engine {

class Template;

/// Why the path of a {"ref": ...} names no object ("" when it is a path): empty, or with an
/// empty part ("A//B", "/A", "A/"), which the walk would read as the object it stands on.
std::string ReferencePathProblem(std::string_view path);

class Settings {
  public:
    /// `resolveRoot`: the object paths start from (template root), or null for scene paths.
    Settings(const nlohmann::json& json, std::string file, std::string jsonPath,
             SceneObject* resolveRoot, const std::vector<SceneObject*>* sceneRoots);
    /// The settings keep a reference to the JSON: a temporary would dangle.
    Settings(nlohmann::json&& json, std::string file, std::string jsonPath,
             SceneObject* resolveRoot, const std::vector<SceneObject*>* sceneRoots) = delete;

    bool Has(std::string_view key) const;
    float Float(std::string_view key, float fallback, FloatRange range = kAnyFloat) const;
    int Int(std::string_view key, int fallback, IntRange range = kAnyInt) const;
    bool Bool(std::string_view key, bool fallback) const;
    std::string String(std::string_view key, std::string_view fallback = "") const;
    Vector2 Vec2(std::string_view key, Vector2 fallback, FloatRange range = kAnyFloat) const;
    Vector3 Vec3(std::string_view key, Vector3 fallback, FloatRange range = kAnyFloat) const;
    /// Components from 0 to 1.
    Color ColorValue(std::string_view key, Color fallback) const;
    /// Arrays of at most kCount elements.
    std::vector<float> Floats(std::string_view key, FloatRange range = kAnyFloat) const;
    std::vector<int> Ints(std::string_view key, IntRange range = kAnyInt) const;
    std::vector<std::string> Strings(std::string_view key) const;

    /// Null when the key is absent or null; throws when the path does not resolve.
    SceneObject* Object(std::string_view key) const;
    std::vector<SceneObject*> Objects(std::string_view key) const;
    Component* ComponentRef(std::string_view key) const;
    template <class T>
    T* Ref(std::string_view key) const {
        Component* c = ComponentRef(key);
        if (!c) return nullptr;
        T* t = dynamic_cast<T*>(c);
        if (!t) Fail(key, "component is not of the expected type");
        return t;
    }
    template <class T>
    std::vector<T*> Refs(std::string_view key) const {
        std::vector<T*> out;
        for (const auto& [i, item] : ItemsOf(key)) {
            Component* c = ResolveComponent(*item, {key, i});
            T* t = dynamic_cast<T*>(c);
            if (!t) Fail(key, "component is not of the expected type");
            out.push_back(t);
        }
        return out;
    }
    /// Another template by resource path; null when the key is absent. Throws when missing.
    const Template* TemplateRef(std::string_view key) const;
    std::vector<const Template*> TemplateRefs(std::string_view key) const;
    /// A template that must be given and whose root object carries a `T`: for templates that
    /// the code instantiates and then uses as a T. Throws when absent or of another kind.
    template <class T>
    const Template* RequiredTemplateRef(std::string_view key) const {
        return RequiredTemplateWith(key, T::kTypeName);
    }

    const nlohmann::json& json() const { return _json; }
    /// The settings as a reader, for nested values that the getters above do not cover.
    const JsonReader& Reader() const { return _reader; }
    const std::string& file() const { return _reader.file(); }
    std::string Path(std::string_view key) const;
    [[noreturn]] void Fail(std::string_view key, std::string_view message) const;

  private:
    const Template* RequiredTemplateWith(std::string_view key, std::string_view rootType) const;
    std::vector<std::pair<int, const nlohmann::json*>> ItemsOf(std::string_view key) const;
    /// Where a reference stands: the member `key`, or element `index` of that member's list.
    /// Its path text is made only for a failure's message.
    struct At {
        std::string_view key;
        int index = -1;
    };
    std::string PathOf(At at) const;
    SceneObject* ResolveObject(const nlohmann::json& ref, At at) const;
    Component* ResolveComponent(const nlohmann::json& ref, At at) const;
    const Template* ResolveTemplate(const nlohmann::json& ref, At at) const;
    const nlohmann::json* Get(std::string_view key) const;

    const nlohmann::json& _json;
    JsonReader _reader;
    SceneObject* _root;
    const std::vector<SceneObject*>* _sceneRoots;
};

}  // namespace engine
