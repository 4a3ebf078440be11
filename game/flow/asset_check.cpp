/*
 * Collects the faults of the assets in one list instead of stopping at the first. CheckAssets
 * parses the JSON below the asset root, then instantiates templates, loads scenes, parses
 * animation controllers and adds what the stage rules find. The loading steps run inside
 * `attempt`, which turns an exception into a line of `problems` and lets the next file have its
 * turn.
 */
#include "game/flow/asset_check.h"

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/animation/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/json_reader.h"
#include "engine/core/resources.h"
#include "game/drawing/generate_view.h"
#include "game/flow/stage_check.h"
#include "game/scene/play_ui_root.h"

namespace HC {

namespace fs = std::filesystem;

namespace {

// A folder that cannot be walked is a problem of its own, never an abort.
std::vector<fs::path> JsonFilesBelow(const fs::path& dir, std::vector<std::string>& problems) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::exists(dir, ec)) return out;
    fs::recursive_directory_iterator it(dir, ec), end;
    // A failed step of the walk sets `ec`, which ends the loop and is reported below; a file whose
    // type cannot be read is merely passed over.
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && it->path().extension() == ".json")
            out.push_back(it->path());
    }
    if (ec) problems.push_back(dir.string() + ": cannot be read (" + ec.message() + ")");
    std::sort(out.begin(), out.end());
    return out;
}

std::string ResourcePathOf(const fs::path& file, const fs::path& resources) {
    // Resources/Units/Tank.json becomes "Units/Tank". generic_string writes forward slashes on
    // every platform, which the "Master/" test relies on.
    auto rel = file.lexically_relative(resources);
    rel.replace_extension();
    return rel.generic_string();
}

}  // namespace

AssetCheck CheckAssets(const std::function<void(const std::string&)>& checked) {
    AssetCheck check;
    auto& problems = check.problems;
    const fs::path root = engine::AssetRoot();
    auto attempt = [&](auto&& step) {
        try {
            step();
        } catch (const std::exception& e) {
            problems.push_back(e.what());
        }
    };

    for (auto& file : JsonFilesBelow(root, problems)) attempt([&] { engine::ReadJsonFile(file); });
    std::error_code ec;
    if (!fs::exists(root / "Settings" / "Project.json", ec))
        problems.push_back((root / "Settings" / "Project.json").string() + ": missing");

    for (auto& file : JsonFilesBelow(root / "Resources", problems)) {
        const std::string path = ResourcePathOf(file, root / "Resources");
        if (path.rfind("Master/", 0) == 0) continue;  // text tables, not object templates
        // A new engine per template keeps the objects of one apart from the next. Activation is
        // suppressed before anything is instantiated.
        engine::Engine eng;
        eng.SetActivationSuppressed(true);
        attempt([&] {
            const engine::Template* t = eng.resources().Load(path);
            if (!t) return;
            engine::SceneObject* root = eng.Instantiate(*t);
            if (auto* screen = root->GetComponent<PlayUIRoot>()) {
                // The inner catch puts the template's file before the message, and the template
                // still counts; an exception from Load or Instantiate skips the count.
                try {
                    FindGenerateButtons(root->GetComponentsInChildren<GenerateView>(true));
                    RequireDrawGauge(screen->drawGaugeView());
                } catch (const std::exception& e) {
                    problems.push_back(t->file() + ": " + e.what());
                }
            }
            ++check.templates;
        });
        if (checked) checked(path);
    }
    for (auto& file : JsonFilesBelow(root / "Scenes", problems)) {
        engine::Engine eng;
        eng.SetActivationSuppressed(true);
        attempt([&] {
            // A scene is loaded by its bare name, "Play" for Scenes/Play.json, and counted only if
            // loading did not throw.
            eng.LoadSceneImmediately(file.stem().string());
            ++check.scenes;
        });
    }
    for (auto& file : JsonFilesBelow(root / "Animation", problems))
        attempt(
            [&] { engine::AnimatorController::Parse(engine::ReadJsonFile(file), file.string()); });
    for (auto& line : CheckStages()) problems.push_back(std::move(line));
    // Each problem once: a broken file is met again by every template and scene that uses it.
    std::set<std::string> seen;
    // `insert` reports false for a line already seen, so the first one stays and the order is
    // kept.
    std::erase_if(problems, [&seen](const std::string& line) { return !seen.insert(line).second; });
    return check;
}

}  // namespace HC
