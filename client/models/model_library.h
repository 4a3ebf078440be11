/// Every model the client draws, built in code at start-up and kept in GPU buffers: the shapes
/// a Look can name, the structure models and the soldiers' parts. Needs a current GL context
/// for its whole life.
#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "client/models/soldier_model.h"
#include "client/models/structure_models.h"
#include "client/render/gpu_mesh.h"

namespace inkfront::client {

/// The plain shapes, in their unit forms (see ShapeBuilder).
enum class Shape { Box, Sphere, Capsule, Cylinder, Quad, Cone };
inline constexpr int kShapeCount = 6;

/// The GPU meshes of all models.
class ModelLibrary {
  public:
    ModelLibrary();

    const GpuMesh& shape(Shape s) const { return *_shapes[static_cast<int>(s)]; }
    const GpuMesh& structure(StructureModel m) const { return *_structures[static_cast<int>(m)]; }
    /// The posed mesh of a kind (BuildSoldier).
    const GpuMesh& soldier(SoldierKind kind) const { return *_soldiers[static_cast<int>(kind)]; }

  private:
    std::array<std::unique_ptr<GpuMesh>, kShapeCount> _shapes;
    std::array<std::unique_ptr<GpuMesh>, kStructureModelCount> _structures;
    std::array<std::unique_ptr<GpuMesh>, kSoldierKindCount> _soldiers;
};

/// The unit shape of a Look kind: "Box", "Sphere", "Capsule", "Cylinder", "Quad", "Disc" (a
/// flat cylinder), "Cone"; any other name draws as a box.
Shape ShapeOfLook(std::string_view kind);

}  // namespace inkfront::client
