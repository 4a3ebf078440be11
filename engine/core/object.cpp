/*
 * Keeps the scene graph consistent: world poses, parent links, activity and attached components.
 * Local values are what is stored; writing one marks the subtree dirty, and the next world read
 * recomputes the pose from the nearest clean ancestor down. Activity is instead pushed down the
 * child links at once, and callers compare the flag before and after a change to decide whether
 * the engine must activate or deactivate the tree. Those engine calls come last, so callbacks meet
 * finished links and flags.
 */
#include "engine/core/object.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"

namespace engine {

// --- Transform ------------------------------------------------------------------------------

void Transform::Invalidate() {
    if (_dirty) return;  // its descendants are dirty already
    _dirty = true;
    for (Transform* c : _children) c->Invalidate();
}

// Refreshing the parent first climbs to the nearest clean ancestor, so the formulas read current
// values. With a parent at x = 10, scale 2 and no rotation, a local x of 3 gives 10 + 2 * 3 = 16.
void Transform::Recompute() const {
    if (_parent) {
        _parent->Refresh();
        _worldPosition =
            _parent->_worldPosition +
            _parent->_worldRotation * Vector3::Scale(_parent->_worldScale, _localPosition);
        _worldRotation = _parent->_worldRotation * _localRotation;
        _worldScale = Vector3::Scale(_parent->_worldScale, _localScale);
    } else {
        _worldPosition = _localPosition;
        _worldRotation = _localRotation;
        _worldScale = _localScale;
    }
    // The parent is clean by now, so no clean transform ends up below a dirty one, which the early
    // return in Invalidate relies on. Children stay dirty until they are read.
    _dirty = false;
}

void Transform::position(Vector3 world) {
    _localPosition = _parent ? _parent->InverseTransformPoint(world) : world;
    Invalidate();
}

void Transform::rotation(Quaternion world) {
    // Solves world = parent * local for the local part. Normalizing keeps rounding errors from
    // building up over repeated writes.
    _localRotation = _parent ? (_parent->rotation().inverse() * world).normalized() : world;
    Invalidate();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
    Refresh();
    return _worldPosition + _worldRotation * Vector3::Scale(_worldScale, local);
}

// Undoes TransformPoint in reverse order: offset, rotation, then scale. For a transform at x = 10
// with scale 2, world x 16 gives (16 - 10) / 2 = 3. An axis scaled to almost nothing yields 0
// instead of a division by zero.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    Vector3 d = rotation().inverse() * (world - position());
    Vector3 s = lossyScale();
    auto safe = [](float v, float sc) { return std::fabs(sc) < 1e-12f ? 0.0f : v / sc; };
    return {safe(d.x, s.x), safe(d.y, s.y), safe(d.z, s.z)};
}

void Transform::LookAt(Vector3 worldPoint, Vector3 worldUp) {
    Vector3 f = worldPoint - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation is left alone.
    if (f.sqrMagnitude() < 1e-12f) return;
    rotation(Quaternion::LookRotation(f, worldUp));
}

int Transform::GetSiblingIndex() const {
    const auto& list = _parent ? _parent->_children : std::vector<Transform*>{};
    if (!_parent) {
        const auto& roots = _object->engine().rootObjects();
        for (size_t i = 0; i < roots.size(); ++i)
            if (roots[i] == _object) return static_cast<int>(i);
        // A root that the engine's list does not hold reports 0, the same as the first root.
        return 0;
    }
    auto it = std::find(list.begin(), list.end(), this);
    return static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent) return;
    auto& list = _parent->_children;
    list.erase(std::find(list.begin(), list.end(), this));
    // The range is taken after the erase, so the index counts the siblings without this one. In
    // [A, B, C], moving A to 2 gives [B, C, A]; -1 becomes 0 and 99 becomes the end.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
}

// Takes one name per round: "Model/Hand" looks for Model, then for Hand below it. The first live
// child with the name wins, without trying a later namesake if the rest of the path fails. An
// empty path returns this transform.
Transform* Transform::Find(std::string_view path) const {
    const Transform* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (auto* c : cur->_children)
            if (c->_object->name() == part && !c->_object->destroyed()) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(cur);
}

