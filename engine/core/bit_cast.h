/// The bits of one trivially copyable value as another type of the same size, as std::bit_cast
/// does (which libc++ 13, the WebAssembly build's, lacks).
#pragma once

#include <cstring>
#include <type_traits>

namespace engine {

template <class To, class From>
To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From));
    static_assert(std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace engine
