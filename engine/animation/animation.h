/// The animation module: controller assets, the Animator component and its frame system.
#pragma once

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
