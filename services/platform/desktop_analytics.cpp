/*
 * Turns each analytics event into a JSON record with an array of typed parameters and appends it
 * to the record file.
 */
#include "services/platform/desktop_analytics.h"

namespace ThirdParty {

void DesktopAnalytics::SetSessionTimeoutDuration(std::chrono::seconds timeout) {
    _sessionTimeout = timeout;
}

void DesktopAnalytics::LogEvent(std::string_view name,
                                const std::vector<AnalyticsParameter>& parameters) {
    // Events logged while collection is off are dropped, not kept for later.
    if (!_enabled) return;
    nlohmann::json params = nlohmann::json::array();
    for (const auto& p : parameters) {
        nlohmann::json item{{"name", p.name}};
        if (auto* s = std::get_if<std::string>(&p.value)) {
            item["type"] = "string";
            item["value"] = *s;
        } else if (auto* i = std::get_if<int64_t>(&p.value)) {
            item["type"] = "integer";
            item["value"] = *i;
        } else {
            item["type"] = "floating";
            // Another alternative in the variant would need its own branch, since std::get<double>
            // throws for it.
            item["value"] = std::get<double>(p.value);
        }
        params.push_back(std::move(item));
    }
    _out.Append({{"event", std::string(name)}, {"parameters", std::move(params)}});
}

}  // namespace ThirdParty
