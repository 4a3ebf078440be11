/*
 * Reads a component's JSON settings: plain values go through a JsonReader, while references to
 * objects, components and templates are resolved here to pointers the caller does not own. The
 * getters fetch a member with Get or ItemsOf and pass it with an At to ResolveObject,
 * ResolveComponent or ResolveTemplate, whose errors name the file and the path made from that At.
 * Object paths are walked through live transforms, so the objects must be built before their
 * references are read. An absent single reference gives null and an absent list an empty vector;
 * RequiredTemplateWith turns absence into an error.
 */
#include "engine/core/settings.h"

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/resources.h"
#include "engine/core/template_builder.h"

namespace engine {

// Both the JSON and the list of scene roots are kept by address and must outlive this object. With
// resolveRoot and sceneRoots both null, plain values and templates still read, but an object
// reference throws.
Settings::Settings(const nlohmann::json& json, std::string file, std::string jsonPath,
                   SceneObject* resolveRoot, const std::vector<SceneObject*>* sceneRoots)
    : _json(json),
      _reader(json, std::move(file), std::move(jsonPath)),
      _root(resolveRoot),
      _sceneRoots(sceneRoots) {}

std::string Settings::Path(std::string_view key) const {
    return _reader.path() + "/" + std::string(key);
}

void Settings::Fail(std::string_view key, std::string_view message) const {
    Reader().Fail(key, message);
}

const nlohmann::json* Settings::Get(std::string_view key) const {
    return _reader.Member(key);
}

bool Settings::Has(std::string_view key) const {
    return Get(key) != nullptr;
}

float Settings::Float(std::string_view key, float fallback, FloatRange range) const {
    return Reader().Float(key, fallback, range);
}

int Settings::Int(std::string_view key, int fallback, IntRange range) const {
    return Reader().Int(key, fallback, range);
}

bool Settings::Bool(std::string_view key, bool fallback) const {
    return Reader().Bool(key, fallback);
}

std::string Settings::String(std::string_view key, std::string_view fallback) const {
    return Reader().String(key, fallback);
}

Vector2 Settings::Vec2(std::string_view key, Vector2 fallback, FloatRange range) const {
    return Reader().Vec2(key, fallback, range);
}

Vector3 Settings::Vec3(std::string_view key, Vector3 fallback, FloatRange range) const {
    return Reader().Vec3(key, fallback, range);
}

Color Settings::ColorValue(std::string_view key, Color fallback) const {
    return Reader().ColorValue(key, fallback);
}

// An absent key gives an empty list, the same result as an empty array, so a caller that must tell
// them apart asks Has first. Ints and Strings work the same way.
std::vector<float> Settings::Floats(std::string_view key, FloatRange range) const {
    std::vector<float> out;
    if (!Has(key)) return out;
    const JsonReader list = Reader()[key];
    // Fail does not return, so the element reads below can rely on an array.
    if (!list.json().is_array()) Fail(key, "expected an array of numbers");
    const size_t n = list.ArraySize();
    for (size_t i = 0; i < n; ++i) out.push_back(list[i].Float(range));
    return out;
}

std::vector<int> Settings::Ints(std::string_view key, IntRange range) const {
    std::vector<int> out;
    if (!Has(key)) return out;
    const JsonReader list = Reader()[key];
    if (!list.json().is_array()) Fail(key, "expected an array of whole numbers");
    const size_t n = list.ArraySize();
    for (size_t i = 0; i < n; ++i) out.push_back(list[i].Int(range));
    return out;
}

std::vector<std::string> Settings::Strings(std::string_view key) const {
    std::vector<std::string> out;
    if (!Has(key)) return out;
    const JsonReader list = Reader()[key];
    if (!list.json().is_array()) Fail(key, "expected an array of strings");
    const size_t n = list.ArraySize();
    for (size_t i = 0; i < n; ++i) out.push_back(list[i].String());
    return out;
}

// Pairs each element with its index, so that an error can name the element. The pointers lead into
// the settings' own JSON and last only as long as it does. Elements are not checked here: a null
// or malformed one is refused by the Resolve method that receives it.
std::vector<std::pair<int, const nlohmann::json*>> Settings::ItemsOf(std::string_view key) const {
    std::vector<std::pair<int, const nlohmann::json*>> out;
    auto* v = Get(key);
    if (!v) return out;
    if (!v->is_array()) Fail(key, "expected an array of references");
    for (size_t i = 0; i < v->size(); ++i) out.emplace_back(static_cast<int>(i), &(*v)[i]);
    return out;
}

std::string ReferencePathProblem(std::string_view path) {
    if (path.empty()) return "an empty reference (\".\" names the object itself)";
    if (path == ".") return "";
    // Each pass checks one part, from start to the next slash. "A//B" finds the slash at 1,
    // restarts at 2 and finds a slash right there, so the part is empty. "A/" restarts at 2, its
    // own length, which the second test catches because find then reports no slash. "A/B" restarts
    // at 2, finds no further slash and passes.
    for (size_t start = 0;;) {
        const size_t slash = path.find('/', start);
        if (slash == start || start == path.size())
            return "reference \"" + std::string(path) + "\" has an empty part";
        if (slash == std::string_view::npos) return "";
        start = slash + 1;
    }
}

std::string Settings::PathOf(At at) const {
    std::string path = Path(at.key);
    // Index -1 marks the member itself; key "targets" with index 2 gives a path ending in
    // "/targets/2".
    if (at.index >= 0) path += "/" + std::to_string(at.index);
    return path;
}

SceneObject* Settings::ResolveObject(const nlohmann::json& ref, At at) const {
    // Throws on each call; the SceneObject* return type only lets the checks below be written as
    // return statements.
    auto fail = [&](const std::string& m) -> SceneObject* {
        throw AssetError(file() + ": " + PathOf(at) + ": " + m);
    };
    // These tests must come before the reads: operator[] on a const JSON object requires the key
    // to exist, and get_ref requires a string.
    if (!ref.is_object() || !ref.contains("ref") || !ref["ref"].is_string())
        return fail("expected a reference {\"ref\": \"path\"}");
    const std::string& p = ref["ref"].get_ref<const std::string&>();
    // An empty path (or an empty part of one) would name the object the walk stands on.
    if (auto problem = ReferencePathProblem(p); !problem.empty()) return fail(problem);
    // A template root takes precedence, and the scene roots are then not searched even when the
    // path is not found below it.
    if (_root) {
        if (p == ".") return _root;
        Transform* t = _root->transform()->Find(p);
        if (!t) return fail("no object at \"" + p + "\"");
        return t->gameObject();
    }
    if (!_sceneRoots) return fail("references need a template or scene");
    // "Main/Controllers" splits at 4 into the root name "Main" and the remainder "Controllers" for
    // Find. Without a slash the whole path is the root name.
    size_t slash = p.find('/');
    std::string first = p.substr(0, slash);
    // Root names may repeat: a root of the right name that lacks the rest of the path does not end
    // the search, and the first one that has it wins.
    for (SceneObject* r : *_sceneRoots) {
        if (r->name() != first) continue;
        if (slash == std::string::npos) return r;
        if (Transform* t = r->transform()->Find(std::string_view(p).substr(slash + 1)))
            return t->gameObject();
    }
    return fail("no object at \"" + p + "\"");
}

// The object is resolved first, so a bad "ref" is reported before a bad "component". The type must
// equal TypeName() exactly, so a base class name does not find a derived component; of several
// with the same type, the first in the object's list is taken.
Component* Settings::ResolveComponent(const nlohmann::json& ref, At at) const {
    SceneObject* o = ResolveObject(ref, at);
    if (!ref.contains("component") || !ref["component"].is_string())
        throw AssetError(file() + ": " + PathOf(at) + "/component: expected a component type name");
    const std::string& type = ref["component"].get_ref<const std::string&>();
    for (auto& c : o->components())
        if (c->TypeName() == type) return c.get();
    throw AssetError(file() + ": " + PathOf(at) + ": no component \"" + type + "\" on \"" +
                     o->name() + "\"");
}

SceneObject* Settings::Object(std::string_view key) const {
    auto* v = Get(key);
    if (!v) return nullptr;
    return ResolveObject(*v, {key});
}

std::vector<SceneObject*> Settings::Objects(std::string_view key) const {
    std::vector<SceneObject*> out;
    // Order and duplicates are kept, and one reference that fails throws for the whole list, so a
    // caller never gets a partial result.
    for (const auto& [i, item] : ItemsOf(key)) out.push_back(ResolveObject(*item, {key, i}));
    return out;
}

Component* Settings::ComponentRef(std::string_view key) const {
    auto* v = Get(key);
    if (!v) return nullptr;
    return ResolveComponent(*v, {key});
}

const Template* Settings::ResolveTemplate(const nlohmann::json& v, At at) const {
    if (!v.is_object() || !v.contains("template") || !v["template"].is_string())
        throw AssetError(file() + ": " + PathOf(at) +
                         ": expected {\"template\": \"resource path\"}");
    const std::string& rp = v["template"].get_ref<const std::string&>();
    // Checked before Load, which would throw for such a path too, so that the message carries the
    // place in this settings file.
    if (auto problem = AssetPathProblem(rp); !problem.empty())
        throw AssetError(file() + ": " + PathOf(at) + "/template: " + problem);
    // Resources keeps ownership, and templates survive UnloadUnusedAssets, so the pointer may be
    // stored.
    const Template* t = Engine::Current().resources().Load(rp);
    if (!t) throw AssetError(file() + ": " + PathOf(at) + ": no template \"" + rp + "\"");
    return t;
}

const Template* Settings::TemplateRef(std::string_view key) const {
    auto* v = Get(key);
    if (!v) return nullptr;
    return ResolveTemplate(*v, {key});
}

std::vector<const Template*> Settings::TemplateRefs(std::string_view key) const {
    std::vector<const Template*> out;
    for (const auto& [i, item] : ItemsOf(key)) out.push_back(ResolveTemplate(*item, {key, i}));
    return out;
}

namespace {

// Whether the root object a template builds carries a component of `type`: the root takes its
// components from the innermost template it names.
bool RootCarries(const Template& t, std::string_view type) {
    const nlohmann::json* j = &t.json();
    // Follows the chain inward: if A names B and B names C, only C's components count, and any
    // listed beside a "template" member are ignored. The depth limit also ends a chain that loops
    // back on itself.
    for (int depth = 0; j->is_object() && j->contains("template"); ++depth) {
        const auto& name = (*j)["template"];
        if (depth == kMaxTemplateDepth || !name.is_string()) return false;
        const std::string path = name.get<std::string>();
        if (!AssetPathProblem(path).empty()) return false;
        // A missing file answers false here, but one that is not JSON makes Load throw.
        const Template* nested = Engine::Current().resources().Load(path);
        if (!nested) return false;
        j = &nested->json();
    }
    if (!j->is_object() || !j->contains("components") || !(*j)["components"].is_array())
        return false;
    // A "type" that is not a string simply compares unequal.
    for (const auto& c : (*j)["components"])
        if (c.is_object() && c.contains("type") && c["type"] == type) return true;
    return false;
}

}  // namespace

// Checks the kind from the JSON alone, without building an object, so a wrong template is reported
// when the settings are read rather than when it is instantiated.
const Template* Settings::RequiredTemplateWith(std::string_view key,
                                               std::string_view rootType) const {
    const Template* t = TemplateRef(key);
    if (!t) Fail(key, "missing: a template whose root carries a " + std::string(rootType));
    if (!RootCarries(*t, rootType))
        Fail(key, "template \"" + t->resourcePath() + "\" has no " + std::string(rootType) +
                      " on its root");
    return t;
}

}  // namespace engine
