/// Showing and hiding a dialog or page through its group: shown is fully opaque and takes the
/// pointer; hidden is transparent and lets the pointer through. A null group is ignored.
#pragma once

#include "engine/ui/canvas_group.h"

namespace HyperCasualTemplate {

inline void ShowGroup(engine::CanvasGroup* group) {
    if (!group) return;
    group->alpha(1);
    group->blocksRaycasts(true);
}

inline void HideGroup(engine::CanvasGroup* group) {
    if (!group) return;
    group->alpha(0);
    group->blocksRaycasts(false);
}

}  // namespace HyperCasualTemplate
