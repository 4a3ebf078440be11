/*
 * Connects one generate button's model with its widgets: Init wires the object's components
 * together, clicks and pointer events go out through IGenerateUIEvents, and the model's state
 * comes back through the OnDisplay methods. Until Bind supplies a receiver, clicks and pointer
 * events are dropped.
 */
#include "game/drawing/generate_view.h"

#include "engine/core/errors.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/definitions/generate_ui_events.h"
#include "game/drawing/actor_generate.h"
#include "game/drawing/actor_generate_status.h"

namespace HC {

INKFRONT_REGISTER_COMPONENT(GenerateView);

void GenerateView::Configure(engine::Settings& settings) {
    _frameObject = settings.Ref<engine::Image>("frameObject");
    _disableImage = settings.Ref<engine::Image>("disableImage");
    _maxGenerateImage = settings.Ref<engine::Image>("maxGenerateImage");
}

void GenerateView::Init(ActorGenerate* actorGenerate) {
    _acorGenerate = actorGenerate;
    _image = GetComponent<engine::Image>();
    _button = GetComponent<engine::Button>();
    _generateStatus = GetComponent<ActorGenerateStatus>();
    // Checked before subscribing, so that a failed set-up adds no click handler; a missing Image
    // is tolerated.
    if (!_button || !_generateStatus)
        throw engine::GameError("GenerateView needs a Button and an ActorGenerateStatus");
    _clickSubscription = _button->onClick().Subscribe([this] { OnClick(); });
    // The status goes first so that its cost is settled before the model receives it.
    _generateStatus->Init();
    actorGenerate->Init(_generateStatus, this);
}

void GenerateView::OnClick() {
    if (_isDisplay && !_isStopGenerate && _generateEvents)
        _generateEvents->OnClickGenarete(_acorGenerate);
}

void GenerateView::OnPointerEnter(engine::PointerEventData&) {
    if (_generateEvents) _generateEvents->OnEnterGenerate();
}

void GenerateView::OnPointerDown(engine::PointerEventData&) {
    if (_generateEvents) _generateEvents->OnDownGenerate();
}

void GenerateView::OnPointerExit(engine::PointerEventData&) {
    if (_generateEvents) _generateEvents->OnExitGenerate();
}

void GenerateView::OnDisplayActor(bool isDisplay, float, engine::Vector3) {
    // Kept for OnClick, because the cover is only an image and may be unset.
    _isDisplay = isDisplay;
    Show(_disableImage, !isDisplay);
}

void GenerateView::OnDisplayMaxGenerateFrame(bool isDisplay) {
    // OnDisplayActor drives the same cover, so a repeated false has to stop here: it would
    // otherwise uncover a kind that is still too expensive.
    if (!_maxGenerateImage || _maxGenerateImage->gameObject()->activeSelf() == isDisplay) return;
    Show(_maxGenerateImage, isDisplay);
    Show(_disableImage, isDisplay);
}

void GenerateView::OnDisplayFrame(bool isDisplay) {
    Show(_frameObject, isDisplay);
}

void GenerateView::Show(engine::Image* image, bool isDisplay) {
    if (image) image->gameObject()->SetActive(isDisplay);
}

}  // namespace HC
