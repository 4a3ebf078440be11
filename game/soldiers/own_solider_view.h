/// Lists the soldier views of a group in a template (for the editor); the game does not read it.
#pragma once

#include <vector>

#include "engine/core/object.h"

namespace HC {

class SoliderView;

class OwnSoliderView final : public engine::Component {
    INKFRONT_COMPONENT(OwnSoliderView)

    /// Reads "soliderViews" (references to objects that carry a SoliderView).
    void Configure(engine::Settings& settings) override;
    const std::vector<SoliderView*>& soliderViews() const { return _soliderViews; }

  private:
    std::vector<SoliderView*> _soliderViews;
};

}  // namespace HC
