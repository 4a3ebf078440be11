/*
 * Holds the button models, keeps one of them selected and passes gauge and limit changes on to
 * them. Models are added first, each with its status already set; Init then picks the starting
 * selection, and CheckGenerateFrame moves it later. The selection is a plain pointer into the
 * owned list.
 */
#include "game/drawing/actor_generate_manager.h"

#include "game/definitions/game_define.h"
#include "game/drawing/actor_generate.h"
#include "game/drawing/actor_generate_status.h"

namespace HC {

ActorGenerate* ActorGenerateManager::AddActorGenerate(
    std::unique_ptr<ActorGenerate> actorGenerate) {
    // The list holds pointers, so the returned address stays valid when the vector grows.
    _actorGenerateList.push_back(std::move(actorGenerate));
    return _actorGenerateList.back().get();
}

void ActorGenerateManager::Init() {
    for (auto& generate : _actorGenerateList) {
        const ActorGenerateStatus* status = generate->actorGenerateStatus();
        // A soldier type number means something only together with the actor type: cannons and
        // fire also return a kind index of 0. A model without a status counts as not infantry.
        const bool infantry = status && status->actorType() == ActorType::Solider &&
                              status->type() == GameDefine::Solider::InfantryType;
        if (infantry) _curGenerateActor = generate.get();
        generate->SetDisplayFrame(infantry);
    }
}

void ActorGenerateManager::CheckGenerateFrame(ActorGenerate* actorGenerate) {
    // The argument must not be null, and should be a model from this list, since the pointer is
    // kept after the call.
    _curGenerateActor = actorGenerate;
    actorGenerate->SetDisplayFrame(true);
    for (auto& generate : _actorGenerateList)
        if (generate.get() != actorGenerate) generate->SetDisplayFrame(false);
}

void ActorGenerateManager::UpdateGenerateIconState(float curDrawGauge) {
    for (auto& generate : _actorGenerateList) generate->UpdateGenerateIconState(curDrawGauge);
}

void ActorGenerateManager::SetLimitBattleField(ActorType actorType, bool canGenerate) {
    for (auto& generate : _actorGenerateList)
        if (generate->actorGenerateStatus() &&
            generate->actorGenerateStatus()->actorType() == actorType)
            generate->SetLimitBattleField(canGenerate);
}

}  // namespace HC
