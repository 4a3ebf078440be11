/*
 * Fills in numbered resource paths and turns the fixed layer names into layer numbers. Each layer
 * function asks the engine's table again at every call and caches nothing.
 */
#include "game/definitions/game_define.h"

#include <fmt/format.h>

#include "engine/core/engine.h"

namespace HC {

std::string GameDefine::TemplateFilePath::FormatPath(std::string_view pattern, int number) {
    // The pattern is known only at run time, hence fmt::runtime; "Prefabs/Stages/Stage_{0}" with 7
    // gives "Prefabs/Stages/Stage_7".
    return fmt::format(fmt::runtime(pattern), number);
}

int GameDefine::Layer::Castle() {
    return engine::LayerMask::NameToLayer(CastleLayerName);
}
int GameDefine::Layer::Tent() {
    return engine::LayerMask::NameToLayer(TentLayerName);
}
int GameDefine::Layer::Ground() {
    return engine::LayerMask::NameToLayer(GroundLayerName);
}
int GameDefine::Layer::DrawLineArea() {
    return engine::LayerMask::NameToLayer(DrawLineAreaLayerName);
}
int GameDefine::Layer::GetInEntrance() {
    return engine::LayerMask::NameToLayer(GetInEntranceLayerName);
}
int GameDefine::Layer::GetInPlace() {
    return engine::LayerMask::NameToLayer(GetInPlaceLayerName);
}
int GameDefine::Layer::MultipulFloor() {
    return engine::LayerMask::NameToLayer(MultipulFloorLayerName);
}

}  // namespace HC
