/// The one Ray type lives with the math.
#pragma once

#include "engine/math/ray.h"
