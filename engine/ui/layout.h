/// How UI rectangles are placed on screen: each element has a frame (canvas units with its
/// pivot at the origin) and the map from that frame to screen pixels. Used by the UI module's
/// components and the event system.
#pragma once

#include "engine/core/object.h"
#include "engine/ui/rect.h"

namespace engine {

/// An element's rectangle in its own frame and the scale-and-offset map to screen pixels.
struct UiFrame {
    /// Screen pixels per frame unit, per axis.
    Vector2 scale{1, 1};
    /// The frame origin (the pivot) in screen pixels.
    Vector2 offset{0, 0};
    /// The element's rectangle in its own frame.
    Rect local;

    /// `p` of this frame in screen pixels.
    Vector2 ToScreen(Vector2 p) const {
        return {offset.x + scale.x * p.x, offset.y + scale.y * p.y};
    }
    /// The local rectangle in screen pixels.
    Rect Screen() const { return Rect::FromCorners(ToScreen(local.min()), ToScreen(local.max())); }
};

/// The frame of the whole screen (scale 1), for elements under no canvas.
UiFrame ScreenFrame(Engine& engine);
/// The frame of `child` given its parent's frame.
UiFrame ChildFrame(const UiFrame& parent, const SceneObject* child);
/// The frame of `object`, walking its parents.
UiFrame FrameOf(const SceneObject* object);

}  // namespace engine
