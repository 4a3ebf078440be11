/*
 * Turns game happenings into named analytics events with typed parameters. The level senders first
 * load the play records from the preferences store and find or add the level's row, then send its
 * count, while the others only pack their arguments. All of them end in the text-named Send, which
 * drops the event until the service manager is ready. The records are stored before that check, so
 * a play is counted even when its event is dropped.
 */
#include "services/analytics/send_event.h"

#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "services/analytics/play_data.h"
#include "services/manager/third_party_manager.h"
#include "services/platform/remote_config.h"

namespace ThirdParty {

namespace {

// Sends the level number twice, as text and as an integer; callers append their own parameters
// after these three.
EventParameters LevelParameters(int32_t level, int32_t playCount) {
    return {
        {"level_name", std::to_string(level)}, {"level_number", level}, {"play_count", playCount}};
}

// Narrows the boxed kinds to the three the service is given: text, 64-bit integer and double. A
// boolean becomes 1 or 0, and a float is widened.
AnalyticsParameter Typed(const std::string& name, const BoxedValue& value) {
    switch (KindOf(value)) {
        case ValueKind::String:
            return {name, std::get<std::string>(value)};
        case ValueKind::Int32:
        case ValueKind::Int64:
            return {name, ToInt64(value)};
        case ValueKind::Boolean:
            return {name, int64_t{std::get<bool>(value) ? 1 : 0}};
        case ValueKind::Single:
        case ValueKind::Double:
            return {name, ToDouble(value)};
        case ValueKind::None:
            break;
    }
    // Reached by an empty value, which has no typed form.
    throw engine::GameError("The type of the parameter value is an unsupported type.");
}

}  // namespace

void SendEvent::SendLevelStart(int32_t level, const std::string& levelTableId) {
    engine::Prefs& prefs = engine::Engine::Current().prefs();
    PlayData data = LoadPlayData(prefs);
    PlayDataDetail* row = data.Find(level);
    if (!row) {
        data.details.push_back({level, 0});
        // A start stores the new row with count 0 and leaves counting to the end: a first start
        // sends 0, its end sends 1, and the next start sends 1.
        StorePlayData(prefs, data);
        // Taken after push_back, because growing the vector may move its rows.
        row = &data.details.back();
    }
    EventParameters params = LevelParameters(level, row->PlayCount);
    // An empty table id leaves the parameter out instead of sending empty text.
    if (!levelTableId.empty()) params.emplace_back("level_table_id", levelTableId);
    Send(EventName::level_start, params);
}

void SendEvent::SendLevelEnd(int32_t level, bool isClear, const std::string& levelTableId) {
    engine::Prefs& prefs = engine::Engine::Current().prefs();
    PlayData data = LoadPlayData(prefs);
    PlayDataDetail* row = data.Find(level);
    if (!row) {
        // A level end without its start: count it from a fresh row, as the start would.
        data.details.push_back({level, 0});
        row = &data.details.back();
    }
    row->PlayCount += 1;
    int32_t count = row->PlayCount;
    StorePlayData(prefs, data);
    EventParameters params = LevelParameters(level, count);
    params.emplace_back("is_clear", isClear);
    if (!levelTableId.empty()) params.emplace_back("level_table_id", levelTableId);
    Send(EventName::level_end, params);
}

void SendEvent::SendDadPlayInterstitial(const std::string& adType) {
    Send(EventName::dad_play_interstitial, {{"ad_type", adType}});
}

void SendEvent::SendDadPlayReward(const std::string& adType) {
    Send(EventName::dad_play_reward, {{"ad_type", adType}});
}

void SendEvent::SendEarnVirtualCurrency(const std::string& earnType, int32_t value) {
    Send(EventName::earn_virtual_currency, {{"earn_type", earnType}, {"value", value}});
}

void SendEvent::SendSpendVirtualCurrency(const std::string& spendType, int32_t value) {
    Send(EventName::spend_virtual_currency, {{"spend_type", spendType}, {"value", value}});
}

void SendEvent::SendUnlockAchievement(const std::string& achievementId) {
    Send(EventName::unlock_achievement, {{"achievement_id", achievementId}});
}

void SendEvent::Send(EventName eventName, const EventParameters& parameters) {
    Send(EventNameText(eventName), parameters);
}

void SendEvent::Send(std::string_view eventName, const EventParameters& parameters) {
    ThirdPartyManager* manager = ThirdPartyManager::Instance();
    IAnalytics* analytics = manager ? manager->analytics() : nullptr;
    // Parameters are typed only past this check, so an unsupported value throws only once events
    // are really being sent.
    if (!manager || !manager->IsFetchDone() || !analytics) {
        engine::Log::Debug("Not complate initialize quill.");
        return;
    }
    std::vector<AnalyticsParameter> typed;
    std::string texts;
    for (const auto& [key, value] : parameters) {
        // Typing every value before the log line and LogEvent means a throw leaves neither behind.
        typed.push_back(Typed(key, value));
        if (!texts.empty()) texts += ", ";
        // The log shows the boxed text, not the typed value: a true is_clear is logged as "True"
        // but sent as 1.
        texts += key + " = " + ToText(value);
    }
    engine::Log::Info("Logging event - " + std::string(eventName) + ": " + texts);
    analytics->LogEvent(eventName, typed);
}

}  // namespace ThirdParty
