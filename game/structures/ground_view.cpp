/*
 * Puts a scene object on the ground layer and passes its optional kind to the model.
 */
#include "game/structures/ground_view.h"

#include "engine/core/registry.h"
#include "game/definitions/game_define.h"
#include "game/structures/ground.h"
#include "game/structures/ground_status.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(GroundView);

void GroundView::Init(Ground* ground) {
    gameObject()->layer(GameDefine::Layer::Ground());
    GroundStatus* status = GetComponent<GroundStatus>();
    if (status) {
        std::string tag = status->groundTag();
        // Without a tag from the kind, the object keeps the one it has.
        if (!tag.empty()) gameObject()->tag(std::move(tag));
    }
    ground->Init(status);
}

}  // namespace HC
