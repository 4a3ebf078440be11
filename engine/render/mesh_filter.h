/// MeshFilter: the mesh an object shows (drawn by its MeshRenderer).
#pragma once

#include <memory>

#include "engine/core/object.h"
#include "engine/render/mesh.h"

namespace engine {

/// Holds the mesh of its object.
class MeshFilter : public Component {
    INKFRONT_COMPONENT(MeshFilter)

    /// The mesh; null until one is given. Valid while the filter holds it.
    Mesh* mesh() const { return _mesh.get(); }
    /// Shows `mesh` (shared with whoever else holds it); null shows nothing.
    void mesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }
    /// The shared handle, for giving the same mesh to another filter.
    const std::shared_ptr<Mesh>& sharedMesh() const { return _mesh; }

  private:
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace engine
