/*
 * Converts engine vectors, transforms and cameras into glm values for rendering. MakeCameraView
 * builds the view from the camera's world position and rotation, then picks the projection and
 * multiplies the two.
 */
#include "client/render/camera_view.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

namespace inkfront::client {

glm::vec3 ToGlm(engine::Vector3 v) {
    return {v.x, v.y, v.z};
}
glm::vec4 ToGlm(engine::Color c) {
    return {c.r, c.g, c.b, c.a};
}

namespace {

glm::mat4 RotationMatrix(engine::Quaternion q) {
    // The glm constructor takes w first, unlike the x, y, z, w order common elsewhere.
    return glm::mat4_cast(glm::quat(q.w, q.x, q.y, q.z));
}

}  // namespace

glm::mat4 LocalMatrix(const engine::Transform& transform) {
    // Builds translation * rotation * scale, so a point is scaled first and moved last.
    glm::mat4 m = glm::translate(glm::mat4(1), ToGlm(transform.localPosition()));
    m = m * RotationMatrix(transform.localRotation());
    return glm::scale(m, ToGlm(transform.localScale()));
}

glm::mat4 WorldMatrix(const engine::Transform& transform) {
    glm::mat4 m = LocalMatrix(transform);
    // Each ancestor multiplies from the left, so the root's matrix is applied last.
    for (const engine::Transform* p = transform.parent(); p; p = p->parent())
        m = LocalMatrix(*p) * m;
    return m;
}

CameraView MakeCameraView(const engine::Camera& camera) {
    CameraView out;
    const engine::Transform& t = *camera.transform();
    glm::mat4 cameraToWorld =
        glm::translate(glm::mat4(1), ToGlm(t.position())) * RotationMatrix(t.rotation());
    // The glm projections look along -z, while the camera faces +z in its own frame: a point at z
    // = 5 ahead becomes -5. Scale is left out of cameraToWorld, so it cannot distort the view.
    glm::mat4 flipZ = glm::scale(glm::mat4(1), {1, 1, -1});
    out.view = flipZ * glm::inverse(cameraToWorld);
    float aspect = camera.aspect();
    if (camera.orthographic()) {
        // This is half the visible height: size 5 at aspect 0.5 shows 10 units by 5.
        float h = camera.orthographicSize();
        out.projection = glm::ortho(-h * aspect, h * aspect, -h, h, camera.nearClipPlane(),
                                    camera.farClipPlane());
    } else {
        out.projection = glm::perspective(glm::radians(camera.fieldOfView()), aspect,
                                          camera.nearClipPlane(), camera.farClipPlane());
    }
    out.viewProjection = out.projection * out.view;
    out.toCamera = -ToGlm(t.forward());
    out.viewport = camera.pixelRect();
    return out;
}

}  // namespace inkfront::client
