/// Localised texts for what code draws without a label component (the house-ad card, the
/// client's own overlays): the same text tables and fallback as the labels.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class Engine;
}

namespace HyperCasualTemplate {

/// The text of `key` for the device language, else for the default language of the app
/// settings; `key` itself when no table has it. Main thread (reads cached assets).
std::string LocalizedText(engine::Engine& engine, std::string_view key);

}  // namespace HyperCasualTemplate
