/// The social platform's SDK as the game uses it: initialise, and report app activation. The
/// desktop stand-in records both in the log and the service record file.
#pragma once

#include <functional>

#include "services/platform/json_lines_file.h"

namespace ThirdParty {

class ISocialSdk {
  public:
    virtual ~ISocialSdk() = default;
    virtual bool IsInitialized() const = 0;
    /// `onInitComplete` runs when the start ends; `onHideUnity` when the SDK's own screens hide
    /// (false) or show (true) the game.
    virtual void Init(std::function<void()> onInitComplete,
                      std::function<void(bool isGameShown)> onHideUnity) = 0;
    virtual void ActivateApp() = 0;
};

class DesktopSocialSdk : public ISocialSdk {
  public:
    explicit DesktopSocialSdk(std::filesystem::path file = ServiceRecordFile())
        : _out(std::move(file)) {}
    bool IsInitialized() const override { return _initialized; }
    /// Completes at once: there are no screens of its own, so the game is never hidden.
    void Init(std::function<void()> onInitComplete,
              std::function<void(bool isGameShown)> onHideUnity) override;
    void ActivateApp() override;

  private:
    JsonLinesFile _out;
    bool _initialized = false;
};

}  // namespace ThirdParty
