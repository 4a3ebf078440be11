/*
 * Holds one mesh on the GPU and draws many copies of it in a single instanced call. The
 * constructor records the per-vertex layout once, Upload refills the buffers behind it, and Draw
 * points the per-instance attributes at the caller's buffer on each call, since buffer and offset
 * vary. Upload works through gPrepared, which is shared by all meshes, so two uploads must not run
 * at the same time. The methods that bind the vertex array unbind it at the end, which keeps later
 * GL calls from altering it.
 */
#include "client/render/gpu_mesh.h"

#include <cstddef>

#include "client/render/flat_faces.h"

namespace inkfront::client {

namespace {
constexpr GLuint kPosition = 0, kColor = 1, kModel = 2, kTint = 6, kPaint = 7, kNormal = 8,
                 kPart = 9, kPose = 10;

// The last upload's vertices as drawn; kept so that meshes made every frame reuse its storage.
MeshData gPrepared;
}  // namespace

GpuMesh::GpuMesh() {
    // Nothing is bound here first, so the construction of _arrays has to leave its vertex array
    // and vertex buffer bound: glVertexAttribPointer stores the buffer bound at that moment.
    glEnableVertexAttribArray(kPosition);
    glVertexAttribPointer(kPosition, 3, GL_FLOAT, GL_FALSE, sizeof(ModelVertex),
                          reinterpret_cast<void*>(offsetof(ModelVertex, position)));
    glEnableVertexAttribArray(kColor);
    glVertexAttribPointer(kColor, 4, GL_FLOAT, GL_FALSE, sizeof(ModelVertex),
                          reinterpret_cast<void*>(offsetof(ModelVertex, color)));
    glEnableVertexAttribArray(kPaint);
    glVertexAttribPointer(kPaint, 1, GL_FLOAT, GL_FALSE, sizeof(ModelVertex),
                          reinterpret_cast<void*>(offsetof(ModelVertex, paint)));
    glEnableVertexAttribArray(kNormal);
    glVertexAttribPointer(kNormal, 3, GL_FLOAT, GL_FALSE, sizeof(ModelVertex),
                          reinterpret_cast<void*>(offsetof(ModelVertex, normal)));
    glEnableVertexAttribArray(kPart);
    glVertexAttribPointer(kPart, 1, GL_FLOAT, GL_FALSE, sizeof(ModelVertex),
                          reinterpret_cast<void*>(offsetof(ModelVertex, part)));
    // A mat4 attribute takes four consecutive locations, one per column, here 2 to 5. Divisor 1
    // makes them advance once per instance instead of once per vertex.
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(kModel + i);
        glVertexAttribDivisor(kModel + i, 1);
    }
    glEnableVertexAttribArray(kTint);
    glVertexAttribDivisor(kTint, 1);
    glEnableVertexAttribArray(kPose);
    glVertexAttribDivisor(kPose, 1);
    glBindVertexArray(0);
}

void GpuMesh::Upload(const MeshData& mesh) {
    PrepareFlatFaces(mesh, gPrepared);
    _arrays.Bind();
    glBufferData(GL_ARRAY_BUFFER, gPrepared.vertices.size() * sizeof(ModelVertex),
                 gPrepared.vertices.data(), GL_DYNAMIC_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, gPrepared.indices.size() * sizeof(std::uint32_t),
                 gPrepared.indices.data(), GL_DYNAMIC_DRAW);
    glBindVertexArray(0);
    // Taken from the prepared copy, as those are the indices Draw reads; the two flags come from
    // the source mesh.
    _indexCount = static_cast<int>(gPrepared.indices.size());
    _closed = mesh.closed;
    _posed = mesh.posed;
}

void GpuMesh::Draw(GLuint instanceBuffer, size_t byteOffset, int count) const {
    if (_indexCount == 0 || count <= 0) return;
    _arrays.Bind();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (GLuint i = 0; i < 4; ++i)
        glVertexAttribPointer(kModel + i, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<void*>(byteOffset + offsetof(InstanceData, model) +
                                                      sizeof(glm::vec4) * i));
    glVertexAttribPointer(kTint, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<void*>(byteOffset + offsetof(InstanceData, tint)));
    glVertexAttribPointer(kPose, 1, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<void*>(byteOffset + offsetof(InstanceData, pose)));
    glDrawElementsInstanced(GL_TRIANGLES, _indexCount, GL_UNSIGNED_INT, nullptr, count);
    glBindVertexArray(0);
}

}  // namespace inkfront::client
