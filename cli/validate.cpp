// `inkfront validate`: loads every scene, template and asset and reports each problem on one
// line (file and JSON path), exiting non-zero when there is any.
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>

#include "cli/commands.h"
#include "cli/validate_stages.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/engine.h"
#include "engine/core/errors.h"
#include "engine/core/log.h"

namespace inkfront::cli {

namespace fs = std::filesystem;

namespace {

/// Each problem once: a broken file is met again by every template and scene that uses it.
struct Problems {
    std::vector<std::string> lines;
    std::set<std::string> seen;
    void Add(std::string line) {
        if (seen.insert(line).second) lines.push_back(std::move(line));
    }
};

// A folder that cannot be walked is a problem of its own, never an abort.
std::vector<fs::path> JsonFilesBelow(const fs::path& dir, Problems& problems) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::exists(dir, ec)) return out;
    fs::recursive_directory_iterator it(dir, ec), end;
    for (; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError) && it->path().extension() == ".json")
            out.push_back(it->path());
    }
    if (ec) problems.Add(dir.string() + ": cannot be read (" + ec.message() + ")");
    std::sort(out.begin(), out.end());
    return out;
}

std::string ResourcePathOf(const fs::path& file, const fs::path& resources) {
    auto rel = fs::relative(file, resources);
    rel.replace_extension();
    return rel.generic_string();
}

}  // namespace

int RunValidate() {
    Problems problems;
    fs::path root = engine::AssetRoot();
    std::error_code ec;
    if (!fs::is_directory(root, ec)) {
        std::cerr << "validate: " << root.string() << ": not a folder of assets"
                  << (ec ? " (" + ec.message() + ")" : std::string()) << "\n";
        return 2;
    }
    // Component callbacks do not run while validating, but their log lines would be noise.
    const engine::LogLevel level = engine::Log::MinimumLevel();
    const bool nameEach = level == engine::LogLevel::Debug;
    engine::Log::SetMinimumLevel(engine::LogLevel::Error);

    for (auto& file : JsonFilesBelow(root, problems)) {
        try {
            engine::ReadJsonFile(file);
        } catch (const std::exception& e) {
            problems.Add(e.what());
        }
    }
    if (!fs::exists(root / "Settings" / "Project.json", ec))
        problems.Add((root / "Settings" / "Project.json").string() + ": missing");

    int templates = 0, scenes = 0;
    for (auto& file : JsonFilesBelow(root / "Resources", problems)) {
        std::string path = ResourcePathOf(file, root / "Resources");
        if (path.rfind("Master/", 0) == 0) continue;  // text tables, not object templates
        engine::Engine eng;
        eng.SetActivationSuppressed(true);
        try {
            const engine::Template* t = eng.resources().Load(path);
            if (!t) continue;
            eng.Instantiate(*t);
            ++templates;
        } catch (const std::exception& e) {
            problems.Add(e.what());
        }
        if (nameEach) std::cerr << "checked " << path << "\n";
    }
    for (auto& file : JsonFilesBelow(root / "Scenes", problems)) {
        std::string name = file.stem().string();
        engine::Engine eng;
        eng.SetActivationSuppressed(true);
        try {
            eng.LoadSceneImmediately(name);
            ++scenes;
        } catch (const std::exception& e) {
            problems.Add(e.what());
        }
    }
    for (auto& file : JsonFilesBelow(root / "Animation", problems)) {
        try {
            engine::AnimatorController::Parse(engine::ReadJsonFile(file), file.string());
        } catch (const std::exception& e) {
            problems.Add(e.what());
        }
    }
    for (auto& line : CheckStages()) problems.Add(std::move(line));
    engine::Log::SetMinimumLevel(level);

    // The problems are diagnostics; the summary is the result.
    for (auto& p : problems.lines) std::cerr << p << "\n";
    std::cout << "validate: " << templates << " templates, " << scenes << " scenes, "
              << problems.lines.size() << " problem(s)\n";
    return problems.lines.empty() ? 0 : 1;
}

void AddValidateCommand(CLI::App& app, Commands& commands) {
    auto* cmd = app.add_subcommand(
        "validate", "Check every scene, template and asset (-v names each template checked)");
    commands.entries.push_back({cmd, [] { return RunValidate(); }});
}

}  // namespace inkfront::cli
