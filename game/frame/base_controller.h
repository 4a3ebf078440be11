/// The controller base: a state behaviour of the global machine with its own local phase and
/// frame counter, which drives its root views.
#pragma once

#include <vector>

#include "game/frame/base_root_view.h"
#include "game/frame/controller_changer.h"
#include "game/frame/model_holder.h"
#include "game/frame/state_behaviour.h"
#include "game/frame/view_root_holder.h"

namespace HC {

/// Hands a controller Main in its three roles; called once at start-up, before any state runs.
class IBaseController {
  public:
    virtual ~IBaseController() = default;
    virtual void Init(IControllerChanger* controllerChanger, IViewRootHolder* root,
                      IModelHolder* model) = 0;
};

/// `T` is the controller's local state enumeration. A controller serves one pass through its
/// state: leaving it clears the references handed over by Init.
template <class T>
class BaseController : public StateBehaviour, public IBaseController {
  public:
    void Init(IControllerChanger* changer, IViewRootHolder* rootHolder,
              IModelHolder* modelHolder) override {
        controllerChanger = changer;
        root = rootHolder;
        model = modelHolder;
    }

    void OnStateFrameUpdate() override {
        ++currentFrame;
        for (BaseRootView* view : rootViewsAsUpdateTarget) view->UpdateFromController(currentFrame);
    }
    void OnStateFrameLateUpdate() override {
        for (BaseRootView* view : rootViewsAsUpdateTarget) view->LateUpdateFromController();
    }
    void OnStateFrameFixedUpdate() override {
        for (BaseRootView* view : rootViewsAsUpdateTarget) view->FixedUpdateFromController();
    }
    void OnStateExit() override {
        controllerChanger = nullptr;
        root = nullptr;
        model = nullptr;
        rootViewsAsUpdateTarget.clear();
    }

  protected:
    T _currentLocalState{};
    /// The root views this controller drives each frame; set in its OnStateEnter.
    std::vector<BaseRootView*> rootViewsAsUpdateTarget;
    IControllerChanger* controllerChanger = nullptr;
    IViewRootHolder* root = nullptr;
    IModelHolder* model = nullptr;
    /// Frames in which this controller ran the base frame operation.
    int currentFrame = 0;
};

}  // namespace HC
