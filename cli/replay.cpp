// `inkfront replay`: plays a recorded level again headless and checks every state hash, and
// writes or compares state dumps (where two builds part: frame, object, field); with --watch it
// plays it in a window instead, on the same replayer.
#include "headless/replay.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "cli/commands.h"
#include "cli/output_file.h"
#include "engine/core/errors.h"
#include "engine/core/file_read.h"
#include "headless/state_dump.h"

#if INKFRONT_HAS_CLIENT
#include "cli/client_library.h"
#endif

namespace inkfront::cli {

namespace {

// Filled by the parser and read once the command runs. An empty string means that the option was
// not given.
struct ReplayArguments {
    std::string file;
    bool watch = false;
    bool closeAtEnd = false;
    // Kept as typed; FrameRange reads it when the headless replay starts.
    std::string dumpFrames;
    std::string dumpFile;
    std::string compareDump;
    /// Taken only to be refused: the replay names its stage.
    std::string refusedStage;
};

/// "N" or "A-B" (frames of play done, 1 <= A <= B).
std::pair<int, int> FrameRange(const std::string& text) {
    // The first dash splits the text, so "-3" has an empty first part and "5-" an empty second
    // one; both are refused below.
    const size_t dash = text.find('-');
    auto number = [&](const std::string& part) {
        size_t used = 0;
        int n = 0;
        try {
            // stoi stops at the first character that is not a digit and reports how far it got:
            // "12x" gives 12 with used 2, which is not the part's size of 3.
            n = std::stoi(part, &used);
        } catch (const std::exception&) {
            // npos equals no part's size, so text that is no number, or one too large for an int,
            // meets the same refusal as the other bad values.
            used = std::string::npos;
        }
        // stoi takes a sign as part of the number, so "+5" has to be refused by its first
        // character. The "-5" left over from "1--5" is caught by n < 1.
        if (used != part.size() || n < 1 || part.empty() || part.front() == '+')
            throw std::invalid_argument("--dump-frame wants N or A-B (frames of play, from 1): " +
                                        text);
        return n;
    };
    // Without a dash this substr runs to the end of the text, and the one number is both first and
    // last: "7" means the same as "7-7".
    const int first = number(text.substr(0, dash));
    const int last = dash == std::string::npos ? first : number(text.substr(dash + 1));
    if (last < first)
        throw std::invalid_argument("--dump-frame: " + text + " ends before it begins");
    return {first, last};
}

// A whole level dumped frame by frame is a few tens of MB.
constexpr std::uintmax_t kMaxDumpFileBytes = 256u << 20;

std::string ReadDumpFile(const std::string& path) {
    try {
        return engine::ReadRegularFile(path, kMaxDumpFileBytes);
    } catch (const engine::AssetError& e) {
        // Thrown again with the option's name in front, as the error alone would not say which of
        // the command's files was meant. RunReplay prints it and returns 2.
        throw std::invalid_argument(std::string("--compare-dump ") + e.what());
    }
}

// Returns 0 when the hashes match and every dumped frame was met and equal, 1 for a difference or
// a dump file found unwritable beforehand, and 2 for an exception. The replay, the frame range and
// the expected dumps are all read before the level plays, so bad input costs no run.
int RunReplay(const ReplayArguments& args) {
    using namespace inkfront::headless;
    const std::string& file = args.file;
    try {
        Replay replay = Replay::Load(file);
        std::optional<std::pair<int, int>> range;
        if (!args.dumpFrames.empty()) range = FrameRange(args.dumpFrames);
        std::vector<StateDump> expected;
        if (!args.compareDump.empty()) {
            // A regular file only: a FIFO or a device would block or never end.
            std::istringstream in(ReadDumpFile(args.compareDump));
            expected = ReadStateDumps(in, args.compareDump);
        }
        // Tried after the inputs are read and before the stream below opens the file, which
        // empties an existing one. Without --dump the path is empty and skipped.
        if (RefuseUnwritable("replay", {args.dumpFile})) return 1;
        std::ofstream dumpOut;
        if (!args.dumpFile.empty()) dumpOut.open(args.dumpFile);

        int written = 0;
        // Index of the first expected dump not yet compared. It moves on only when the frame
        // numbers meet, so the dumps must stand in the order the frames are played: with frames 10
        // and 12 expected, frame 11 is passed over and the index waits at 12.
        size_t nextExpected = 0;
        std::optional<std::pair<int, DumpDifference>> diverged;
        ReplayCheck check = VerifyReplay(replay, [&](const HC::Main& main, int frames) {
            const bool dumping = range && frames >= range->first && frames <= range->second;
            const bool comparing = !diverged && nextExpected < expected.size() &&
                                   expected[nextExpected].frame == frames;
            // Most of the cost is avoided here: the state is collected only for a frame that is to
            // be written or compared, and once if it is both.
            if (!dumping && !comparing) return;
            const StateDump dump = DumpState(main, frames);
            if (dumping) {
                WriteStateDump(dumpOut, dump);
                ++written;
            }
            if (comparing) {
                // The first difference is kept and ends the comparing, as later frames would
                // mostly repeat its consequences. Dumping goes on to the end of its range.
                if (auto d = FirstDifference(expected[nextExpected], dump)) diverged = {frames, *d};
                // A frame that differs is counted too, so after a difference in the last dump the
                // index equals the size. That is why the exit code tests diverged as well.
                ++nextExpected;
            }
        });

        if (check.equal) {
            std::cout << "replay " << file << ": " << check.matched << " hashes equal, result "
                      << check.result.result << " at frame " << check.result.frames << "\n";
        } else {
            std::cout << "replay " << file << ": first difference at frame "
                      << *check.firstDifference;
            // The hashes can agree although the check failed; then they are left out and the line
            // goes straight to the two results.
            if (check.recordedHash != check.replayedHash)
                std::cout << " (recorded " << HashText(check.recordedHash) << ", replayed "
                          << HashText(check.replayedHash) << ")";
            std::cout << "; recorded " << replay.result << " at frame " << replay.frames
                      << ", replayed " << check.result.result << " at frame " << check.result.frames
                      << "\n";
        }
        if (!args.dumpFile.empty()) {
            // Closing flushes what is still buffered, so a write that fails late, on a full disk
            // for example, shows in the stream's state before success is reported.
            dumpOut.close();
            if (!dumpOut) throw std::runtime_error("could not write " + args.dumpFile);
            std::cout << "state dump: " << written << " frame(s) written to " << args.dumpFile
                      << "\n";
        }
        if (diverged) {
            const auto& [frame, d] = *diverged;
            std::cout << "state dump: first difference at frame " << frame << ": " << d.object
                      << " " << d.field << ": dumped "
                      << (d.expected.empty() ? "nothing" : d.expected) << ", replayed "
                      << (d.actual.empty() ? "nothing" : d.actual) << "\n";
        } else if (!expected.empty()) {
            // No difference was found, so the index is the number of equal frames. If the level
            // ends after the third of five dumps, this prints "3 of 5" and names the fourth's
            // frame; the exit code is then 1.
            std::cout << "state dump: " << nextExpected << " of " << expected.size()
                      << " dumped frame(s) equal";
            if (nextExpected < expected.size())
                std::cout << "; the level ended before frame " << expected[nextExpected].frame;
            std::cout << "\n";
        } else if (!check.equal && check.firstDifference) {
            // Where to look: the frames since the last hash that matched.
            const int from = std::max(1, *check.firstDifference - Replay::kHashInterval + 1);
            // The range begins one frame after the previous hash and not before 1, which
            // FrameRange would refuse. With an interval of 10, a difference at frame 30 would give
            // 21-30 and one at frame 5 would give 1-5.
            std::cout << "to find the object and field: inkfront replay " << file
                      << " --dump-frame " << from << "-" << *check.firstDifference
                      << " --dump FILE where it was recorded, then --compare-dump FILE here\n";
        }
        return check.equal && !diverged && nextExpected == expected.size() ? 0 : 1;
    } catch (const std::exception& e) {
        std::cerr << "inkfront replay: " << e.what() << "\n";
        return 2;
    }
}

// Loads the replay for its screen size and to refuse a bad file with 2, in a build without the
// client too. After that the exit code is the client library's.
int WatchReplay(const ReplayArguments& args) {
    // The file is checked before a window opens: a bad one gives one line and no window.
    headless::Replay replay;
    try {
        replay = headless::Replay::Load(args.file);
    } catch (const std::exception& e) {
        std::cerr << "inkfront replay: " << e.what() << "\n";
        return 2;
    }
#if INKFRONT_HAS_CLIENT
    // The level plays on the replay's screen: the window has its size in pixels.
    client::ClientOptions options;
    options.window.width = replay.screenWidth;
    options.window.height = replay.screenHeight;
    options.player = client::Player::Replay;
    // The client is given the path, not the replay loaded above.
    options.replay = args.file;
    options.closeAtEnd = args.closeAtEnd;
    return RunClientLibrary(options);
#else
    std::cerr << "this inkfront was built without the desktop client (INKFRONT_CLIENT=OFF)\n";
    return 1;
#endif
}

}  // namespace

void AddReplayCommand(CLI::App& app, Commands& commands) {
    // The options write into these fields when the command line is parsed, after this function has
    // returned. The callback's copy of the pointer keeps them alive until then.
    auto args = std::make_shared<ReplayArguments>();
    auto* cmd = app.add_subcommand(
        "replay", "Play a replay again headless; exit 0 when every state hash matches");
    cmd->add_option("file", args->file, "Replay written by inkfront sim or play --record")
        ->required();
    auto* watch =
        cmd->add_flag("--watch", args->watch,
                      "Play it in a window: Space pauses, '.' steps a frame, +/- change the speed; "
                      "the frame and the hashes show on screen");
    cmd->add_flag("--close-at-end", args->closeAtEnd,
                  "With --watch: close the window at the end; exit 0 when every hash matched")
        ->needs(watch);
    // The dump options are the headless replay's; each of the pair is nothing without the other.
    auto* dumpFrame =
        cmd->add_option("--dump-frame", args->dumpFrames,
                        "Write the state of the battle after these frames of play (N or A-B) to "
                        "the --dump file: each soldier's, cannon's, fire's, tent's and castle's "
                        "position, rotation, velocity, hit points and state, and the gauge");
    auto* dump = cmd->add_option("--dump", args->dumpFile, "The file --dump-frame writes (text)");
    auto* compareDump =
        cmd->add_option("--compare-dump", args->compareDump,
                        "Compare the battle with a --dump file of another build or machine at "
                        "each of its frames; name the first frame, object and field that differ");
    // Needing each other means that RunReplay has an open file whenever it has a range, and a
    // range whenever it has a file. All three dump options exclude --watch, since WatchReplay does
    // not look at them.
    dumpFrame->needs(dump)->excludes(watch);
    dump->needs(dumpFrame)->excludes(watch);
    compareDump->excludes(watch);
    // A replay carries its stage: one asked for is refused by name (not hidden among
    // arguments the parser did not expect), and kept out of --help.
    auto* stage = cmd->add_option("--stage", args->refusedStage)->group("");
    // Both options share one string because its text is not used; the callback asks only how often
    // each was given.
    auto* creative = cmd->add_option("--creative", args->refusedStage)->group("");
    // The counts are known only after parsing, so they are read inside the callback. With both
    // options given, the message names --stage.
    commands.entries.push_back({cmd, [args, stage, creative] {
                                    if (stage->count() || creative->count()) {
                                        std::cerr << "inkfront replay: "
                                                  << (stage->count() ? "--stage" : "--creative")
                                                  << ": a replay plays the stage it was "
                                                     "recorded on\n";
                                        return 2;
                                    }
                                    return args->watch ? WatchReplay(*args) : RunReplay(*args);
                                }});
}

}  // namespace inkfront::cli
