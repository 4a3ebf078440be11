/// The keys of the configuration store. A key's name is at once the remote parameter name and
/// the preference key of its local override.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/config/default_value_attribute.h"

namespace ThirdParty {

enum class Config : int32_t {
    AdInterval,            // seconds between interstitials
    ShowAppReviewMission,  // level at which the review prompt shows
    NotificationTime,      // "hh:mm" of the daily reminder
    is_gdpr_countries,     // whether the consent dialog applies
    EnableProdDebug,       // whether the release-build debug overlay shows
};

inline constexpr std::array<Config, 5> kAllConfigs = {
    Config::AdInterval, Config::ShowAppReviewMission, Config::NotificationTime,
    Config::is_gdpr_countries, Config::EnableProdDebug};

/// The key's name as spelled in the preferences store and by the remote service.
std::string_view ConfigName(Config config);

template <>
struct DefaultValueTable<Config> {
    static const DefaultValueAttribute* Find(Config config);
};

}  // namespace ThirdParty
