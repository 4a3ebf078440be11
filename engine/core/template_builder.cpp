// Instantiating templates and building scenes: JSON objects become scene objects with their
// components, then every component's settings are applied and its references resolved.
#include "engine/core/template_builder.h"

#include <algorithm>

#include "engine/core/errors.h"
#include "engine/core/json_reader.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"

namespace engine {

namespace {

std::string At(const std::string& file, const std::string& path) {
    return file + ": " + (path.empty() ? "/" : path);
}

// The object's own key wins over the named template's.
const nlohmann::json* KeySource(const nlohmann::json& own, const nlohmann::json& body,
                                const char* key) {
    // The choice goes by presence, not by value: an own key written as null still wins and then
    // fails the caller's type check, rather than falling back to the template. Null means neither
    // has the key.
    return own.contains(key) ? &own : (body.contains(key) ? &body : nullptr);
}

}  // namespace

// Writes into the caller's values member by member, so whatever the JSON leaves out keeps what was
// there before. That lets two calls be layered: a template at position (1, 2, 0) and an override
// giving only euler end with the position kept and the rotation replaced.
bool ReadTransform(const nlohmann::json& source, const std::string& file, const std::string& path,
                   Vector3& position, Quaternion& rotation, Vector3& scale) {
    if (!source.contains("transform")) return false;
    const JsonReader t(source["transform"], file, path + "/transform");
    t.ExpectObject();
    // A member written as null is a value the writer meant to give: it is read, and refused.
    const auto given = [&](const char* key) { return t.json().contains(key); };
    if (given("position")) position = t["position"].Vec3(kCoordinate);
    if (given("euler")) rotation = Quaternion::Euler(t["euler"].Vec3(kAngle));
    if (given("scale")) scale = t["scale"].Vec3(kScale);
    return given("position");
}

const Template* TemplateBuilder::NestedTemplate(const nlohmann::json& j, const std::string& file,
                                                const std::string& path) const {
    if (!j.contains("template")) return nullptr;
    if (!j["template"].is_string())
        throw AssetError(file + ": " + path + "/template: expected a resource path");
    const std::string resource = j["template"].get<std::string>();
    if (auto problem = AssetPathProblem(resource); !problem.empty())
        throw AssetError(file + ": " + path + "/template: " + problem);
    // Checked against the enclosing templates only: Build pops an entry once that template's
    // children are done, so two siblings may name the same template. If A has a child naming B and
    // B has a child naming A, the list is {A, B} at that point and A is refused.
    if (std::find(including.begin(), including.end(), resource) != including.end())
        throw AssetError(file + ": " + path + "/template: template \"" + resource +
                         "\" includes itself");
    const Template* nested = engine.resources().Load(resource);
    if (!nested)
        throw AssetError(file + ": " + path + "/template: no template \"" + resource + "\"");
    return nested;
}

void TemplateBuilder::ApplyIdentity(SceneObject* o, const Body& b) const {
    static const std::string kUntagged = "Untagged";
    static const std::string kDefaultLayer = "Default";
    // Returns a reference into the JSON or to one of the static fallbacks; a fallback made as a
    // temporary here would dangle. The error names whichever source supplied the value.
    auto str = [&](const char* key, const std::string& fallback) -> const std::string& {
        const nlohmann::json* src = KeySource(b.own, b.json, key);
        if (!src) return fallback;
        const auto& v = (*src)[key];
        if (!v.is_string())
            throw AssetError((src == &b.own ? b.file : b.bodyFile) + ": " +
                             (src == &b.own ? b.path : b.bodyPath) + "/" + key +
                             ": expected a string");
        return v.get_ref<const std::string&>();
    };
    o->tag(str("tag", kUntagged));
    const std::string& layerName = str("layer", kDefaultLayer);
    int layer = engine.NameToLayer(layerName);
    if (layer < 0) {
        bool fromOverride = b.own.contains("layer");
        throw AssetError((fromOverride ? b.file : b.bodyFile) + ": " +
                         (fromOverride ? b.path : b.bodyPath) + "/layer: unknown layer \"" +
                         layerName + "\"");
    }
    o->layer(layer);
    if (const nlohmann::json* src = KeySource(b.own, b.json, "active")) {
        if (!(*src)["active"].is_boolean())
            throw AssetError(b.bodyFile + ": " + b.bodyPath + "/active: expected true or false");
        // Sets only the object's own flag; RefreshActiveInHierarchy is called on the root once its
        // tree is built.
        o->_activeSelf = (*src)["active"].get<bool>();
    }
}

void TemplateBuilder::ApplyTransforms(SceneObject* o, const Body& b) const {
    // The template's own transform first, then the overrides of the object that names it.
    auto apply = [&](const nlohmann::json& src, const std::string& f, const std::string& at) {
        ReadTransform(src, f, at, o->_transform._localPosition, o->_transform._localRotation,
                      o->_transform._localScale);
    };
    apply(b.json, b.bodyFile, b.bodyPath);
    if (b.nested) apply(b.own, b.file, b.path);
}

// Components come from the body alone, so a "components" array beside a "template" key is not
// read. They are attached in array order, but Configure is left to the caller, which runs it after
// the whole build.
void TemplateBuilder::AddComponents(SceneObject* o, const Body& b, SceneObject* resolveRoot) {
    if (!b.json.contains("components")) return;
    const auto& comps = b.json["components"];
    if (!comps.is_array())
        throw AssetError(b.bodyFile + ": " + b.bodyPath + "/components: expected an array");
    for (size_t i = 0; i < comps.size(); ++i) {
        std::string cp = b.bodyPath + "/components/" + std::to_string(i);
        const auto& cj = comps[i];
        if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
            throw AssetError(b.bodyFile + ": " + cp + "/type: expected a component type name");
        const std::string& type = cj["type"].get_ref<const std::string&>();
        auto c = ComponentRegistry::Instance().Create(type);
        if (!c)
            throw AssetError(b.bodyFile + ": " + cp + "/type: unknown component type \"" + type +
                             "\"");
        if (cj.contains("enabled")) {
            if (!cj["enabled"].is_boolean())
                throw AssetError(b.bodyFile + ": " + cp + "/enabled: expected true or false");
            c->_enabled = cj["enabled"].get<bool>();
        }
        Component* raw = c.get();
        o->AttachComponent(std::move(c), false);
        // Stays null when the JSON has no settings; the component is queued all the same, and the
        // caller gives it an empty object.
        const nlohmann::json* settings = nullptr;
        if (cj.contains("settings")) {
            if (!cj["settings"].is_object())
                throw AssetError(b.bodyFile + ": " + cp + "/settings: expected an object");
            settings = &cj["settings"];
        }
        cp += "/settings";
        // The settings pointer reaches into the scene or template JSON, which must therefore stay
        // loaded until Configure has run. Parents queue before their children, as Build calls this
        // ahead of BuildChildren.
        configure.push_back({raw, settings, b.bodyFile, std::move(cp), resolveRoot});
    }
}

void TemplateBuilder::BuildChildren(SceneObject* o, const Body& b, SceneObject* resolveRoot,
                                    int depth) {
    if (!b.json.contains("children")) return;
    const auto& kids = b.json["children"];
    if (!kids.is_array())
        throw AssetError(b.bodyFile + ": " + b.bodyPath + "/children: expected an array");
    // Children continue the path of the body, not of the object that names it: for a nested
    // template the first child is "/children/0" in the template's own file.
    for (size_t i = 0; i < kids.size(); ++i)
        Build(kids[i], b.bodyFile, b.bodyPath + "/children/" + std::to_string(i), &o->_transform,
              resolveRoot, depth + 1);
}

// Makes one object and, through BuildChildren, everything below it. The template is found and
// checked before NewObject, so those failures leave no object of this level behind. Configure is
// not called here, because a reference may name an object not yet made.
SceneObject* TemplateBuilder::Build(const nlohmann::json& j, const std::string& file,
                                    const std::string& path, Transform* parent,
                                    SceneObject* resolveRoot, int depth) {
    // Instantiate starts at 0 and a scene object at 1, and each child level adds one; a template
    // shares the level of the object that names it. Depth 32 is still built and 33 is refused.
    if (depth > kMaxTemplateDepth)
        throw AssetError(At(file, path) + ": templates nest too deep (more than " +
                         std::to_string(kMaxTemplateDepth) + " levels)");
    if (!j.is_object()) throw AssetError(file + ": " + path + ": expected an object");
    const Template* nested = NestedTemplate(j, file, path);
    static const std::string kTemplateRoot;  // a named template's paths start at its root
    const Body b{j,
                 file,
                 path,
                 nested,
                 nested ? nested->json() : j,
                 nested ? nested->file() : file,
                 nested ? kTemplateRoot : path};
    if (!b.json.is_object()) throw AssetError(At(b.bodyFile, b.bodyPath) + ": expected an object");

    std::string name = nested ? nested->name() : "Object";
    if (const nlohmann::json* src = KeySource(j, b.json, "name")) {
        if (!(*src)["name"].is_string())
            throw AssetError((src == &j ? file : b.bodyFile) + ": " +
                             (src == &j ? path : b.bodyPath) + "/name: expected a string");
        name = (*src)["name"].get<std::string>();
    }
    SceneObject* o = engine.NewObject(std::move(name));
    // Recorded before the steps below that can throw, so that the caller's DiscardBuilt finds it.
    built.push_back(o);
    if (parent) {
        o->_transform._parent = parent;
        parent->_children.push_back(&o->_transform);
    }
    // Paths resolve from the template's root; scene objects (resolveRoot null) use scene paths.
    SceneObject* myRoot = (nested || depth == 0) ? o : resolveRoot;
    ApplyIdentity(o, b);
    ApplyTransforms(o, b);
    AddComponents(o, b, myRoot);
    // Held only while the children are built, since it is their objects that can name further
    // templates. A throw in between skips the pop, but the builder is dropped with the failed
    // build.
    if (nested) including.push_back(nested->resourcePath());
    BuildChildren(o, b, myRoot, depth);
    if (nested) including.pop_back();
    return o;
}

// --- Engine: instantiation and scene building ----------------------------------------------

void Engine::DiscardBuilt(const std::vector<SceneObject*>& built) {
    // Nothing of a failed build stays: no callback has run on these objects yet.
    for (auto* o : built)
        for (auto& c : o->_components) c->_destroyed = true;
    // Has to come after the marking and before the objects go, as the marks sit on components the
    // objects hold.
    CompactComponentLists();
    for (auto* o : built) {
        o->_transform._children.clear();
        o->_transform._parent = nullptr;
    }
    for (auto* o : built) {
        size_t slot = o->_slot;
        // Fills the gap with the last object: removing slot 3 of 10 moves the object of slot 9 to
        // 3 and updates its _slot, then drops the end. The order of _objects is not kept.
        if (slot != _objects.size() - 1) {
            std::swap(_objects[slot], _objects.back());
            _objects[slot]->_slot = slot;
        }
        _objects.pop_back();
    }
}

// Works in phases: build the tree, configure its components, join it to the parent or the roots,
// then run the callbacks. The parent is touched only after the try block, so a failed build leaves
// its child list as it was.
SceneObject* Engine::Instantiate(const Template& tmpl, Transform* parent,
                                 bool resetLocalTransform) {
    // The list starts with this template, so a descendant that names it is refused as including
    // itself.
    TemplateBuilder builder{*this, {}, {}, {tmpl.resourcePath()}};
    SceneObject* root = nullptr;
    static const nlohmann::json kEmpty = nlohmann::json::object();
    try {
        root = builder.Build(tmpl.json(), tmpl.file(), "", nullptr, nullptr, 0);
        root->RefreshActiveInHierarchy();
        for (auto& pc : builder.configure) {
            Settings s(pc.settings ? *pc.settings : kEmpty, std::move(pc.file), std::move(pc.path),
                       pc.resolveRoot, nullptr);
            pc.component->Configure(s);
        }
    } catch (...) {
        DiscardBuilt(builder.built);
        throw;
    }
    if (parent) {
        root->_transform._parent = parent;
        parent->_children.push_back(&root->_transform);
    } else {
        _roots.push_back(root);
    }
    if (resetLocalTransform) {
        root->_transform._localPosition = Vector3::zero();
        root->_transform._localRotation = Quaternion::identity();
        root->_transform._localScale = Vector3::one();
    }
    // Settings may have read world poses before the root had its parent.
    root->_transform.InvalidateSubtree();
    // Refreshed again because the new parent may be inactive; the first call ran while the root
    // stood alone.
    root->RefreshActiveInHierarchy();
    RunAwakeAndEnable(root);
    return root;
}

// All or nothing: the roots gather in a local list and reach _roots after every object is built
// and configured.
void Engine::BuildScene(const nlohmann::json& scene, const std::string& file) {
    if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
        throw AssetError(file + ": /objects: expected an array of objects");
    TemplateBuilder builder{*this, {}, {}, {}};
    std::vector<SceneObject*> roots;
    static const nlohmann::json kEmpty = nlohmann::json::object();
    try {
        const auto& objs = scene["objects"];
        for (size_t i = 0; i < objs.size(); ++i) {
            // Scene paths start at a root's name: objects resolve through sceneRoots.
            SceneObject* r =
                builder.Build(objs[i], file, "/objects/" + std::to_string(i), nullptr, nullptr, 1);
            r->RefreshActiveInHierarchy();
            roots.push_back(r);
        }
        for (auto& pc : builder.configure) {
            // References get one starting point or the other: components inside a named template
            // resolve from that template's root, the rest from the scene's roots, which is why
            // that list must be complete by now.
            Settings s(pc.settings ? *pc.settings : kEmpty, std::move(pc.file), std::move(pc.path),
                       pc.resolveRoot, pc.resolveRoot ? nullptr : &roots);
            pc.component->Configure(s);
        }
    } catch (...) {
        DiscardBuilt(builder.built);
        throw;
    }
    // Two loops, so that the first callback already finds every root of this scene in _roots.
    for (auto* r : roots) _roots.push_back(r);
    for (auto* r : roots) RunAwakeAndEnable(r);
}

}  // namespace engine
