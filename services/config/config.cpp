/*
 * Holds the fixed table that ties each configuration key to its name, default, sort priority and
 * display name, and answers lookups by a linear search.
 */
#include "services/config/config.h"

#include <string>

namespace ThirdParty {

namespace {

// A new key needs a row here as well as its entries in the enumeration and in kAllConfigs.
struct ConfigRow {
    Config config;
    std::string_view name;
    DefaultValueAttribute attribute;
};

const std::array<ConfigRow, 5>& Rows() {
    // Built on first call, so lookups also work during static initialization elsewhere, and the
    // pointers and views handed out stay valid afterwards. The explicit types choose the kind of
    // each default, which in turn decides how the store reads and saves the key.
    static const std::array<ConfigRow, 5> rows = {{
        {Config::AdInterval, "AdInterval", {int32_t{15}, 200, ""}},
        {Config::ShowAppReviewMission, "ShowAppReviewMission", {int32_t{3}, 201, ""}},
        {Config::NotificationTime, "NotificationTime", {std::string("19:00"), 202, ""}},
        {Config::is_gdpr_countries, "is_gdpr_countries", {false, 203, "GDPR"}},
        {Config::EnableProdDebug, "EnableProdDebug", {false, 900, ""}},
    }};
    return rows;
}

const ConfigRow* RowOf(Config config) {
    for (const auto& row : Rows())
        if (row.config == config) return &row;
    // A key without a row gets an empty name and no attribute, hence a default that holds nothing.
    return nullptr;
}

}  // namespace

std::string_view ConfigName(Config config) {
    const ConfigRow* row = RowOf(config);
    return row ? row->name : std::string_view{};
}

const DefaultValueAttribute* DefaultValueTable<Config>::Find(Config config) {
    const ConfigRow* row = RowOf(config);
    return row ? &row->attribute : nullptr;
}

}  // namespace ThirdParty
