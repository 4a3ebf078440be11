/// The scene side of a raft.
#pragma once

#include "game/structures/get_in_view.h"

namespace HC {

class Raft;

/// Sits beside the raft's RaftStatus. Settings: those of GetInView, "entrancePointTransform"
/// (where soldiers walk to board), "frontTransform" and "backTransform" (the objects the raft
/// shows and hides during a trip).
class RaftView final : public GetInView {
    INKFRONT_COMPONENT(RaftView)

    void Configure(engine::Settings& settings) override;
    /// Binds the view to its raft (once, at stage set-up). Throws engine::GameError when the
    /// status or a part of the raft is missing.
    void Init(Raft* raft);

    Raft* raft() const { return _raft; }

  private:
    engine::Transform* _entrancePointTransform = nullptr;
    engine::Transform* _frontTransform = nullptr;
    engine::Transform* _backTransform = nullptr;
    Raft* _raft = nullptr;
};

}  // namespace HC
