/*
 * Looks up a raft's two banks and its dock in the scene settings and keeps their transforms; an
 * object left unset stays null here and is rejected by RaftView::Init.
 */
#include "game/structures/raft_status.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(RaftStatus);

namespace {

engine::Transform* TransformOf(engine::SceneObject* object) {
    return object ? object->transform() : nullptr;
}

}  // namespace

void RaftStatus::Configure(engine::Settings& settings) {
    _beginTransform = TransformOf(settings.Object("beginTransform"));
    _endTransform = TransformOf(settings.Object("endTransform"));
    _dockTransform = TransformOf(settings.Object("dockTransform"));
}

}  // namespace HC