// A transform counts as its own child here, which also makes SetParent refuse to put a transform
// under itself.
bool Transform::IsChildOf(const Transform* other) const {
    for (const Transform* t = this; t; t = t->_parent)
        if (t == other) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == _parent) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    bool wasActive = _object->activeInHierarchy();
    // The world pose has to be read while the old parent is still linked; afterwards a refresh
    // would use the new one.
    Vector3 wp = position();
    Quaternion wr = rotation();
    Vector3 ws = lossyScale();
    if (_parent) {
        auto& list = _parent->_children;
        list.erase(std::find(list.begin(), list.end(), this));
    }
    _parent = parent;
    if (parent) parent->_children.push_back(this);
    InvalidateSubtree();  // the whole subtree has a new parent pose
    _object->RefreshActiveInHierarchy();
    _object->engine().SetRoot(_object, parent == nullptr);
    if (worldPositionStays) {
        position(wp);
        rotation(wr);
        Vector3 ps = parent ? parent->lossyScale() : Vector3::one();
        auto safe = [](float v, float sc) { return std::fabs(sc) < 1e-12f ? v : v / sc; };
        // Divides out the new parent's scale: world 6 under a parent of 2 becomes local 3. On an
        // axis where the parent's scale is nearly zero, the old world value is kept as the local
        // one.
        _localScale = {safe(ws.x, ps.x), safe(ws.y, ps.y), safe(ws.z, ps.z)};
        Invalidate();
    }
    bool nowActive = _object->activeInHierarchy();
    if (wasActive != nowActive) {
        if (nowActive)
            _object->engine().ActivateTree(_object);
        else
            _object->engine().DeactivateTree(_object);
    }
}

// --- Component ------------------------------------------------------------------------------

Transform* Component::transform() const {
    return _object->transform();
}
Engine& Component::engine() const {
    return _object->engine();
}

void Component::enabled(bool value) {
    if (_enabled == value) return;
    _enabled = value;
    // On an inactive object or before Awake only the flag changes; activation looks at it later.
    if (!_object->activeInHierarchy() || !_awoken) return;
    if (value)
        _object->engine().CallEnable(this);
    else
        _object->engine().CallDisable(this);
}

void Component::Configure(Settings& settings) {
    (void)settings;
}

void Component::StartCoroutine(Coroutine coroutine) {
    _object->engine().AddCoroutine(this, std::move(coroutine));
}

void Component::StopAllCoroutines() {
    _object->engine().StopCoroutines(this);
}

// --- SceneObject ----------------------------------------------------------------------------

SceneObject::SceneObject(Engine* engine, std::string name)
    : _engine(engine), _name(std::move(name)), _transform(this) {}

SceneObject::~SceneObject() = default;

void SceneObject::RefreshActiveInHierarchy() {
    // Reads the parent's cached flag, so parents must be settled before their children; the
    // recursion below goes in that order.
    bool parentActive = !_transform._parent || _transform._parent->_object->_activeInHierarchy;
    _activeInHierarchy = _activeSelf && parentActive;
    for (Transform* c : _transform._children) c->_object->RefreshActiveInHierarchy();
}

void SceneObject::SetActive(bool value) {
    if (_activeSelf == value) return;
    bool was = activeInHierarchy();
    _activeSelf = value;
    RefreshActiveInHierarchy();
    bool now = activeInHierarchy();
    // Under an inactive parent the own flag changes but the effective state does not, so no
    // callbacks are due.
    if (was == now) return;
    if (now)
        _engine->ActivateTree(this);
    else
        _engine->DeactivateTree(this);
}

void SceneObject::layer(int value) {
    if (value == _layer) return;
    _layer = value;
    ++_engine->_layerChanges;
}

void SceneObject::RecountCollisionStayHearers() {
    _collisionStayHearers = 0;
    _collisionStayLayers = 0;
    for (size_t i = 0; i < _components.size(); ++i) {
        if (!_components[i]->hearsCollisionStay()) continue;
        // Components from index 63 on share the last bit: index 70 sets bit 63. Without the cap
        // the shift would reach the width of the type, which is undefined.
        _collisionStayHearers |= uint64_t{1} << std::min(i, kLastHearerBit);
        _collisionStayLayers |= _components[i]->collisionStayLayers();
    }
}

Component* SceneObject::AddComponent(std::string_view typeName) {
    auto c = ComponentRegistry::Instance().Create(typeName);
    if (!c) return nullptr;
    Component* raw = c.get();
    AttachComponent(std::move(c), true);
    return raw;
}

void SceneObject::AttachComponent(std::unique_ptr<Component> component, bool runCallbacks) {
    component->_object = this;
    Component* raw = component.get();
    if (raw->hearsCollisionStay()) {
        // The size before the push is the index the new component will get, so the bit must be set
        // before push_back.
        _collisionStayHearers |= uint64_t{1} << std::min(_components.size(), kLastHearerBit);
        _collisionStayLayers |= raw->collisionStayLayers();
    }
    _components.push_back(std::move(component));
    _engine->RegisterComponent(raw);
    if (runCallbacks && activeInHierarchy()) {
        _engine->Awaken(raw);
        // The flag is read after Awaken, so a component that switches itself off while waking is
        // not enabled here.
        if (raw->_enabled) _engine->CallEnable(raw);
    }
}

}  // namespace engine
