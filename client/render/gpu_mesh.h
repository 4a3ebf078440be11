/// A mesh in GPU buffers, drawn instanced: each instance brings its model matrix and colour.
/// Needs a current GL context for its whole life.
#pragma once

#include <glm/glm.hpp>

#include "client/render/gl.h"
#include "client/render/mesh_data.h"
#include "client/render/vertex_array.h"

namespace inkfront::client {

/// What each drawn copy of a mesh carries (attribute locations 2..5, 6 and 10; the vertex has
/// 0 position, 1 colour, 7 paint weight, 8 face normal, 9 part).
struct InstanceData {
    glm::mat4 model{1};
    /// The instance colour (see ModelVertex); its alpha is the copy's opacity.
    glm::vec4 tint{1, 1, 1, 1};
    /// A posed mesh's copy: where its part matrices start among the frame's (DrawList).
    float pose = 0;
};

/// Vertex and index buffers with their vertex array.
class GpuMesh {
  public:
    GpuMesh();
    GpuMesh(const GpuMesh&) = delete;
    GpuMesh& operator=(const GpuMesh&) = delete;

    /// Replaces the contents, laid out for flat shading (PrepareFlatFaces).
    void Upload(const MeshData& mesh);
    /// Draws `count` instances read from `instanceBuffer` starting at `byteOffset`.
    void Draw(GLuint instanceBuffer, size_t byteOffset, int count) const;
    int indexCount() const { return _indexCount; }
    /// Whether the uploaded mesh was closed (MeshData::closed).
    bool closed() const { return _closed; }
    /// Whether the uploaded mesh was posed (MeshData::posed).
    bool posed() const { return _posed; }

  private:
    VertexArray _arrays;
    int _indexCount = 0;
    bool _closed = false;
    bool _posed = false;
};

}  // namespace inkfront::client
