/*
 * Stores a new screen size only after both dimensions pass the check, so a refused call keeps the
 * old pair.
 */
#include "engine/render/screen.h"

#include <string>

#include "engine/core/errors.h"

namespace engine {

void ScreenSystem::SetResolution(int width, int height) {
    if (width < 1 || height < 1)
        throw GameError("screen size must be at least 1 x 1 pixel, got " + std::to_string(width) +
                        " x " + std::to_string(height));
    _width = width;
    _height = height;
}

}  // namespace engine
