// Replay and pointer-recording files: parsed, or refused with an AssetError.
#include "headless/replay.h"

#include "engine/core/errors.h"
#include "engine/input/pointer_recording.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto json = fuzzing::Json(fuzzing::Text(data, size));
    // Input that yields no JSON value never reaches either reader.
    if (!json) return 0;
    try {
        inkfront::headless::Replay::FromJson(*json, "fuzz.json");
    } catch (const engine::AssetError&) {
    }
    // A separate try lets this reader run even when the first has refused the document. Other
    // exception types still escape.
    try {
        engine::PointerRecording::FromJson(*json, "fuzz.json");
    } catch (const engine::AssetError&) {
    }
    return 0;
}
