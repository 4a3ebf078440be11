/*
 * Loads a CSV text by resource path: the path is checked, joined to the Resources folder with its
 * extension, and the file is read whole.
 */
#include "app/master/text_resource.h"

#include "engine/core/errors.h"
#include "engine/core/file_read.h"
#include "engine/core/resources.h"

namespace HC {

namespace {
constexpr std::string_view kTextExtension = ".csv";
}  // namespace

std::string LoadTextResource(std::string_view resourcePath) {
    // Checked before the path is joined or looked up, so a rejected path never reaches the file
    // system.
    if (auto problem = engine::AssetPathProblem(resourcePath); !problem.empty())
        throw engine::GameError("text resource " + problem);
    const std::filesystem::path file = engine::AssetRoot() / "Resources" /
                                       (std::string(resourcePath) + std::string(kTextExtension));
    if (!std::filesystem::exists(file))
        throw engine::GameError("text resource " + std::string(resourcePath) + " not found (" +
                                file.string() + ")");
    try {
        return engine::ReadRegularFile(file);
    } catch (const engine::AssetError& e) {
        // Rethrown as GameError so that the message also names the resource.
        throw engine::GameError("text resource " + std::string(resourcePath) + ": " + e.what());
    }
}

}  // namespace HC
