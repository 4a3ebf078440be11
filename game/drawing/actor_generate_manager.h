/// The generate buttons' models in button order, and which one is selected.
///
/// One per level, owned by Main (the model holder's actorGenerateManager); it owns the models.
#pragma once

#include <memory>
#include <vector>

#include "game/definitions/game_enums.h"

namespace HC {

class ActorGenerate;

class ActorGenerateManager {
  public:
    /// Appends a model (stage set-up, in the play screen's button order) and returns it.
    ActorGenerate* AddActorGenerate(std::unique_ptr<ActorGenerate> actorGenerate);
    /// Initial selection: every infantry model (soldier kind 0) becomes the selection and shows
    /// its frame, in list order; every other model hides its frame.
    void Init();
    /// Selects `actorGenerate`: it shows its frame, every other model hides its own.
    void CheckGenerateFrame(ActorGenerate* actorGenerate);
    /// The affordability update of every model, in list order.
    void UpdateGenerateIconState(float curDrawGauge);
    /// The field limit of every model that places `actorType` (the three soldier buttons share
    /// Solider).
    void SetLimitBattleField(ActorType actorType, bool canGenerate);

    /// The selected model; null before Init or without an infantry button.
    ActorGenerate* curGenerateActor() const { return _curGenerateActor; }
    const std::vector<std::unique_ptr<ActorGenerate>>& actorGenerateList() const {
        return _actorGenerateList;
    }

  private:
    std::vector<std::unique_ptr<ActorGenerate>> _actorGenerateList;
    ActorGenerate* _curGenerateActor = nullptr;
};

}  // namespace HC
