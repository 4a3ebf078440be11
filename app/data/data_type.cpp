/*
 * Keeps the name and default of each player-data key in one table. DataTypeName and the
 * DefaultValueTable lookup both go through RowOf, so the two cannot disagree about a key. The type
 * of a default matters as well as its value, because Data reads the entry in that kind.
 */
#include "app/data/data_type.h"

#include <string>

namespace HyperCasualTemplate {

namespace {

using ThirdParty::DefaultValueAttribute;

/// Every player-data key sorts at the same priority and has no display name.
constexpr int32_t kSortPriority = 100;

struct DataRow {
    DataType key;
    std::string_view name;
    DefaultValueAttribute attribute;
};

// Built on first use and kept until the program ends, so the row pointers and name views handed
// out stay valid. A new key needs a row here and a larger array size.
const std::array<DataRow, 8>& Rows() {
    static const std::array<DataRow, 8> rows = {{
        {DataType::Seed, "Seed", {std::string("0"), kSortPriority, ""}},
        {DataType::CurrentLevel, "CurrentLevel", {int32_t{1}, kSortPriority, ""}},
        {DataType::IsSoundOn, "IsSoundOn", {true, kSortPriority, ""}},
        {DataType::IsVibrationOn, "IsVibrationOn", {true, kSortPriority, ""}},
        {DataType::CurrentLanguage, "CurrentLanguage", {int32_t{-1}, kSortPriority, ""}},
        {DataType::GdprAnalyticsSupport, "GdprAnalyticsSupport", {false, kSortPriority, ""}},
        {DataType::GdprAdvertising, "GdprAdvertising", {false, kSortPriority, ""}},
        {DataType::GdprCheckState, "GdprCheckState", {int32_t{0}, kSortPriority, ""}},
    }};
    return rows;
}

// Gives null for a key without a row, which the callers turn into an empty name or a null
// attribute.
const DataRow* RowOf(DataType key) {
    for (const auto& row : Rows())
        if (row.key == key) return &row;
    return nullptr;
}

}  // namespace

std::string_view DataTypeName(DataType key) {
    const DataRow* row = RowOf(key);
    return row ? row->name : std::string_view{};
}

}  // namespace HyperCasualTemplate

const ThirdParty::DefaultValueAttribute* ThirdParty::DefaultValueTable<
    HyperCasualTemplate::DataType>::Find(HyperCasualTemplate::DataType key) {
    const auto* row = HyperCasualTemplate::RowOf(key);
    return row ? &row->attribute : nullptr;
}
