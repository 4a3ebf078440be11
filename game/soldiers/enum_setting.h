/// Reads an enumeration setting of a template by member name ("armyType": "Enemy").
#pragma once

#include <string>
#include <string_view>

#include "engine/core/settings.h"
#include "game/definitions/enum_names.h"

namespace HC {

/// The member named by `key`, or `fallback` when the key is absent. A name that is no member
/// fails the asset (AssetError naming the file and the JSON path).
template <class E>
E ReadEnumSetting(const engine::Settings& settings, std::string_view key, E fallback) {
    if (!settings.Has(key)) return fallback;
    const std::string name = settings.String(key);
    if (const auto value = EnumFromName<E>(name)) return *value;
    settings.Fail(key, "\"" + name + "\" is not a member of the enumeration");
}

}  // namespace HC
