// Copies the game's own service assets (settings, reminder texts, the service object template)
// into a test's throw-away assets folder, so tests run the real template beside scenes of
// their own.
#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/temp_assets.h"

namespace servicetest {

inline void CopyServiceAssets(const testsupport::TempAssets& assets) {
    namespace fs = std::filesystem;
    const fs::path source = INKFRONT_ASSET_DIR;
    const auto options = fs::copy_options::recursive | fs::copy_options::overwrite_existing;
    fs::copy(source / "Settings", assets.root() / "Settings", options);
    fs::create_directories(assets.root() / "Texts");
    fs::copy(source / "Texts" / "Notifications", assets.root() / "Texts" / "Notifications",
             options);
    fs::create_directories(assets.root() / "Resources" / "Prefabs");
    fs::copy(source / "Resources" / "Prefabs" / "ThirdPartyManager.json",
             assets.root() / "Resources" / "Prefabs" / "ThirdPartyManager.json", options);
}

/// Changes one setting of the ThirdPartyManager component of the copied template.
inline void SetManagerSwitch(const testsupport::TempAssets& assets, const std::string& name,
                             bool value) {
    auto file = assets.root() / "Resources" / "Prefabs" / "ThirdPartyManager.json";
    nlohmann::json doc = nlohmann::json::parse(std::ifstream(file));
    for (auto& c : doc["components"])
        if (c["type"] == "ThirdPartyManager") c["settings"][name] = value;
    std::ofstream(file) << doc.dump(2);
}

}  // namespace servicetest
