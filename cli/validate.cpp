// `inkfront validate`: loads every scene, template and asset and reports each problem on one
// line (file and JSON path), exiting non-zero when there is any.
#include <filesystem>
#include <iostream>
#include <memory>

#include "cli/commands.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "game/flow/asset_check.h"

namespace inkfront::cli {

namespace fs = std::filesystem;

int RunValidate() {
    const fs::path root = engine::AssetRoot();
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
    const HC::AssetCheck check = HC::CheckAssets([nameEach](const std::string& path) {
        if (nameEach) std::cerr << "checked " << path << "\n";
    });
    engine::Log::SetMinimumLevel(level);

    // The problems are diagnostics; the summary is the result.
    for (auto& p : check.problems) std::cerr << p << "\n";
    std::cout << "validate: " << check.templates << " templates, " << check.scenes << " scenes, "
              << check.problems.size() << " problem(s)\n";
    return check.problems.empty() ? 0 : 1;
}

void AddValidateCommand(CLI::App& app, Commands& commands) {
    auto* cmd = app.add_subcommand(
        "validate", "Check every scene, template and asset (-v names each template checked)");
    commands.entries.push_back({cmd, [] { return RunValidate(); }});
}

}  // namespace inkfront::cli
