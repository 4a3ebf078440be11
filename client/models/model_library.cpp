/*
 * Turns mesh data built on the CPU into GPU meshes and maps look names to shapes. The constructor
 * walks each enum by number and stores the uploaded mesh under that number, the same index the
 * class's accessors read back.
 */
#include "client/models/model_library.h"

#include "client/render/shape_builder.h"

namespace inkfront::client {

namespace {

std::unique_ptr<GpuMesh> Upload(const MeshData& data) {
    auto mesh = std::make_unique<GpuMesh>();
    mesh->Upload(data);
    return mesh;
}

MeshData BuildShape(Shape s) {
    MeshData data;
    ShapeBuilder b(data);
    const glm::mat4 unit(1);
    const Paint paint = Paint::Instance();
    switch (s) {
        case Shape::Box:
            b.Box(unit, paint);
            break;
        case Shape::Sphere:
            b.Sphere(unit, paint, 6, 12);
            break;
        case Shape::Capsule:
            b.Capsule(unit, paint, 12);
            break;
        case Shape::Cylinder:
            b.Cylinder(unit, paint, 14);
            break;
        case Shape::Quad:
            b.Quad(unit, paint);
            break;
        case Shape::Cone:
            b.Cone(unit, paint, 12);
            break;
    }
    return data;
}

}  // namespace

ModelLibrary::ModelLibrary() {
    // Covers the enum values from 0 to kShapeCount - 1. A shape added without raising the count is
    // never uploaded, and shape() would index past the array's end.
    for (int i = 0; i < kShapeCount; ++i) _shapes[i] = Upload(BuildShape(static_cast<Shape>(i)));
    for (int i = 0; i < kStructureModelCount; ++i)
        _structures[i] = Upload(BuildStructureModel(static_cast<StructureModel>(i)));
    for (int k = 0; k < kSoldierKindCount; ++k)
        _soldiers[k] = Upload(BuildSoldier(static_cast<SoldierKind>(k)));
}

Shape ShapeOfLook(std::string_view kind) {
    if (kind == "Sphere") return Shape::Sphere;
    if (kind == "Capsule") return Shape::Capsule;
    // Both names share one mesh, so a disc's flatness has to come from the scale it is drawn with.
    if (kind == "Cylinder" || kind == "Disc") return Shape::Cylinder;
    if (kind == "Quad") return Shape::Quad;
    if (kind == "Cone") return Shape::Cone;
    return Shape::Box;
}

}  // namespace inkfront::client
