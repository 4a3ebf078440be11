/// The input module in one include: the primary pointer, its backends and recordings.
#pragma once

#include "engine/input/device_pointer.h"
#include "engine/input/input_system.h"
#include "engine/input/pointer.h"
#include "engine/input/pointer_recording.h"
#include "engine/input/scripted_pointer.h"
