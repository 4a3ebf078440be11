/// Refilling a kept list without reallocating it frame after frame.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace engine {

/// Makes `to` a copy of `from`. When `to` must grow it takes at least twice its room: a list
/// refilled every frame with slowly growing contents (a region's outline while it is cut)
/// settles after a few frames, where assign alone would allocate anew each frame.
template <class T>
void GrowAssign(std::vector<T>& to, std::span<const T> from) {
    if (from.size() > to.capacity()) to.reserve(std::max(from.size(), 2 * to.capacity()));
    to.assign(from.begin(), from.end());
}

}  // namespace engine
