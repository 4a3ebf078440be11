/*
 * Scales a UI tree to the screen and gathers its graphics in draw order. Scale and rectangle are
 * worked out from the current screen size at each call, so a resize needs no update here. Enabling
 * a canvas enters it in the event system's list for raycasts, and disabling it takes it out.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine {

INKFRONT_REGISTER_COMPONENT(Canvas);

void Canvas::Configure(Settings& s) {
    _sortingOrder = s.Int("sortingOrder", _sortingOrder);
    // Checked in a local before it is stored: scaleFactor divides by both sides and takes
    // logarithms, which need them above 0.
    Vector2 ref = s.Vec2("referenceResolution", _referenceResolution);
    if (ref.x <= 0 || ref.y <= 0) s.Fail("referenceResolution", "both sides must be above 0");
    _referenceResolution = ref;
    float match = s.Float("matchWidthOrHeight", _match);
    if (match < 0 || match > 1) s.Fail("matchWidthOrHeight", "expected a value from 0 to 1");
    _match = match;
}

void Canvas::referenceResolution(Vector2 value) {
    if (value.x <= 0 || value.y <= 0)
        throw GameError("a canvas reference resolution needs both sides above 0");
    _referenceResolution = value;
}

void Canvas::matchWidthOrHeight(float value) {
    _match = Mathf::Clamp01(value);
}

// Blends in log2 space, so a doubled width and a halved height cancel out at match 0.5. Reference
// 1080 x 1920, screen 2160 x 1920, match 0.5: logW = 1, logH = 0, so the factor is 2^0.5, about
// 1.41.
float Canvas::scaleFactor() const {
    auto& screen = engine().GetSystem<ScreenSystem>();
    float logW = std::log2(static_cast<float>(screen.width()) / _referenceResolution.x);
    float logH = std::log2(static_cast<float>(screen.height()) / _referenceResolution.y);
    return std::exp2(logW + (logH - logW) * _match);
}

Rect Canvas::rect() const {
    auto& screen = engine().GetSystem<ScreenSystem>();
    float sf = scaleFactor();
    return {0, 0, static_cast<float>(screen.width()) / sf,
            static_cast<float>(screen.height()) / sf};
}

bool Canvas::isRootCanvas() const {
    for (const Transform* p = transform()->parent(); p; p = p->parent())
        if (p->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    // Does not stop at the first canvas found: a higher one replaces it.
    for (const Transform* p = transform()->parent(); p; p = p->parent())
        if (auto* c = p->gameObject()->GetComponent<Canvas>()) root = c;
    return root;
}

void Canvas::CollectGraphics(std::vector<Graphic*>& out) const {
    out.clear();
    struct Walk {
        static void Visit(const SceneObject* o, std::vector<Graphic*>& out) {
            // An inactive object drops its whole subtree, a disabled graphic only itself. Parents
            // are pushed before their children, so children are drawn on top.
            if (!o->activeSelf() || o->destroyed()) return;
            for (const auto& c : o->components())
                if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled())
                    out.push_back(g);
            for (const Transform* child : o->transform()->children())
                Visit(child->gameObject(), out);
        }
    };
    if (gameObject()->activeInHierarchy()) Walk::Visit(gameObject(), out);
}

void Canvas::OnEnable() {
    engine().GetSystem<EventSystem>().AddCanvas(this);
}

void Canvas::OnDisable() {
    // The event system may already be gone while the engine shuts down.
    if (auto* es = engine().FindSystem<EventSystem>()) es->RemoveCanvas(this);
}

}  // namespace engine
