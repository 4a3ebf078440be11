/// Default-value annotations on enumeration members: a boxed default, a sort priority and a
/// display name, fixed at build time. An annotated enumeration specialises DefaultValueTable
/// (a static table per enumeration); the four lookups below work on any such enumeration.
/// Nothing orders members by sort priority: listings stay in declaration order.
#pragma once

#include <cstdint>
#include <string>

#include "services/config/boxed_value.h"

namespace ThirdParty {

struct DefaultValueAttribute {
    BoxedValue defaultValue;
    int32_t sortPriority = 0;
    /// Empty when not given.
    std::string displayName;
};

/// Specialise for an annotated enumeration E with
///   static const DefaultValueAttribute* Find(E member);  // null: member carries no annotation
template <class E>
struct DefaultValueTable;

/// The boxed default; nothing when the member carries no annotation.
template <class E>
BoxedValue GetDefaultValue(E member) {
    const DefaultValueAttribute* a = DefaultValueTable<E>::Find(member);
    return a ? a->defaultValue : BoxedValue{};
}

/// The default converted to T; false, 0, 0.0 or the empty text without an annotation.
template <class T, class E>
T GetDefaultValue(E member) {
    const DefaultValueAttribute* a = DefaultValueTable<E>::Find(member);
    return a ? ConvertTo<T>(a->defaultValue) : T{};
}

/// The sort priority; 0 without an annotation.
template <class E>
int32_t GetSortPriority(E member) {
    const DefaultValueAttribute* a = DefaultValueTable<E>::Find(member);
    return a ? a->sortPriority : 0;
}

/// The display name; empty without an annotation.
template <class E>
std::string GetDisplayName(E member) {
    const DefaultValueAttribute* a = DefaultValueTable<E>::Find(member);
    return a ? a->displayName : std::string{};
}

}  // namespace ThirdParty
