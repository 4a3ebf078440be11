/*
 * Looks up an event's text by its numeric value, so the table must keep the enumerator order;
 * values outside 0..6 give an empty view.
 */
#include "services/analytics/event_name.h"

#include <array>

namespace ThirdParty {

std::string_view EventNameText(EventName name) {
    static constexpr std::array<std::string_view, 7> kNames = {
        "level_start",           "level_end",
        "dad_play_interstitial", "dad_play_reward",
        "earn_virtual_currency", "spend_virtual_currency",
        "unlock_achievement"};
    auto i = static_cast<size_t>(name);
    return i < kNames.size() ? kNames[i] : std::string_view{};
}

}  // namespace ThirdParty
