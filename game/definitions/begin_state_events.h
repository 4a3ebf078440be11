#pragma once

namespace HC {

/// The begin screen's report: the player pressed play.
class IBeginStateEvents {
  public:
    virtual ~IBeginStateEvents() = default;
    virtual void OnBeginToPlayTransition() = 0;
};

}  // namespace HC
