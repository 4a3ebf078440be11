/*
 * Writes a record and a debug line for each launch, noting whether a key came but not its text.
 */
#include "services/platform/attribution_sdk.h"

#include "engine/core/log.h"

namespace ThirdParty {

void DesktopAttributionSdk::Connect(const std::string& apiKey) {
    _out.Append({{"sdk", "attribution"}, {"call", "connect"}, {"hasApiKey", !apiKey.empty()}});
    engine::Log::Debug("attribution: launch reported");
}

}  // namespace ThirdParty
