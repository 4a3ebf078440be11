/// A soak run: many levels in one process, played by the bot through the result screen and the
/// real scene reloads, as a person playing for an hour would, to show what grows from level to
/// level (scene objects, resident memory).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace inkfront::headless {

struct SoakLevel {
    int level = 0;        // the level number the begin screen showed
    std::string stage;    // the stage template's object name
    std::string result;   // "win" or "lose"
    int frames = 0;       // frames of play
    int objects = 0;      // scene objects alive as the level began
    long residentKb = 0;  // resident memory of the process as the level ended
    int logLines = 0;     // log lines the game kept as the level ended
};

/// Plays `levels` levels in one headless game with the bot: a won level goes on to the next,
/// a lost one is played again, each through the result screen's button and a scene reload.
/// `each` is called after every level. Throws std::runtime_error when a level does not end
/// within `maxFrames` frames of play or the next level does not load.
void RunSoak(int levels, uint64_t seed, int maxFrames,
             const std::function<void(const SoakLevel&)>& each);

/// Resident memory of this process in KiB (VmRSS of /proc/self/status); 0 when unknown.
long ResidentKb();

}  // namespace inkfront::headless
