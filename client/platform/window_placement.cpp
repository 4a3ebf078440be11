/*
 * Turns a small JSON file into a window placement and back, and adjusts a placement to the
 * displays at hand. Loading runs through a size-limited read, a parse that does not throw and a
 * range check on each number; a failure at any step gives an empty result, while a failed save
 * throws. Fitting is a separate step that touches no file, so a loaded placement may still lie off
 * every display until it is fitted.
 */
#include "client/platform/window_placement.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "client/platform/window_options.h"
#include "engine/core/errors.h"
#include "engine/core/file_read.h"
#include "engine/core/log.h"
#include "engine/core/safe_file.h"

namespace inkfront::client {

namespace {

// Bounds x and y so that later sums stay far from int's limits: 65536 plus the longest side,
// 16384, is 81920.
constexpr int kMaxCoordinate = 65536;

std::optional<int> IntIn(const nlohmann::json& json, const char* key, int low, int high) {
    auto it = json.find(key);
    if (it == json.end() || !it->is_number_integer()) return {};
    // Read wide and compared before narrowing, so 5000000000 is refused instead of being cut to
    // some int that might pass.
    const auto value = it->get<long long>();
    if (value < low || value > high) return {};
    return static_cast<int>(value);
}

// A placement is a line of JSON; anything near this size is not one.
constexpr std::uintmax_t kMaxPlacementBytes = 64u << 10;

// The text of `file`: nothing when there is no file, and nothing with one warning when what
// stands there is no regular file (a FIFO would block the start), cannot be read or is too
// large; what it is never blocks the read.
std::optional<std::string> ReadPlacementFile(const std::filesystem::path& file) {
    engine::FileText read = engine::ReadFileText(file, kMaxPlacementBytes);
    using Status = engine::FileText::Status;
    if (read.status == Status::Read) return std::move(read.text);
    // No file is the normal state of a first run, so it gets no warning.
    if (read.status == Status::Missing) return {};
    const std::string why = read.status == Status::NotRegular ? "not a regular file"
                            : read.status == Status::TooLarge
                                ? "too large for a window placement"
                                : "cannot be read (" + read.reason + ")";
    engine::Log::Warning(file.string() + ": " + why + "; the window opens as new");
    return {};
}

}  // namespace

std::optional<WindowPlacement> LoadWindowPlacement(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadPlacementFile(file);
    if (!text) return {};
    // With exceptions off, broken text gives a discarded value. That is not an object, so every
    // field below comes out empty and the one warning covers it.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    auto x = json.is_object() ? IntIn(json, "x", -kMaxCoordinate, kMaxCoordinate) : std::nullopt;
    auto y = json.is_object() ? IntIn(json, "y", -kMaxCoordinate, kMaxCoordinate) : std::nullopt;
    auto w = json.is_object() ? IntIn(json, "width", 1, kMaxWindowSide) : std::nullopt;
    auto h = json.is_object() ? IntIn(json, "height", 1, kMaxWindowSide) : std::nullopt;
    auto full = json.is_object() ? json.find("fullscreen") : json.end();
    if (!x || !y || !w || !h || full == json.end() || !full->is_boolean()) {
        engine::Log::Warning(file.string() + ": not a window placement; the window opens as new");
        return {};
    }
    // Sizes from 1 to 199 are accepted as a placement but grown: a width of 50 becomes 200.
    return WindowPlacement{*x, *y, std::max(*w, kMinWindowSide), std::max(*h, kMinWindowSide),
                           full->get<bool>()};
}

void SaveWindowPlacement(const std::filesystem::path& file, const WindowPlacement& placement) {
    const nlohmann::json json = {{"x", placement.x},
                                 {"y", placement.y},
                                 {"width", placement.width},
                                 {"height", placement.height},
                                 {"fullscreen", placement.fullscreen}};
    // Lives until the function returns, so the file is replaced while the lock is held; without
    // the lock nothing is written.
    const engine::FileLock lock(file, engine::FileLock::Mode::Wait);
    const std::string problem =
        lock.held() ? engine::ReplaceFile(file, json.dump(2) + "\n") : lock.problem();
    if (!problem.empty()) throw engine::GameError("cannot write " + file.string() + ": " + problem);
}

WindowPlacement FitToDisplays(WindowPlacement placement, const std::vector<SDL_Rect>& displays) {
    if (displays.empty()) return placement;
    int maxW = 0, maxH = 0;
    for (const SDL_Rect& d : displays) {
        maxW = std::max(maxW, d.w);
        maxH = std::max(maxH, d.h);
    }
    // The lower bound gives way on a tiny display, because std::clamp needs low <= high: at 160
    // wide the range is 160 to 160, not 200 to 160.
    placement.width = std::clamp(placement.width, std::min(kMinWindowSide, maxW), maxW);
    placement.height = std::clamp(placement.height, std::min(kMinWindowSide, maxH), maxH);
    // The top edge is where the window is grabbed: some of it must lie on a display.
    const SDL_Rect top{placement.x, placement.y, placement.width, 1};
    const bool visible = std::any_of(displays.begin(), displays.end(), [&](const SDL_Rect& d) {
        SDL_Rect overlap;
        return SDL_IntersectRect(&top, &d, &overlap) == SDL_TRUE;
    });
    // On a lone 1920x1080 display at 0,0, a 540x960 window at x 1920 starts just past the edge,
    // overlaps nothing and moves to 690,60. The size is cut again first, since this display may be
    // smaller than the maxima and centring would then start outside it.
    if (!visible) {
        const SDL_Rect& first = displays.front();
        placement.width = std::min(placement.width, first.w);
        placement.height = std::min(placement.height, first.h);
        placement.x = first.x + (first.w - placement.width) / 2;
        placement.y = first.y + (first.h - placement.height) / 2;
    }
    return placement;
}

}  // namespace inkfront::client
