/// The guard placed in scenes: creates the service object from its template when a scene starts
/// without one, and keeps the daily notification in step with the configured time.
#pragma once

#include <string>

#include "engine/core/object.h"

namespace engine {
class Template;
}

namespace ThirdParty {

class CheckThridParty : public engine::Component {
    INKFRONT_COMPONENT(CheckThridParty)
  public:
    /// Setting "manager": the service object's template.
    void Configure(engine::Settings& settings) override;

    /// The `NotificationTime` the daily notification was last scheduled for; empty at first.
    const std::string& currentNotificationTime() const { return _currentNotificationTime; }

  protected:
    void Start() override;
    void LateUpdate() override;

  private:
    void Schedule();

    const engine::Template* _manager = nullptr;
    std::string _currentNotificationTime;
};

}  // namespace ThirdParty
