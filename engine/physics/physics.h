/// The 2D physics module in one include: bodies, colliders, the world and its queries.
/// See physics_world.h for the step and the callbacks, collider2d.h and rigidbody2d.h for the
/// components, physics_settings.h for the project settings.
#pragma once

#include "engine/math/ray.h"
#include "engine/physics/box_collider2d.h"
#include "engine/physics/capsule_collider2d.h"
#include "engine/physics/circle_collider2d.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/collision2d.h"
#include "engine/physics/physics_settings.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/polygon_collider2d.h"
#include "engine/physics/rigidbody2d.h"
