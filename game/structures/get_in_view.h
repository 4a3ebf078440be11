/// The scene side shared by the crossings: the centre that distances are measured from.
#pragma once

#include "engine/core/object.h"

namespace HC {

/// Settings: "centerTransform" (a child of the crossing's own object, tagged "Bridge" or "Raft").
class GetInView : public engine::Component {
  public:
    void Configure(engine::Settings& settings) override;

    engine::Transform* centerTransform() const { return _centerTransform; }

  protected:
    GetInView() = default;
    /// The centre, or engine::GameError naming the object when the template lacks it.
    engine::Transform* RequireCenterTransform() const;

  private:
    engine::Transform* _centerTransform = nullptr;
};

}  // namespace HC
