/// The failure of a structure template that lacks a part its view needs.
#pragma once

#include <string_view>

#include "engine/core/errors.h"
#include "engine/core/object.h"

namespace HC {

/// A GameError naming the object and the missing part.
engine::GameError MissingPart(const engine::SceneObject& object, std::string_view part);

}  // namespace HC
