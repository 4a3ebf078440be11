/// The typed events of the service models: one argument each, listeners called in the order
/// they were added (AddListener returns the handle for RemoveListener). Main thread only.
#pragma once

#include <cstdint>

#include "engine/reactive/event.h"
#include "services/ads/ad_states.h"
#include "services/platform/remote_config.h"

namespace ThirdParty {

class BoolEvent : public engine::Event<bool> {};
class IntEvent : public engine::Event<int32_t> {};
class InterStateEvent : public engine::Event<InterstitialState> {};
class RewardedStateEvent : public engine::Event<RewardedState> {};
class LastFetchStatusEvent : public engine::Event<LastFetchStatus> {};

}  // namespace ThirdParty
