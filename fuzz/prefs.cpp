// The preferences file: any content loads (a bad file is set aside) and reads back.
#include "engine/core/prefs.h"

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initialiser runs once per process, so logging is silenced only on the first input.
    static const bool quiet = (fuzzing::QuietLog(), true);
    (void)quiet;
    static const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                             ("inkfront-fuzz-prefs-" + std::to_string(getpid()));
    // Starts each input from an empty folder, so no file from an earlier one remains.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path file = dir / "prefs.json";
    const std::string_view text = fuzzing::Text(data, size);
    // The temporary stream closes at the end of this statement, so the content is written before
    // Prefs opens the file.
    std::ofstream(file, std::ios::binary)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    engine::Prefs prefs(file);
    prefs.GetInt("ClearStageLevel", 1);
    prefs.GetFloat("Volume", 1.0f);
    prefs.GetString("Language", "");
    return 0;
}
