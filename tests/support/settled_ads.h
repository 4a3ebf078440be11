// The house ads' loads finish on a worker thread after a delay of wall time, and what a finished
// or failed load then does on the main thread (a log line, a retry timer) lands in whatever
// frame runs then. A count of a frame's heap calls waits until both ads have loaded.
#pragma once

#include <chrono>
#include <thread>

#include "engine/core/engine.h"
#include "services/ads/ad_model.h"
#include "services/ads/ad_states.h"

namespace testsupport {

/// Plays `frame()` until both house ads have loaded, for at most `limit` of wall time; returns
/// whether they did.
template <class Frame>
bool SettleAds(engine::Engine& engine, Frame frame,
               std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        const auto* ads = engine.FindObjectOfType<ThirdParty::AdModel>(true);
        if (!ads) return false;
        if (ads->interstitialState() == ThirdParty::InterstitialState::Loaded &&
            ads->rewardedState() == ThirdParty::RewardedState::Loaded)
            return true;
        if (std::chrono::steady_clock::now() > end) return false;
        frame();
        // The loads take wall time: the frames that wait for them need not spin.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace testsupport
