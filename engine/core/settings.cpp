#include "engine/core/settings.h"

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/resources.h"

namespace engine {

Settings::Settings(const nlohmann::json& json, std::string file, std::string jsonPath,
                   SceneObject* resolveRoot, const std::vector<SceneObject*>* sceneRoots)
    : _json(json), _file(std::move(file)), _jsonPath(std::move(jsonPath)), _root(resolveRoot),
      _sceneRoots(sceneRoots) {}

std::string Settings::Path(std::string_view key) const { return _jsonPath + "/" + std::string(key); }

void Settings::Fail(std::string_view key, std::string_view message) const {
    throw AssetError(_file + ": " + Path(key) + ": " + std::string(message));
}

const nlohmann::json* Settings::Get(std::string_view key) const {
    if (!_json.is_object()) return nullptr;
    auto it = _json.find(key);
    if (it == _json.end() || it->is_null()) return nullptr;
    return &*it;
}

bool Settings::Has(std::string_view key) const { return Get(key) != nullptr; }

float Settings::Float(std::string_view key, float fallback) const {
    auto* v = Get(key);
    if (!v) return fallback;
    if (!v->is_number()) Fail(key, "expected a number");
    return v->get<float>();
}

int Settings::Int(std::string_view key, int fallback) const {
    auto* v = Get(key);
    if (!v) return fallback;
    if (!v->is_number_integer()) Fail(key, "expected a whole number");
    return v->get<int>();
}

bool Settings::Bool(std::string_view key, bool fallback) const {
    auto* v = Get(key);
    if (!v) return fallback;
    if (!v->is_boolean()) Fail(key, "expected true or false");
    return v->get<bool>();
}

std::string Settings::String(std::string_view key, std::string_view fallback) const {
    auto* v = Get(key);
    if (!v) return std::string(fallback);
    if (!v->is_string()) Fail(key, "expected a string");
    return v->get<std::string>();
}

Vector2 Settings::Vec2(std::string_view key, Vector2 fallback) const {
    auto* v = Get(key);
    if (!v) return fallback;
    if (!v->is_array() || v->size() != 2 || !(*v)[0].is_number() || !(*v)[1].is_number())
        Fail(key, "expected [x, y]");
    return {(*v)[0].get<float>(), (*v)[1].get<float>()};
}

Vector3 Settings::Vec3(std::string_view key, Vector3 fallback) const {
    auto* v = Get(key);
    if (!v) return fallback;
    if (!v->is_array() || v->size() != 3 || !(*v)[0].is_number() || !(*v)[1].is_number() ||
        !(*v)[2].is_number())
        Fail(key, "expected [x, y, z]");
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>()};
}

Color Settings::ColorValue(std::string_view key, Color fallback) const {
    auto* v = Get(key);
    if (!v) return fallback;
    if (!v->is_array() || (v->size() != 3 && v->size() != 4)) Fail(key, "expected [r, g, b(, a)]");
    for (auto& c : *v)
        if (!c.is_number()) Fail(key, "expected [r, g, b(, a)]");
    return {(*v)[0].get<float>(), (*v)[1].get<float>(), (*v)[2].get<float>(),
            v->size() == 4 ? (*v)[3].get<float>() : 1.0f};
}

std::vector<float> Settings::Floats(std::string_view key) const {
    std::vector<float> out;
    auto* v = Get(key);
    if (!v) return out;
    if (!v->is_array()) Fail(key, "expected an array of numbers");
    for (auto& x : *v) {
        if (!x.is_number()) Fail(key, "expected an array of numbers");
        out.push_back(x.get<float>());
    }
    return out;
}

std::vector<int> Settings::Ints(std::string_view key) const {
    std::vector<int> out;
    auto* v = Get(key);
    if (!v) return out;
    if (!v->is_array()) Fail(key, "expected an array of whole numbers");
    for (auto& x : *v) {
        if (!x.is_number_integer()) Fail(key, "expected an array of whole numbers");
        out.push_back(x.get<int>());
    }
    return out;
}

