/*
 * Turns the text of a fetched document into typed parameters. TakeRemoteParameters parses it,
 * looks up each member's default and lets Fit convert the value to that default's kind; a member
 * that yields nothing is logged and skipped, so one bad value does not cost the others. Before
 * defaults exist, the JSON type alone decides how a value is stored.
 */
#include "services/platform/remote_parameters.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace ThirdParty {

namespace {

// The parser stores non-negative integers as unsigned, so the upper bound needs its own test:
// 9223372036854775807 fits, 9223372036854775808 does not. A number written as 1.0 is a float and
// fails at once.
bool FitsInt64(const nlohmann::json& v) {
    return v.is_number_integer() &&
           !(v.is_number_unsigned() &&
             v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()));
}

const char* KindName(ValueKind kind) {
    switch (kind) {
        case ValueKind::Boolean:
            return "a boolean";
        case ValueKind::Int32:
        case ValueKind::Int64:
            return "an integer";
        case ValueKind::Single:
        case ValueKind::Double:
            return "a number";
        case ValueKind::String:
            return "a string";
        case ValueKind::None:
            break;
    }
    return "nothing";
}

/// The fetched value as its default's kind; nothing when it does not fit.
BoxedValue Fit(const nlohmann::json& v, ValueKind kind) {
    switch (kind) {
        case ValueKind::Boolean:
            if (v.is_boolean()) return v.get<bool>();
            break;
        case ValueKind::Int32:
            if (v.is_number_integer() && v >= std::numeric_limits<int32_t>::min() &&
                v <= std::numeric_limits<int32_t>::max())
                return v.get<int64_t>();
            break;
        case ValueKind::Int64:
            if (FitsInt64(v)) return v.get<int64_t>();
            break;
        case ValueKind::Single:
            // Read as a float later: a larger magnitude would turn into infinity.
            if (v.is_number() && std::isfinite(v.get<double>()) &&
                std::fabs(v.get<double>()) <= std::numeric_limits<float>::max())
                return v.get<double>();
            break;
        // Integers are accepted here too: 3 is kept as 3.0.
        case ValueKind::Double:
            if (v.is_number() && std::isfinite(v.get<double>())) return v.get<double>();
            break;
        case ValueKind::String:
            if (v.is_string()) return v.get<std::string>();
            break;
        case ValueKind::None:
            break;
    }
    return {};
}

}  // namespace

std::optional<RemoteParameters> TakeRemoteParameters(std::string_view body,
                                                     const ConfigDefaults& defaults) {
    // The last argument turns exceptions off, so malformed text gives a discarded value instead of
    // a throw. An empty object passes the next test and returns an empty map, not nullopt.
    nlohmann::json doc = nlohmann::json::parse(body, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return std::nullopt;
    RemoteParameters taken;
    for (const auto& [name, value] : doc.items()) {
        const BoxedValue* def = nullptr;
        // The search does not stop at a match, so the last of several defaults with one name
        // decides.
        for (const auto& [key, d] : defaults)
            if (key == name) def = &d;
        if (!def) {
            // A name missing from a non-empty list is dropped, while an empty list sends the value
            // to the checks by JSON type below, where arrays, objects, nulls and integers beyond
            // 64 signed bits get the warning.
            if (!defaults.empty()) {
                engine::Log::Warning("remote configuration: unknown parameter \"" + name +
                                     "\" ignored");
                continue;
            }
            // No defaults given yet: any plain value is kept as it is.
            if (value.is_boolean())
                taken[name] = value.get<bool>();
            else if (FitsInt64(value))
                taken[name] = value.get<int64_t>();
            else if (value.is_number_float())
                taken[name] = value.get<double>();
            else if (value.is_string())
                taken[name] = value.get<std::string>();
            else
                engine::Log::Warning("remote configuration: parameter \"" + name +
                                     "\" is not a plain value; ignored");
            continue;
        }
        BoxedValue fitted = Fit(value, KindOf(*def));
        // None marks a misfit, for instance "5" in quotes for an integer default. A default that
        // is itself None has no kind to fit, so its parameter ends here too.
        if (IsNone(fitted)) {
            engine::Log::Warning("remote configuration: parameter \"" + name + "\" must be " +
                                 KindName(KindOf(*def)) + "; ignored");
            continue;
        }
        taken[name] = std::move(fitted);
    }
    return taken;
}

}  // namespace ThirdParty
