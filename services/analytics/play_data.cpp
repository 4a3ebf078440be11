/*
 * Converts play records between rows in memory and JSON text in the preferences store. Changes
 * made through Find stay in that copy until StorePlayData writes it back.
 */
#include "services/analytics/play_data.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/prefs.h"

namespace ThirdParty {

namespace {

// Guards the narrowing in FromJson: 2147483648 is an integer in JSON but does not fit, so its row
// is refused.
bool IsInt32(const nlohmann::json& v) {
    return v.is_number_integer() && v >= std::numeric_limits<int32_t>::min() &&
           v <= std::numeric_limits<int32_t>::max();
}

}  // namespace

// Returns the first match. The pointer goes into `details`, so adding rows can invalidate it.
PlayDataDetail* PlayData::Find(int32_t level) {
    for (auto& d : details)
        if (d.Level == level) return &d;
    return nullptr;
}

std::string PlayData::ToJson() const {
    // Starting from an explicit array makes an empty record set write `[]`; a null would be
    // refused by FromJson.
    nlohmann::json rows = nlohmann::json::array();
    for (const auto& d : details) rows.push_back({{"Level", d.Level}, {"PlayCount", d.PlayCount}});
    return nlohmann::json{{"details", std::move(rows)}}.dump();
}

PlayData PlayData::FromJson(std::string_view text) {
    PlayData data;
    if (text.empty()) return data;
    // The `false` turns off exceptions, so malformed text comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    bool ok = !doc.is_discarded() && doc.is_object() && doc.contains("details") &&
              doc["details"].is_array();
    if (ok) {
        for (const auto& row : doc["details"]) {
            if (!row.is_object() || !row.contains("Level") || !row.contains("PlayCount") ||
                !IsInt32(row["Level"]) || !IsInt32(row["PlayCount"])) {
                ok = false;
                break;
            }
            data.details.push_back({row["Level"].get<int32_t>(), row["PlayCount"].get<int32_t>()});
        }
    }
    if (!ok) {
        engine::Log::Warning(std::string("stored ") + kPlayDataKey +
                             " is not valid play records; starting with none");
        // One bad row rejects the whole text; `data` may already hold the rows before it, so a new
        // empty object is returned.
        return {};
    }
    return data;
}

PlayData LoadPlayData(const engine::Prefs& prefs) {
    return PlayData::FromJson(prefs.GetString(kPlayDataKey, ""));
}

void StorePlayData(engine::Prefs& prefs, const PlayData& data) {
    prefs.SetString(kPlayDataKey, data.ToJson());
    prefs.Save();
}

}  // namespace ThirdParty
