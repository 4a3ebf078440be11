/*
 * Registers the ground kinds and gives the four derived ones a fixed tag, which GroundView::Init
 * reads through the base class.
 */
#include "game/structures/ground_status.h"

#include "engine/core/registry.h"
#include "game/definitions/game_define.h"

namespace HC {

// The base can be used by itself; its empty tag makes GroundView::Init leave the object's tag
// alone.
INKFRONT_REGISTER_COMPONENT(GroundStatus);
INKFRONT_REGISTER_COMPONENT(GrassStatus);
INKFRONT_REGISTER_COMPONENT(RiverStatus);
INKFRONT_REGISTER_COMPONENT(ForestStatus);
INKFRONT_REGISTER_COMPONENT(WastelandStatus);

std::string GrassStatus::groundTag() const {
    return std::string(GameDefine::Tag::GrassFieldTag);
}

std::string RiverStatus::groundTag() const {
    return std::string(GameDefine::Tag::RiverFieldTag);
}

std::string ForestStatus::groundTag() const {
    return std::string(GameDefine::Tag::ForestFieldTag);
}

std::string WastelandStatus::groundTag() const {
    return std::string(GameDefine::Tag::WastelandFieldTag);
}

}  // namespace HC
