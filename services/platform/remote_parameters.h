/// The parameters of a fetched remote configuration document: one JSON object of parameter
/// name to value, each kept only when it fits the kind of its in-app default.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "services/config/boxed_value.h"
#include "services/platform/remote_config.h"

namespace ThirdParty {

using RemoteParameters = std::map<std::string, BoxedValue, std::less<>>;

/// The members of `body` that fit their defaults; a parameter without a default, or one that
/// does not fit (a number beyond a float for a float default, an integer beyond 32 or 64 bits),
/// is ignored with a warning. With no defaults at all, every plain value is kept as it is.
/// Nothing when `body` is not a JSON object.
std::optional<RemoteParameters> TakeRemoteParameters(std::string_view body,
                                                     const ConfigDefaults& defaults);

}  // namespace ThirdParty
