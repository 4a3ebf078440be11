/// A generate button's view: its selection frame, the cover shown while its kind cannot be
/// placed, the mark shown while the kind's field limit is reached, its clicks and the pointer
/// entering, going down on and leaving it.
#pragma once

#include "engine/core/object.h"
#include "engine/reactive/subscription.h"
#include "engine/ui/pointer_events.h"
#include "game/drawing/generate_actor_view_events.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace HC {

class ActorGenerate;
class ActorGenerateStatus;
class IGenerateUIEvents;

/// On the button's object, beside an ActorGenerateStatus, a Button and an Image. Settings:
/// "frameObject", "disableImage", "maxGenerateImage" (Images, shown and hidden by activating
/// their objects).
class GenerateView : public engine::Component,
                     public IGenerateActorViewEvents,
                     public engine::IPointerEnterHandler,
                     public engine::IPointerDownHandler,
                     public engine::IPointerExitHandler {
    INKFRONT_COMPONENT(GenerateView)
  public:
    void Configure(engine::Settings& settings) override;

    /// Stage set-up: keeps the model, takes the Image, the Button (its clicks come to OnClick)
    /// and the ActorGenerateStatus of this object, initialises the status and then the model
    /// with it and this view. Throws engine::GameError when the status or the button is missing.
    void Init(ActorGenerate* actorGenerate);
    /// The receiver of the button's reports (the play controller, when play begins).
    void Bind(IGenerateUIEvents* generateEvents) { _generateEvents = generateEvents; }
    /// Refuses every later click (the battle has ended); the pointer reports go on.
    void StopGenerate() { _isStopGenerate = true; }

    /// Reports a click, only while the kind was last shown as affordable and the battle goes on.
    void OnClick();
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    /// Affordable (true) hides the disable cover, not affordable shows it.
    void OnDisplayActor(bool isDisplay, float rotatinZ, engine::Vector3 diplayPosition) override;
    /// Shows (true) or hides the limit mark and the disable cover together, only when the mark's
    /// own active state differs from the flag.
    void OnDisplayMaxGenerateFrame(bool isDisplay) override;
    void OnDisplayFrame(bool isDisplay) override;

    bool isDisplay() const { return _isDisplay; }
    bool isStopGenerate() const { return _isStopGenerate; }
    ActorGenerate* actorGenerate() const { return _acorGenerate; }
    ActorGenerateStatus* generateStatus() const { return _generateStatus; }
    engine::Image* frameObject() const { return _frameObject; }
    engine::Image* disableImage() const { return _disableImage; }
    engine::Image* maxGenerateImage() const { return _maxGenerateImage; }

  private:
    static void Show(engine::Image* image, bool isDisplay);

    engine::Image* _frameObject = nullptr;
    engine::Image* _disableImage = nullptr;
    engine::Image* _maxGenerateImage = nullptr;
    engine::Image* _image = nullptr;
    engine::Button* _button = nullptr;
    IGenerateUIEvents* _generateEvents = nullptr;
    ActorGenerateStatus* _generateStatus = nullptr;
    ActorGenerate* _acorGenerate = nullptr;
    bool _isDisplay = false;
    bool _isStopGenerate = false;
    engine::Subscription _clickSubscription;
};

}  // namespace HC
