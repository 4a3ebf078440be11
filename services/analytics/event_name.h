/// The analytics events; an event is sent under its member's name exactly as spelled.
#pragma once

#include <cstdint>
#include <string_view>

namespace ThirdParty {

enum class EventName : int32_t {
    level_start = 0,
    level_end = 1,
    dad_play_interstitial = 2,
    dad_play_reward = 3,
    earn_virtual_currency = 4,
    spend_virtual_currency = 5,
    unlock_achievement = 6,
};

std::string_view EventNameText(EventName name);

}  // namespace ThirdParty
