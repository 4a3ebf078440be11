#pragma once

namespace HC {

/// The result screen's two buttons.
class IResultModelAllWatcher {
  public:
    virtual ~IResultModelAllWatcher() = default;
    virtual void OnRetryStage() = 0;
    virtual void OnNextStage() = 0;
};

}  // namespace HC
