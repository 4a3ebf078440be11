// Remote configuration documents against defaults of every kind, and against none.
#include "engine/core/errors.h"
#include "fuzz/fuzz_support.h"
#include "services/platform/remote_parameters.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The comma expression puts the call inside a static's initialiser, so it runs on the first
    // input only.
    static const bool quiet = (fuzzing::QuietLog(), true);
    (void)quiet;
    const std::string_view text = fuzzing::Text(data, size);
    static const ThirdParty::ConfigDefaults kDefaults = {
        {"AdInterval", int32_t{15}},
        {"Big", int64_t{1}},
        {"Rate", 0.5f},
        {"Precise", 0.25},
        {"On", false},
        {"NotificationTime", std::string("19:00")}};
    // The null entry selects the empty table below, so one input is taken twice: once with six
    // defaults, once with none.
    for (const auto* defaults :
         {&kDefaults, static_cast<const ThirdParty::ConfigDefaults*>(nullptr)}) {
        static const ThirdParty::ConfigDefaults kNone;
        auto taken = ThirdParty::TakeRemoteParameters(text, defaults ? *defaults : kNone);
        if (!taken) continue;
        // Every kept value converts to every kind the game may ask for.
        for (const auto& [name, value] : *taken) {
            // The results are discarded because only the conversions themselves are under test. No
            // handler surrounds them, so an exception from one ends the run as a finding.
            ThirdParty::ToText(value);
            ThirdParty::ToBool(value);
            ThirdParty::ToInt(value);
            ThirdParty::ToInt64(value);
            ThirdParty::ToFloat(value);
            ThirdParty::ToDouble(value);
        }
    }
    return 0;
}
