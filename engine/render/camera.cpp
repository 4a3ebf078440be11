/*
 * Checks and stores a camera's projection settings and converts points between screen pixels,
 * viewport units and world space. The conversions chain through viewport coordinates: pixels are
 * scaled by the camera's pixel rectangle, and viewport points are scaled by the view's half
 * extents at their depth, then rotated and moved by the transform. Nothing is cached, so a changed
 * screen, transform or field shows in the next call. Awake and OnDestroy pair the camera's entry
 * in the CameraSystem, which also answers the static lookups.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/math/trig.h"
#include "engine/render/camera_system.h"
#include "engine/render/screen.h"

namespace engine {

INKFRONT_REGISTER_COMPONENT(Camera);

namespace {
// Keeps the perspective division finite for points on the camera's plane.
constexpr float kMinDepth = 1e-6f;

// Runs a setter and turns its GameError into an AssetError naming the setting.
template <class F>
void Apply(Settings& settings, std::string_view key, F&& set) {
    try {
        set();
    } catch (const GameError& e) {
        settings.Fail(key, e.what());
    }
}
}  // namespace

Camera* Camera::main() {
    return Engine::Current().GetSystem<CameraSystem>().main();
}

std::vector<Camera*> Camera::allCameras() {
    return Engine::Current().GetSystem<CameraSystem>().activeCameras();
}

void Camera::Configure(Settings& settings) {
    orthographic(settings.Bool("orthographic", _orthographic));
    Apply(settings, "orthographicSize", [&] {
        orthographicSize(settings.Float("orthographicSize", _orthographicSize, {0.01f, 1e4f}));
    });
    Apply(settings, "fieldOfView", [&] {
        fieldOfView(settings.Float("fieldOfView", _fieldOfView, {1.0f, 179.0f}));
    });
    float nearPlane = settings.Float("nearClipPlane", _near);
    float farPlane = settings.Float("farClipPlane", _far);
    // Both planes are checked together and stored directly, because each setter compares with the
    // other plane's present value. Going from 0.3..1000 to 2000..5000, nearClipPlane(2000) would
    // throw while far is still 1000. The negated test also rejects NaN.
    if (!(nearPlane > 0 && nearPlane < farPlane))
        settings.Fail("nearClipPlane", "expected 0 < nearClipPlane < farClipPlane");
    _near = nearPlane;
    _far = farPlane;
    if (settings.Has("rect")) {
        std::vector<float> r = settings.Floats("rect", kUnitInterval);
        if (r.size() != 4) settings.Fail("rect", "expected [x, y, width, height]");
        Apply(settings, "rect", [&] { rect({r[0], r[1], r[2], r[3]}); });
    }
    depth(settings.Float("depth", _depth));
    backgroundColor(settings.ColorValue("backgroundColor", _backgroundColor));
}

void Camera::orthographicSize(float value) {
    if (!(value > 0))
        throw GameError("camera orthographicSize must be > 0, got " + std::to_string(value));
    _orthographicSize = value;
}

void Camera::fieldOfView(float value) {
    // At 180 degrees the half angle would be 90, where the tangent has no finite value; at 0 the
    // view would have no height to divide by.
    if (!(value > 0 && value < 180))
        throw GameError("camera fieldOfView must lie in (0, 180), got " + std::to_string(value));
    _fieldOfView = value;
}

void Camera::nearClipPlane(float value) {
    if (!(value > 0 && value < _far))
        throw GameError("camera nearClipPlane must lie in (0, farClipPlane), got " +
                        std::to_string(value));
    _near = value;
}

void Camera::farClipPlane(float value) {
    // When both planes move beyond the present far plane, set far first, then near.
    if (!(value > _near))
        throw GameError("camera farClipPlane must exceed nearClipPlane, got " +
                        std::to_string(value));
    _far = value;
}

void Camera::rect(ViewportRect value) {
    if (!(value.width > 0 && value.height > 0))
        throw GameError("camera rect needs a width and height > 0");
    _rect = value;
}

void Camera::Awake() {
    engine().GetSystem<CameraSystem>().Register(this);
    _registered = true;
}

void Camera::OnDestroy() {
    // An object that never woke was not registered, so there is nothing to take out.
    if (!_registered) return;
    if (auto* system = engine().FindSystem<CameraSystem>()) system->Unregister(this);
    _registered = false;
}

// On an 800x600 screen, a rect of {0.5, 0, 0.5, 1} gives {400, 0, 400, 600}, and so an aspect of
// about 0.67.
PixelRect Camera::pixelRect() const {
    const auto& screen = engine().GetSystem<ScreenSystem>();
    const float w = static_cast<float>(screen.width());
    const float h = static_cast<float>(screen.height());
    return {_rect.x * w, _rect.y * h, _rect.width * w, _rect.height * h};
}

float Camera::aspect() const {
    PixelRect p = pixelRect();
    return p.width / p.height;
}

float Camera::HalfHeightAt(float distance) const {
    // Perspective height grows in proportion to distance and is negative behind the camera;
    // orthographic height ignores distance.
    return _orthographic ? _orthographicSize : distance * Tan(_fieldOfView * 0.5f * kDeg2Rad);
}

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const {
    PixelRect p = pixelRect();
    return {(screen.x - p.x) / p.width, (screen.y - p.y) / p.height, screen.z};
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const {
    PixelRect p = pixelRect();
    return {p.x + viewport.x * p.width, p.y + viewport.y * p.height, viewport.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    const float halfHeight = HalfHeightAt(viewport.z);
    const float halfWidth = halfHeight * aspect();
    // Maps 0..1 to -1..1 around the view's centre: with orthographic size 5, viewport y 0.75 lies
    // 0.5 * 5 = 2.5 units above it.
    const Vector3 local{(viewport.x * 2 - 1) * halfWidth, (viewport.y * 2 - 1) * halfHeight,
                        viewport.z};
    return transform()->position() + transform()->rotation() * local;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 local = transform()->rotation().inverse() * (world - transform()->position());
    float halfHeight = HalfHeightAt(local.z);
    // Keeps the sign, so points just behind the plane stay mirrored like those farther back.
    if (std::fabs(halfHeight) < kMinDepth) halfHeight = std::copysign(kMinDepth, halfHeight);
    const float halfWidth = halfHeight * aspect();
    return {local.x / halfWidth * 0.5f + 0.5f, local.y / halfHeight * 0.5f + 0.5f, local.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Ray Camera::ViewportPointToRay(Vector3 viewport) const {
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, _near});
    if (_orthographic) return Ray(origin, transform()->forward());
    // The near plane is always above 0, so this difference is never zero for a perspective camera.
    return Ray(origin, origin - transform()->position());
}

Ray Camera::ScreenPointToRay(Vector3 screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

}  // namespace engine
