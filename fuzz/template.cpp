// Template, scene and stage JSON through the engine's own builder, with every component of the
// game registered: an input with "objects" is loaded as a scene, any other as a template whose
// nested references reach the shipped templates. Component callbacks do not run (as in
// `inkfront validate`), so this covers building, settings and references.
#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const fuzzing::AssetMirror mirror({"Scenes"});
    static const bool quiet = (fuzzing::QuietLog(), true);
    (void)quiet;
    const std::string_view text = fuzzing::Text(data, size);
    auto json = fuzzing::Json(text);
    if (!json) return 0;
    engine::Engine eng;
    eng.SetActivationSuppressed(true);
    try {
        if (json->is_object() && json->contains("objects")) {
            mirror.Write("Scenes/Fuzz.json", text);
            eng.LoadSceneImmediately("Fuzz");
        } else {
            const engine::Template t("Fuzz/Input", "input.json", std::move(*json));
            eng.Instantiate(t);
        }
    } catch (const engine::AssetError&) {
    }
    return 0;
}
