/// Typed access to the player data in the engine's preferences store, by key. A boolean is
/// kept as integer 1 or 0, an integer as a 32-bit integer, a float as a float, a text as a
/// string; every write is saved at once. Main thread, with a current engine.
#pragma once

#include <string>

#include "app/data/data_type.h"
#include "services/config/boxed_value.h"

namespace HyperCasualTemplate {

class Data {
  public:
    /// The stored value, or the key's default when none is stored, converted to T.
    template <class T>
    static T GetValue(DataType dataType) {
        return ThirdParty::ConvertTo<T>(GetBoxedValue(dataType));
    }
    /// GetValue before conversion, in the kind of the key's default.
    static ThirdParty::BoxedValue GetBoxedValue(DataType dataType);
    /// Stores `value` by its own kind and saves. Throws GameError for nothing.
    static void SetValue(DataType dataType, const ThirdParty::BoxedValue& value);

    static std::string Seed() { return GetValue<std::string>(DataType::Seed); }
    static void Seed(const std::string& value) { SetValue(DataType::Seed, value); }
    static int CurrentLevel() { return GetValue<int>(DataType::CurrentLevel); }
    static void CurrentLevel(int value) { SetValue(DataType::CurrentLevel, value); }
    static bool IsSoundOn() { return GetValue<bool>(DataType::IsSoundOn); }
    static void IsSoundOn(bool value) { SetValue(DataType::IsSoundOn, value); }
    static bool IsVibrationOn() { return GetValue<bool>(DataType::IsVibrationOn); }
    static void IsVibrationOn(bool value) { SetValue(DataType::IsVibrationOn, value); }
};

}  // namespace HyperCasualTemplate
