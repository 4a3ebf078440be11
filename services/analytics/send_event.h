/// The one place the game reports analytics events: level start and end (with the per-level
/// play count of the play records), ad plays, virtual currency and achievements. Every event
/// goes to the engine log and to the analytics service of the service manager; events sent
/// before the first remote-configuration fetch has ended are dropped. Main thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "services/analytics/event_name.h"
#include "services/config/boxed_value.h"

namespace ThirdParty {

/// Parameter name to value, in the order they are sent. A value is a string, a 32- or 64-bit
/// integer, a boolean (sent as 1 or 0) or a float; nothing is refused.
using EventParameters = std::vector<std::pair<std::string, BoxedValue>>;

class SendEvent {
  public:
    /// Creates (and stores) the level's play record when it has none; sends its count so far.
    static void SendLevelStart(int32_t level, const std::string& levelTableId = "");
    /// Counts this play in the level's record (created when missing) and sends the new count.
    static void SendLevelEnd(int32_t level, bool isClear, const std::string& levelTableId = "");
    static void SendDadPlayInterstitial(const std::string& adType);
    static void SendDadPlayReward(const std::string& adType);
    static void SendEarnVirtualCurrency(const std::string& earnType, int32_t value);
    static void SendSpendVirtualCurrency(const std::string& spendType, int32_t value);
    static void SendUnlockAchievement(const std::string& achievementId);

    /// Logs "Logging event - name: key = value, …" and hands the typed parameters to the
    /// analytics service. Throws GameError for a value of another kind (nothing is sent).
    static void Send(EventName eventName, const EventParameters& parameters);
    static void Send(std::string_view eventName, const EventParameters& parameters);
};

}  // namespace ThirdParty
