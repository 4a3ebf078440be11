/// The install-attribution SDK as the game uses it. The desktop stand-in records the launch in
/// the log and the service record file.
#pragma once

#include <string>

#include "services/platform/json_lines_file.h"

namespace ThirdParty {

/// The install-attribution SDK: the instance for an API key reports the launch.
class IAttributionSdk {
  public:
    virtual ~IAttributionSdk() = default;
    virtual void Connect(const std::string& apiKey) = 0;
};

class DesktopAttributionSdk : public IAttributionSdk {
  public:
    explicit DesktopAttributionSdk(std::filesystem::path file = ServiceRecordFile())
        : _out(std::move(file)) {}
    /// Records the launch (whether a key was given, never the key itself).
    void Connect(const std::string& apiKey) override;

  private:
    JsonLinesFile _out;
};

}  // namespace ThirdParty
