/*
 * Hides the overlay in Awake, then reads the remote flag once in Start and, if it is set, shows
 * the root group, wires the buttons and builds the value rows. Panels are switched by opacity and
 * raycast blocking, so their objects stay active. The click subscriptions are tied to this
 * component through AddTo.
 */
#include "services/manager/enable_prod_debug.h"

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "engine/reactive/subscription.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "services/config/check_remote_config_item.h"
#include "services/config/config_data.h"
#include "services/manager/third_party_manager.h"

namespace ThirdParty {

INKFRONT_REGISTER_COMPONENT(EnableProdDebug);

void EnableProdDebug::Configure(engine::Settings& settings) {
    _rootCanvasGroup = settings.Ref<engine::CanvasGroup>("rootCanvasGroup");
    _remoteConfigListCanvasGroup = settings.Ref<engine::CanvasGroup>("remoteConfigListCanvasGroup");
    _mediationDebuggerButton = settings.Ref<engine::Button>("mediationDebuggerButton");
    _openCheckRemoteConfigButton = settings.Ref<engine::Button>("openCheckRemoteConfigButton");
    _closeCheckRemoteConfigButton = settings.Ref<engine::Button>("closeCheckRemoteConfigButton");
    _rootConfigList = settings.Object("rootConfigList");
    _checkRemoteConfigItem = settings.TemplateRef("checkRemoteConfigItem");
}

// Both properties change together: opacity alone would leave an invisible panel that still catches
// clicks. A null group is ignored, so an unset reference is harmless here.
void EnableProdDebug::Show(engine::CanvasGroup* group) {
    if (!group) return;
    group->alpha(1);
    group->blocksRaycasts(true);
}

void EnableProdDebug::Hide(engine::CanvasGroup* group) {
    if (!group) return;
    group->alpha(0);
    group->blocksRaycasts(false);
}

void EnableProdDebug::Awake() {
    Hide(_rootCanvasGroup);
}

void EnableProdDebug::Start() {
    if (ConfigData::GetValue<bool>(Config::EnableProdDebug)) Initialize();
}

// The root must be shown for the open button to be usable, while the list waits hidden for its
// click.
void EnableProdDebug::Initialize() {
    Show(_rootCanvasGroup);
    Hide(_remoteConfigListCanvasGroup);
    if (_mediationDebuggerButton)
        _mediationDebuggerButton->onClick()
            .Subscribe([] {
                // Looked up at click time, not captured, so a click without a manager does
                // nothing.
                if (ThirdPartyManager* manager = ThirdPartyManager::Instance())
                    manager->ShowMediationDebugger();
            })
            .AddTo(this);
    // The handlers copy this pointer instead of capturing the component. It may be null, which
    // Show and Hide accept.
    engine::CanvasGroup* list = _remoteConfigListCanvasGroup;
    if (_openCheckRemoteConfigButton)
        _openCheckRemoteConfigButton->onClick().Subscribe([list] { Show(list); }).AddTo(this);
    if (_closeCheckRemoteConfigButton)
        _closeCheckRemoteConfigButton->onClick().Subscribe([list] { Hide(list); }).AddTo(this);
    FillList();
}

void EnableProdDebug::FillList() {
    if (!_checkRemoteConfigItem || !_rootConfigList) return;
    int index = 0;
    for (Config key : ConfigData::GetConfigs()) {
        // With rows 40 units high, the keys land at y = 0, -40 and -80.
        engine::SceneObject* row =
            engine().Instantiate(*_checkRemoteConfigItem, _rootConfigList->transform(), true);
        // Rows stack downwards, each one row height below the one before.
        if (auto* rect = row->GetComponent<engine::RectTransform>())
            rect->anchoredPosition({0, -static_cast<float>(index) * rect->sizeDelta().y});
        // Advances even for a row without a RectTransform, so the rows after it keep the position
        // of their key.
        ++index;
        if (auto* item = row->GetComponent<CheckRemoteConfigItem>()) item->InitByDefaultKind(key);
    }
}

}  // namespace ThirdParty
