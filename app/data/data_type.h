/// The keys of the player data. A key's name is its preference key; its default is declared
/// with the same annotations as the configuration keys.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "services/config/default_value_attribute.h"

namespace HyperCasualTemplate {

enum class DataType : int32_t {
    Seed,
    CurrentLevel,
    IsSoundOn,
    IsVibrationOn,
    CurrentLanguage,  // -1: the device's language
    GdprAnalyticsSupport,
    GdprAdvertising,
    GdprCheckState,
};

inline constexpr std::array<DataType, 8> kAllDataTypes = {DataType::Seed,
                                                          DataType::CurrentLevel,
                                                          DataType::IsSoundOn,
                                                          DataType::IsVibrationOn,
                                                          DataType::CurrentLanguage,
                                                          DataType::GdprAnalyticsSupport,
                                                          DataType::GdprAdvertising,
                                                          DataType::GdprCheckState};

std::string_view DataTypeName(DataType key);

}  // namespace HyperCasualTemplate

template <>
struct ThirdParty::DefaultValueTable<HyperCasualTemplate::DataType> {
    static const DefaultValueAttribute* Find(HyperCasualTemplate::DataType key);
};
