/// The battle's tuning keys in the preferences store, each with the type the tuning manager
/// reads it as (an integer or a float; a value stored as the other type is not seen) and the
/// value it falls back to when nothing is stored.
#pragma once

#include <span>
#include <string_view>

namespace inkfront::headless {

struct TuningKey {
    std::string_view key;
    bool isFloat;
    float fallback;
};

/// Every tuning key, in a fixed order.
std::span<const TuningKey> TuningKeys();
/// The tuning key named `key`; null for another key.
const TuningKey* FindTuningKey(std::string_view key);

}  // namespace inkfront::headless
