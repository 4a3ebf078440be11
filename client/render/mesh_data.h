/// Triangle meshes on the CPU side, in the one vertex form every model of the client uses.
#pragma once

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace inkfront::client {

/// A vertex: position, colour and paint weight. The weight 0 keeps the vertex's own colour,
/// 1 takes the colour of the instance (the army colour of a soldier, the colour of a Look),
/// values between mix them. The alpha multiplies the instance's alpha.
struct ModelVertex {
    glm::vec3 position;
    glm::vec4 color{1, 1, 1, 1};
    float paint = 0;
    /// The face normal of the triangle this vertex ends, set when the mesh is uploaded
    /// (PrepareFlatFaces); models are built without it.
    glm::vec3 normal{0};
    /// In a posed mesh (MeshData::posed), the moving part the vertex belongs to: which of its
    /// copy's part matrices places it.
    float part = 0;
};

/// Indexed triangles, every face shaded flat.
struct MeshData {
    std::vector<ModelVertex> vertices;
    std::vector<std::uint32_t> indices;
    /// Made of closed surfaces whose every triangle winds counter-clockwise seen from outside
    /// (ShapeBuilder's solids): a face turned away from the viewer is always hidden behind one
    /// turned toward it, so an opaque copy may skip those.
    bool closed = false;
    /// Made of moving parts (ModelVertex::part), each copy drawn with a matrix per part.
    bool posed = false;

    bool empty() const { return indices.empty(); }
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

}  // namespace inkfront::client
