/*
 * Stores a polyline's points and appearance for drawing elsewhere. Configure reads the settings
 * through the ordinary setters, using current values as defaults, while the point methods resize,
 * replace or access the list with checked indices.
 */
#include "engine/render/line_renderer.h"

#include <stdexcept>
#include <string>

#include "engine/core/registry.h"
#include "engine/core/settings.h"

namespace engine {

INKFRONT_REGISTER_COMPONENT(LineRenderer);

namespace {

// Rounding of a line's caps and corners: more would only cost vertices.
constexpr IntRange kRoundVertices{0, 90};

[[noreturn]] void OutOfRange(int index, int count) {
    throw std::out_of_range("line point " + std::to_string(index) + " of " + std::to_string(count));
}
}  // namespace

void LineRenderer::Configure(Settings& settings) {
    startWidth(settings.Float("startWidth", _startWidth, kNonNegativeFloat));
    endWidth(settings.Float("endWidth", _endWidth, kNonNegativeFloat));
    numCapVertices(settings.Int("numCapVertices", _capVertices, kRoundVertices));
    numCornerVertices(settings.Int("numCornerVertices", _cornerVertices, kRoundVertices));
    useWorldSpace(settings.Bool("useWorldSpace", _useWorldSpace));
    material(settings.String("material", _material));
    // Must come before the two end colours, which then default to the value set here: "color" red
    // with "endColor" blue gives a line from red to blue.
    if (settings.Has("color")) color(settings.ColorValue("color", _startColor));
    startColor(settings.ColorValue("startColor", _startColor));
    endColor(settings.ColorValue("endColor", _endColor));
}

void LineRenderer::positionCount(int count) {
    // Negative counts are clamped before the conversion to an unsigned size, where -1 would become
    // a huge length.
    _positions.resize(count < 0 ? 0 : count);
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) OutOfRange(index, positionCount());
    _positions[index] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) OutOfRange(index, positionCount());
    return _positions[index];
}

void LineRenderer::SetPositions(std::span<const Vector3> positions) {
    _positions.assign(positions.begin(), positions.end());
}

}  // namespace engine