std::vector<std::string> Settings::Strings(std::string_view key) const {
    std::vector<std::string> out;
    auto* v = Get(key);
    if (!v) return out;
    if (!v->is_array()) Fail(key, "expected an array of strings");
    for (auto& x : *v) {
        if (!x.is_string()) Fail(key, "expected an array of strings");
        out.push_back(x.get<std::string>());
    }
    return out;
}

std::vector<std::pair<int, const nlohmann::json*>> Settings::ItemsOf(std::string_view key) const {
    std::vector<std::pair<int, const nlohmann::json*>> out;
    auto* v = Get(key);
    if (!v) return out;
    if (!v->is_array()) Fail(key, "expected an array of references");
    for (size_t i = 0; i < v->size(); ++i) out.emplace_back(static_cast<int>(i), &(*v)[i]);
    return out;
}

SceneObject* Settings::ResolveObject(const nlohmann::json& ref, const std::string& path) const {
    auto fail = [&](const std::string& m) -> SceneObject* { throw AssetError(_file + ": " + path + ": " + m); };
    if (!ref.is_object() || !ref.contains("ref") || !ref["ref"].is_string())
        return fail("expected a reference {\"ref\": \"path\"}");
    std::string p = ref["ref"].get<std::string>();
    if (_root) {
        if (p == ".") return _root;
        Transform* t = _root->transform()->Find(p);
        if (!t) return fail("no object at \"" + p + "\"");
        return t->gameObject();
    }
    if (!_sceneRoots) return fail("references need a template or scene");
    size_t slash = p.find('/');
    std::string first = p.substr(0, slash);
    for (SceneObject* r : *_sceneRoots) {
        if (r->name() != first) continue;
        if (slash == std::string::npos) return r;
        if (Transform* t = r->transform()->Find(std::string_view(p).substr(slash + 1)))
            return t->gameObject();
    }
    return fail("no object at \"" + p + "\"");
}

Component* Settings::ResolveComponent(const nlohmann::json& ref, const std::string& path) const {
    SceneObject* o = ResolveObject(ref, path);
    if (!ref.contains("component") || !ref["component"].is_string())
        throw AssetError(_file + ": " + path + "/component: expected a component type name");
    std::string type = ref["component"].get<std::string>();
    for (auto& c : o->components())
        if (c->TypeName() == type) return c.get();
    throw AssetError(_file + ": " + path + ": no component \"" + type + "\" on \"" + o->name() + "\"");
}

SceneObject* Settings::Object(std::string_view key) const {
    auto* v = Get(key);
    if (!v) return nullptr;
    return ResolveObject(*v, Path(key));
}

std::vector<SceneObject*> Settings::Objects(std::string_view key) const {
    std::vector<SceneObject*> out;
    for (const auto& [i, item] : ItemsOf(key))
        out.push_back(ResolveObject(*item, Path(key) + "/" + std::to_string(i)));
    return out;
}

Component* Settings::ComponentRef(std::string_view key) const {
    auto* v = Get(key);
    if (!v) return nullptr;
    return ResolveComponent(*v, Path(key));
}

static const Template* LoadTemplateRef(const nlohmann::json& v, const std::string& file,
                                       const std::string& path) {
    if (!v.is_object() || !v.contains("template") || !v["template"].is_string())
        throw AssetError(file + ": " + path + ": expected {\"template\": \"resource path\"}");
    std::string rp = v["template"].get<std::string>();
    const Template* t = Engine::Current().resources().Load(rp);
    if (!t) throw AssetError(file + ": " + path + ": no template \"" + rp + "\"");
    return t;
}

const Template* Settings::TemplateRef(std::string_view key) const {
    auto* v = Get(key);
    if (!v) return nullptr;
    return LoadTemplateRef(*v, _file, Path(key));
}

std::vector<const Template*> Settings::TemplateRefs(std::string_view key) const {
    std::vector<const Template*> out;
    for (const auto& [i, item] : ItemsOf(key))
        out.push_back(LoadTemplateRef(*item, _file, Path(key) + "/" + std::to_string(i)));
    return out;
}

}  // namespace engine
