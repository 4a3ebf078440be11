#include "app/master/text_resource.h"

#include <fstream>
#include <sstream>

#include "engine/core/errors.h"
#include "engine/core/resources.h"

namespace HC {

namespace {
constexpr std::string_view kTextExtension = ".csv";
}  // namespace

std::string LoadTextResource(std::string_view resourcePath) {
    const std::filesystem::path file = engine::AssetRoot() / "Resources" /
                                       (std::string(resourcePath) + std::string(kTextExtension));
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw engine::GameError("text resource " + std::string(resourcePath) + " not found (" +
                                file.string() + ")");
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        throw engine::GameError("text resource " + std::string(resourcePath) +
                                " could not be read");
    return text.str();
}

}  // namespace HC
