/// The render module: what the client draws, as plain data (no graphics API here).
#pragma once

#include "engine/math/ray.h"
#include "engine/render/camera.h"
#include "engine/render/camera_system.h"
#include "engine/render/line_renderer.h"
#include "engine/render/look.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_effect.h"
#include "engine/render/screen.h"
