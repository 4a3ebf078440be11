/*
 * Finds buttons by walking the live scene and matching component type names, then presses them by
 * object name. The finders keep nothing between calls, so their pointers reflect the scene at that
 * moment and should be looked up again rather than stored.
 */
#include "client/ui/ui_commands.h"

#include <algorithm>
#include <string_view>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace inkfront::client {

namespace {

bool HasComponentNamed(const engine::SceneObject* object, std::string_view typeName) {
    for (auto& c : object->components())
        if (c->TypeName() == typeName) return true;
    return false;
}

bool HasComponentEndingWith(const engine::SceneObject* object, std::string_view suffix) {
    for (auto& c : object->components()) {
        std::string_view name = c->TypeName();
        // The name must be longer than the suffix, so a component called just `GenerateStatus`
        // does not match.
        if (name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix)
            return true;
    }
    return false;
}

// Visits parents before children and skips the whole subtree of an inactive or destroyed object.
// That is why checking `activeSelf` is enough: each child is reached through active parents.
template <class F>
void Walk(engine::SceneObject* object, F&& visit) {
    if (!object->activeSelf() || object->destroyed()) return;
    visit(object);
    for (auto* child : object->transform()->children()) Walk(child->gameObject(), visit);
}

}  // namespace

engine::SceneObject* FindPlayButton(engine::Engine& engine) {
    engine::SceneObject* found = nullptr;
    for (auto* root : engine.rootObjects()) {
        Walk(root, [&](engine::SceneObject* o) {
            // Walk cannot be stopped early, so once a button is found the remaining visits return
            // at once.
            if (found || !HasComponentNamed(o, "BeginUIRoot")) return;
            // Ready once the screen listens to its button (set-up binds it in the first frame).
            if (auto* button = o->GetComponentInChildren<engine::Button>())
                if (button->IsInteractable() && button->onClick().listenerCount() > 0)
                    found = button->gameObject();
        });
        if (found) break;
    }
    return found;
}

std::vector<engine::SceneObject*> FindGenerateButtons(engine::Engine& engine) {
    std::vector<engine::SceneObject*> out;
    for (auto* root : engine.rootObjects())
        Walk(root, [&](engine::SceneObject* o) {
            if (o->GetComponent<engine::Button>() && HasComponentEndingWith(o, "GenerateStatus"))
                out.push_back(o);
        });
    // Sorts by the centre's x, so index 0 is the leftmost button whatever the hierarchy order.
    // Buttons with equal x keep that order.
    std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) {
        return engine::ScreenRectOf(a).center().x < engine::ScreenRectOf(b).center().x;
    });
    return out;
}

// `button` must not be null, which FindPlayButton can return. Just its name is passed on, so the
// event system looks the object up again; an exception from it becomes the warning and false.
bool Click(engine::Engine& engine, engine::SceneObject* button) {
    try {
        engine::EventSystem::ClickByName(engine, button->name());
        return true;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("cannot press ") + button->name() + ": " + e.what());
        return false;
    }
}

}  // namespace inkfront::client
