/// Names of enumeration members, for every enumeration of the game.
///
/// C++ cannot list an enumeration's members, yet the state machine matches class names against
/// them and the logs print them. An enumeration declared with HC_ENUM (namespace scope) or
/// HC_NESTED_ENUM (inside a class) gets a compile-time name table, found by argument-dependent
/// lookup; EnumName, EnumNames, EnumValues and EnumFromName work on any such enumeration.
/// Members take their values in declaration order from 0 (no explicit initialisers), which is
/// what lets a value index its name.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace HC::detail {

constexpr bool IsNameSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

constexpr std::string_view TrimName(std::string_view text) {
    while (!text.empty() && IsNameSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsNameSpace(text.back())) text.remove_suffix(1);
    return text;
}

/// Number of members in a stringised member list ("A, B, C" -> 3).
constexpr std::size_t CountEnumNames(std::string_view list) {
    if (TrimName(list).empty()) return 0;
    std::size_t count = 1;
    for (char c : list)
        if (c == ',') ++count;
    return count;
}

/// Splits a stringised member list into trimmed names. A member with an initialiser does not
/// compile: its value would no longer be its position.
template <std::size_t N>
constexpr std::array<std::string_view, N> SplitEnumNames(std::string_view list) {
    std::array<std::string_view, N> names{};
    std::size_t index = 0;
    while (index < N) {
        std::size_t comma = list.find(',');
        std::string_view item = TrimName(list.substr(0, comma));
        if (item.empty() || item.find('=') != std::string_view::npos)
            throw std::logic_error("enumeration members must be plain names");
        names[index++] = item;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return names;
}

}  // namespace HC::detail

#define HC_ENUM_NAME_TABLE(Name, ...)                                                    \
    constexpr auto EnumNameTable(Name) {                                                 \
        return ::HC::detail::SplitEnumNames<::HC::detail::CountEnumNames(#__VA_ARGS__)>( \
            #__VA_ARGS__);                                                               \
    }

/// Declares `enum class Name : int { members }` with its name table, at namespace scope.
#define HC_ENUM(Name, ...)                 \
    enum class Name : int { __VA_ARGS__ }; \
    HC_ENUM_NAME_TABLE(Name, __VA_ARGS__)

/// Same as HC_ENUM for an enumeration nested in a class (the table is a hidden friend).
#define HC_NESTED_ENUM(Name, ...)          \
    enum class Name : int { __VA_ARGS__ }; \
    friend HC_ENUM_NAME_TABLE(Name, __VA_ARGS__)

namespace HC {

/// The member names of E in declaration order.
template <class E>
constexpr auto EnumNames() {
    return EnumNameTable(E{});
}

template <class E>
constexpr std::size_t EnumCount() {
    return EnumNames<E>().size();
}

/// The member values of E in declaration order (parallel to EnumNames).
template <class E>
constexpr std::array<E, EnumCount<E>()> EnumValues() {
    std::array<E, EnumCount<E>()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<E>(i);
    return values;
}

/// The member name of a value; a value without a member prints as its number.
template <class E>
std::string EnumName(E value) {
    constexpr auto names = EnumNames<E>();
    const auto index = static_cast<int>(value);
    if (index >= 0 && static_cast<std::size_t>(index) < names.size())
        return std::string(names[static_cast<std::size_t>(index)]);
    return std::to_string(index);
}

/// The value whose member name is exactly `name` (case-sensitive); empty when none is.
template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
    constexpr auto names = EnumNames<E>();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<E>(i);
    return std::nullopt;
}

}  // namespace HC
