/*
 * Connects a raft's scene objects to its model in two steps: Configure stores what the settings
 * name, and Init checks that everything is present before handing it to Raft::Init. Configure has
 * to run first, because Init reads only the stored pointers and treats a null one as a missing
 * part.
 */
#include "game/structures/raft_view.h"

#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "game/structures/raft.h"
#include "game/structures/raft_status.h"
#include "game/structures/structure_parts.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(RaftView);

namespace {

engine::Transform* TransformOf(engine::SceneObject* object) {
    return object ? object->transform() : nullptr;
}

}  // namespace

void RaftView::Configure(engine::Settings& settings) {
    GetInView::Configure(settings);
    _entrancePointTransform = TransformOf(settings.Object("entrancePointTransform"));
    _frontTransform = TransformOf(settings.Object("frontTransform"));
    _backTransform = TransformOf(settings.Object("backTransform"));
}

void RaftView::Init(Raft* raft) {
    _raft = raft;
    auto* status = GetComponent<RaftStatus>();
    // Each check stands before raft->Init, so a template with a gap fails with the name of the
    // part and the model is not bound to a null bank or dock.
    if (!status) throw MissingPart(*gameObject(), "RaftStatus");
    if (!status->beginTransform()) throw MissingPart(*gameObject(), "beginTransform");
    if (!status->endTransform()) throw MissingPart(*gameObject(), "endTransform");
    if (!status->dockTransform()) throw MissingPart(*gameObject(), "dockTransform");
    if (!_entrancePointTransform) throw MissingPart(*gameObject(), "entrancePointTransform");
    if (!_frontTransform) throw MissingPart(*gameObject(), "frontTransform");
    if (!_backTransform) throw MissingPart(*gameObject(), "backTransform");
    raft->Init(status, RequireCenterTransform(), _entrancePointTransform, _frontTransform,
               _backTransform);
}

}  // namespace HC
