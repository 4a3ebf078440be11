// Stand-in controllers for the frame tests: they carry the class names the global machine
// matches, record what the machine calls, and can be told to throw. They live in their own
// namespace and are not registered, so they never clash with the game's controllers.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "game/definitions/game_define.h"
#include "game/frame/base_controller.h"

namespace frame_test {

HC_ENUM(LocalState, Init, End);

/// Shared record of calls, in order ("Begin.enter", "Play.update", …).
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class RecordingController : public HC::BaseController<LocalState> {
  public:
    void OnStateEnter() override { Record("enter"); }
    void OnStateFrameUpdate() override {
        Record("update");
        HC::BaseController<LocalState>::OnStateFrameUpdate();
        if (throwInUpdate) throw std::runtime_error("frame failed");
    }
    void OnStateFrameLateUpdate() override {
        Record("late");
        HC::BaseController<LocalState>::OnStateFrameLateUpdate();
    }
    void OnStateFrameFixedUpdate() override { Record("fixed"); }
    void OnStateExit() override {
        Record("exit");
        HC::BaseController<LocalState>::OnStateExit();
    }

    HC::IControllerChanger* changer() const { return controllerChanger; }
    HC::IModelHolder* models() const { return model; }
    HC::IViewRootHolder* roots() const { return root; }
    int frames() const { return currentFrame; }
    void Drive(std::vector<HC::BaseRootView*> views) { rootViewsAsUpdateTarget = std::move(views); }

    bool throwInUpdate = false;

  private:
    void Record(const std::string& what) {
        std::string name(TypeName());
        Calls().push_back(name.substr(0, name.size() - 10) + "." + what);
    }
};

class BeginController : public RecordingController {
    INKFRONT_COMPONENT(BeginController)
};
class PlayController : public RecordingController {
    INKFRONT_COMPONENT(PlayController)
};
class ResultController : public RecordingController {
    INKFRONT_COMPONENT(ResultController)
};
/// A class name one character longer than BeginController.
class BeginControllerX : public RecordingController {
    INKFRONT_COMPONENT(BeginControllerX)
};

}  // namespace frame_test
