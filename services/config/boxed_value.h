/// A boxed value: one of the six kinds the configuration and player-data defaults may take, or
/// nothing. With the general converter that the typed reads of both stores use.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>

namespace ThirdParty {

/// `std::monostate` is "nothing" (no default, no remote value yet).
using BoxedValue = std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string>;

/// The kind of a boxed value, in the order of the variant.
enum class ValueKind : int32_t { None, Boolean, Int32, Int64, Single, Double, String };

inline ValueKind KindOf(const BoxedValue& value) {
    return static_cast<ValueKind>(value.index());
}
inline bool IsNone(const BoxedValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

/// The value's standard text: booleans "True" or "False", integers in decimal, floats in their
/// shortest round-trip form ("0.2", "15"), nothing as the empty text.
std::string ToText(const BoxedValue& value);

bool ToBool(const BoxedValue& value);
int32_t ToInt(const BoxedValue& value);
int64_t ToInt64(const BoxedValue& value);
float ToFloat(const BoxedValue& value);
double ToDouble(const BoxedValue& value);

/// The general converter of the typed reads: number to number, text to number or boolean by
/// parsing, anything to text. Nothing, and text that does not parse, give T{}.
template <class T>
T ConvertTo(const BoxedValue& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return ToBool(value);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return ToInt(value);
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return ToInt64(value);
    } else if constexpr (std::is_same_v<T, float>) {
        return ToFloat(value);
    } else if constexpr (std::is_same_v<T, double>) {
        return ToDouble(value);
    } else {
        static_assert(std::is_same_v<T, std::string>,
                      "bool, int, int64_t, float, double or string");
        return ToText(value);
    }
}

}  // namespace ThirdParty
