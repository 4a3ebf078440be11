/// The audio module: audio sources, the backend interface and the system that holds it.
#pragma once

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
