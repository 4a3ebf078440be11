/// The Camera component: a perspective or orthographic view along its transform's forward, and
/// the conversions between screen pixels, viewport coordinates and world points.
///
/// Conventions: camera space has x along the transform's right, y along its up and z along its
/// forward (the view direction; +z into the ground in the battle). Screen pixels have their
/// origin at the bottom left of the Screen; viewport coordinates run 0..1 over the camera's
/// viewport rectangle. In every point conversion z is the distance in front of the camera along
/// its forward. The transform's scale is ignored. The client builds its projection from these
/// fields (and must flip z for a right-handed graphics API).
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/math/ray.h"

namespace engine {

/// Part of the screen a camera draws to, in viewport units (0..1 of the screen).
struct ViewportRect {
    /// Bottom-left corner and size.
    float x = 0, y = 0, width = 1, height = 1;
    /// Member-wise equality.
    constexpr bool operator==(const ViewportRect&) const = default;
};

/// The same rectangle in screen pixels.
struct PixelRect {
    /// Bottom-left corner and size, in pixels.
    float x = 0, y = 0, width = 0, height = 0;
};

/// A view of the scene from its object's transform.
class Camera : public Component {
    INKFRONT_COMPONENT(Camera)

    /// The first active, enabled camera tagged "MainCamera" (hierarchy order); null when none.
    /// Uses the current engine.
    static Camera* main();
    /// Every active, enabled camera of the current engine, by ascending depth (draw order).
    static std::vector<Camera*> allCameras();

    /// Settings: "orthographic", "orthographicSize", "fieldOfView", "nearClipPlane",
    /// "farClipPlane", "rect" ([x, y, width, height]), "depth", "backgroundColor".
    void Configure(Settings& settings) override;

    /// Orthographic (true) or perspective (false, the default) projection.
    bool orthographic() const { return _orthographic; }
    void orthographic(bool value) { _orthographic = value; }
    /// Half the view's height in world units (orthographic). Throws GameError unless > 0.
    float orthographicSize() const { return _orthographicSize; }
    void orthographicSize(float value);
    /// Vertical field of view in degrees (perspective). Throws GameError unless in (0, 180).
    float fieldOfView() const { return _fieldOfView; }
    void fieldOfView(float value);
    /// Distances of the clip planes along forward. Throws GameError unless 0 < near < far.
    float nearClipPlane() const { return _near; }
    void nearClipPlane(float value);
    /// See nearClipPlane.
    float farClipPlane() const { return _far; }
    void farClipPlane(float value);
    /// The viewport rectangle. Throws GameError unless width and height are > 0.
    ViewportRect rect() const { return _rect; }
    void rect(ViewportRect value);
    /// Cameras draw in ascending depth.
    float depth() const { return _depth; }
    void depth(float value) { _depth = value; }
    /// Colour the client clears the viewport with.
    Color backgroundColor() const { return _backgroundColor; }
    void backgroundColor(Color value) { _backgroundColor = value; }

    /// The viewport rectangle in pixels of the current Screen.
    PixelRect pixelRect() const;
    /// Width over height of the pixel rectangle.
    float aspect() const;

    /// Pixels -> viewport (z passes through).
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    /// Viewport -> pixels (z passes through).
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    /// Viewport point at distance z in front of the camera -> world.
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    /// World -> viewport; z is the distance in front of the camera. For a perspective camera,
    /// points behind it (z < 0) come out mirrored and points on its plane far outside 0..1.
    Vector3 WorldToViewportPoint(Vector3 world) const;
    /// Screen pixel at distance z in front of the camera -> world.
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    /// World -> screen pixels; z is the distance in front of the camera.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    /// The ray through a viewport point, starting on the near plane: along forward for an
    /// orthographic camera, away from the camera's position for a perspective one.
    Ray ViewportPointToRay(Vector3 viewport) const;
    /// The ray through a screen pixel (z ignored), as ViewportPointToRay.
    Ray ScreenPointToRay(Vector3 screen) const;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    /// Half the view's height at `distance` in front of the camera.
    float HalfHeightAt(float distance) const;

    bool _orthographic = false;
    float _orthographicSize = 5;
    float _fieldOfView = 60;
    float _near = 0.3f;
    float _far = 1000;
    ViewportRect _rect{};
    float _depth = 0;
    Color _backgroundColor = Color::black();
    bool _registered = false;
};

}  // namespace engine
