// The master-data CSV reader: any text either gives records or the one CSV error.
#include "app/master/csv_utility.h"
#include "engine/core/errors.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = fuzzing::Text(data, size);
    for (bool removeTitle : {false, true}) {
        try {
            HC::Utility::ConvertCSV(text, removeTitle);
        } catch (const engine::GameError&) {
        }
    }
    HC::Utility::ConvertCamelToSnake(text);
    return 0;
}
