/*
 * Translates between boxed values and the integer, float and string entries of the preferences
 * store. Reading chooses the entry type by the kind of the key's default, while writing chooses it
 * by the value passed in, so callers must write a key in a kind that matches its default.
 */
#include "app/data/data.h"

#include "engine/core/engine.h"
#include "engine/core/errors.h"

namespace HyperCasualTemplate {

using ThirdParty::BoxedValue;
using ThirdParty::ValueKind;

BoxedValue Data::GetBoxedValue(DataType dataType) {
    engine::Prefs& prefs = engine::Engine::Current().prefs();
    std::string key(DataTypeName(dataType));
    // The default does two jobs: its kind selects the getter below, and its value is returned when
    // nothing is stored.
    BoxedValue fallback = ThirdParty::GetDefaultValue(dataType);
    switch (ThirdParty::KindOf(fallback)) {
        case ValueKind::Boolean:
            // Any stored integer other than 0 reads as true.
            return prefs.GetInt(key, ThirdParty::ToBool(fallback) ? 1 : 0) != 0;
        case ValueKind::Int32:
        case ValueKind::Int64:
            return int32_t{prefs.GetInt(key, ThirdParty::ToInt(fallback))};
        case ValueKind::Single:
        case ValueKind::Double:
            return prefs.GetFloat(key, ThirdParty::ToFloat(fallback));
        case ValueKind::String:
            return prefs.GetString(key, ThirdParty::ToText(fallback));
        case ValueKind::None:
            break;
    }
    throw engine::GameError("The type of the default is an unsupported type.");
}

void Data::SetValue(DataType dataType, const BoxedValue& value) {
    engine::Prefs& prefs = engine::Engine::Current().prefs();
    std::string key(DataTypeName(dataType));
    switch (ThirdParty::KindOf(value)) {
        case ValueKind::Boolean:
            prefs.SetInt(key, std::get<bool>(value) ? 1 : 0);
            break;
        case ValueKind::Int32:
        case ValueKind::Int64:
            prefs.SetInt(key, ThirdParty::ToInt(value));
            break;
        case ValueKind::Single:
        case ValueKind::Double:
            prefs.SetFloat(key, ThirdParty::ToFloat(value));
            break;
        case ValueKind::String:
            prefs.SetString(key, std::get<std::string>(value));
            break;
        case ValueKind::None:
            // Throws before Save, so a value of no kind leaves the store untouched.
            throw engine::GameError("The type of the value is an unsupported type.");
    }
    prefs.Save();
}

}  // namespace HyperCasualTemplate
