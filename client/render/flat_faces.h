/// Flat shading without screen-space derivatives: each triangle's light is worked out once, at
/// its last vertex (the provoking vertex of desktop GL and of GL ES), which carries the
/// triangle's face normal.
#pragma once

#include "client/render/mesh_data.h"

namespace inkfront::client {

/// Copies `in` into `out` (reusing `out`'s storage) so that no vertex ends two triangles: the
/// corners of each triangle are turned (its winding kept) to end on a vertex no earlier triangle
/// ends on, and a vertex is copied where none is free. The normal of that last vertex is the
/// triangle's unit face normal, zero for a triangle without area.
void PrepareFlatFaces(const MeshData& in, MeshData& out);

}  // namespace inkfront::client
