/*
 * Starts a single coroutine that polls the service singleton frame by frame and finally switches
 * to the configured scene.
 */
#include "app/loading/loading.h"

#include "engine/core/engine.h"
#include "engine/core/registry.h"
#include "engine/core/settings.h"
#include "services/manager/third_party_manager.h"

namespace HyperCasualTemplate {

INKFRONT_REGISTER_COMPONENT(Loading);

void Loading::Configure(engine::Settings& settings) {
    // The member's current value is the fallback, so "Main" stands when the setting is absent.
    _nextSceneName = settings.String("nextSceneName", _nextSceneName);
}

void Loading::Start() {
    StartCoroutine(WaitAndLoad());
}

engine::Coroutine Loading::WaitAndLoad() {
    while (!ThirdParty::ThirdPartyManager::Instance()) co_await engine::NextFrame{};
    // The network is looked at once, when the services are first there.
    bool online =
        engine().application().internetReachability() != engine::NetworkReachability::NotReachable;
    if (online) {
        // At most 10 * 60 = 600 frames pass here; a fetch already done costs none, and one that
        // never finishes cannot block the load.
        for (int waited = 0; waited < kMaxFetchWaitFrames &&
                             !ThirdParty::ThirdPartyManager::Instance()->IsFetchDone();
             ++waited)
            co_await engine::NextFrame{};
    }
    engine().LoadScene(_nextSceneName);
}

}  // namespace HyperCasualTemplate
