/*
 * Uses the object's active flag as the in-use mark of a pooled effect.
 */
#include "game/scene/solider_effect_view.h"

#include "engine/core/registry.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(SoliderEffectView);

void SoliderEffectView::Init() {
    gameObject()->SetActive(false);
}

void SoliderEffectView::BeginEffect(engine::Vector3 position) {
    // Moved before it is shown, so it does not appear where it last played.
    transform()->position(position);
    gameObject()->SetActive(true);
}

void SoliderEffectView::EndEffect() {
    gameObject()->SetActive(false);
}

bool SoliderEffectView::isDisplay() const {
    return gameObject()->activeSelf();
}

}  // namespace HC
