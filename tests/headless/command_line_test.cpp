// The `inkfront` command line as a person types it: option combinations that would do nothing
// or conflict, empty values and seeds out of range are refused with one line and status 2; the
// log on stderr follows --log-level, -q, -v and INKFRONT_LOG_LEVEL; results go to stdout.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "support/temp_assets.h"

namespace {

// Runs the built program through a shell, keeps one of its output streams with the exit status,
// and checks both against what a user should see. The tests go through Inkfront, mostly by way of
// Errors (stderr alone) or Output (stdout alone), so a test that needs both streams runs the
// program twice. Refusals are a table of cases fed to one parameterized test. The terminal test
// builds its own command, since a pipe is not a terminal.
struct Ran {
    int exitCode = 0;
    std::string text;
};

/// Runs the program through the shell; `streams` picks what is read ("2>&1 >/dev/null" for
/// stderr alone, "2>/dev/null" for stdout alone).
Ran Inkfront(const std::vector<std::string>& args, const std::string& streams,
             const std::string& environment = "") {
    // The environment text goes before the program as a shell assignment, as in NAME=value
    // 'program', so it holds for this run only. An empty one leaves just a leading space.
    std::string command = environment + " '" + std::string(INKFRONT_PROGRAM) + "'";
    // The quotes keep an empty argument as an argument: {"--seed", ""} becomes '--seed' ''. An
    // argument must not contain a single quote itself, as that would end the quoting.
    for (const std::string& a : args) command += " '" + a + "'";
    command += " " + streams + " </dev/null";
    FILE* pipe = ::popen(command.c_str(), "r");
    // Null means the pipe or the shell could not be set up. A program that is missing still gives
    // a pipe and shows up as the shell's exit status 127.
    if (!pipe) throw std::runtime_error("cannot start " + command);
    Ran r;
    std::array<char, 4096> buffer;
    // Reads until end of file before pclose, so the program is not cut off while still writing.
    for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        r.text.append(buffer.data(), n);
    const int status = ::pclose(pipe);
    // pclose returns a wait status, not the exit code: on Linux an exit with 2 arrives as 512. An
    // end by signal becomes 128, which matches none of the codes expected here.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    return r;
}

Ran Errors(const std::vector<std::string>& args, const std::string& environment = "") {
    // The order matters: stderr is first pointed at the pipe, then stdout is sent away. The other
    // way round both would end in /dev/null.
    return Inkfront(args, "2>&1 >/dev/null", environment);
}

Ran Output(const std::vector<std::string>& args) {
    return Inkfront(args, "2>/dev/null");
}

// One command line that must be refused. `name` becomes part of the test's name, so it must be
// unique and made of letters and digits; `says` is a piece of the expected message, not all of it.
struct Refused {
    const char* name;
    std::vector<std::string> args;
    const char* says;
};

class RefusedTest : public ::testing::TestWithParam<Refused> {};

TEST_P(RefusedTest, OneLineAndStatusTwo) {
    const Ran r = Errors(GetParam().args);
    EXPECT_EQ(r.exitCode, 2) << r.text;
    // Exactly one newline: a usage text printed after the message would fail here, and so would a
    // message without its line end.
    EXPECT_EQ(std::count(r.text.begin(), r.text.end(), '\n'), 1) << r.text;
    // Position 0 means the text starts with the program's name; empty output gives npos and fails.
    EXPECT_EQ(r.text.find("inkfront"), 0u) << r.text;
    EXPECT_NE(r.text.find(GetParam().says), std::string::npos) << r.text;
}

// Where two options conflict or one needs another, `says` is about the options, so x.json need not
// exist: a complaint about the file alone would not match. The seed 18446744073709551616 is 2^64,
// one more than 64 bits hold.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedTest,
    ::testing::Values(
        Refused{"PlaySeedWithoutTheBot", {"play", "--seed", "3"}, "--policy bot"},
        Refused{"PlaySkillWithoutTheBot", {"play", "--skill", "novice"}, "--policy bot"},
        Refused{"PlayInputWithTheBot",
                {"play", "--policy", "bot", "--frames", "5", "--input", "/dev/null"},
                "no --policy bot"},
        Refused{"PlayInputThatIsNoRecording",
                {"play", "--frames", "5", "--input", "/dev/null"},
                "cannot read the pointer recording: /dev/null: not a regular file"},
        Refused{"DefaultCommandSeedWithoutTheBot", {"--seed", "3"}, "--policy bot"},
        Refused{"CloseAtEndWithoutWatch", {"replay", "x.json", "--close-at-end"}, "--watch"},
        Refused{"DumpWithoutDumpFrame", {"replay", "x.json", "--dump", "d.txt"}, "--dump-frame"},
        Refused{"DumpFrameWithoutDump", {"replay", "x.json", "--dump-frame", "5"}, "--dump"},
        Refused{"WatchWithDump",
                {"replay", "x.json", "--watch", "--dump-frame", "5", "--dump", "d.txt"},
                "excludes"},
        Refused{"WatchWithCompareDump",
                {"replay", "x.json", "--watch", "--compare-dump", "d.txt"},
                "excludes"},
        Refused{"StageAndCreative", {"sim", "--stage", "3", "--creative", "2"}, "excludes"},
        Refused{"PlayStageAndCreative", {"play", "--stage", "3", "--creative", "2"}, "excludes"},
        Refused{"LevelsWithStage", {"sim", "--levels", "2", "--stage", "3"}, "excludes"},
        Refused{"LevelsWithSkill", {"sim", "--levels", "2", "--skill", "novice"}, "excludes"},
        Refused{"LevelsWithJson", {"sim", "--levels", "2", "--json"}, "excludes"},
        Refused{"SimSkillWithoutTheBot", {"sim", "--skill", "novice"}, "--policy bot"},
        Refused{
            "MergeWithRunOptions", {"balance", "--merge", "a.jsonl", "--jobs", "2"}, "excludes"},
        Refused{"ShardWithCsv", {"balance", "--shard", "0/2", "--csv", "x.csv"}, "excludes"},
        Refused{"EmptySeed", {"sim", "--seed", ""}, "--seed"},
        Refused{"NegativeSeed", {"sim", "--seed", "-1"}, "--seed"},
        Refused{"SeedPastTwoToThe64", {"sim", "--seed", "18446744073709551616"}, "--seed"},
        Refused{"EmptyPolicy", {"sim", "--policy", ""}, "--policy"},
        Refused{"EmptyDataDir", {"sim", "--data-dir", ""}, "--data-dir"},
        Refused{"EmptyShard", {"balance", "--shard", ""}, "--shard"},
        Refused{"EmptyWindow", {"play", "--window", ""}, "--window"},
        Refused{"WindowLargerThanAnyScreen",
                {"play", "--frames", "5", "--window", "99999x99999"},
                "--window expects WIDTHxHEIGHT, each from 1 to 16384"},
        Refused{"WindowOfNoSize", {"play", "--frames", "5", "--window", "0x960"}, "--window"},
        Refused{"EmptyReplayFile", {"replay", ""}, "file"},
        Refused{"UnknownLogLevel", {"sim", "--log-level", "loud"}, "--log-level"},
        Refused{"QuietAndVerbose", {"sim", "-q", "-v"}, "excludes"},
        Refused{"UnknownShell", {"completion", "fish"}, "fish"}),
    [](const ::testing::TestParamInfo<Refused>& info) { return std::string(info.param.name); });

// The seed is 2^64 - 1, the other side of the limit from the SeedPastTwoToThe64 case. The run
// stops at the 60 frames allowed, which counts as a timeout and still exits with 0.
TEST(CommandLineTest, TheLargestSeedIsTaken) {
    const Ran r = Output({"sim", "--seed", "18446744073709551615", "--max-frames", "60"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_NE(r.text.find("result timeout frames 60"), std::string::npos) << r.text;
}

TEST(CommandLineTest, AHeadlessLevelLogsNothingByDefaultAndEverythingWithVerbose) {
    const std::vector<std::string> sim = {"sim", "--stage", "1", "--policy", "bot"};
    EXPECT_EQ(Errors(sim).text, "");
    std::vector<std::string> verbose = sim;
    verbose.push_back("-v");
    const Ran loud = Errors(verbose);
    EXPECT_NE(loud.text.find("[debug] vibrate"), std::string::npos) << loud.text;
    EXPECT_NE(loud.text.find("[info] change Global State to Play"), std::string::npos) << loud.text;
    // The variable says the same when no option does; an option wins over it.
    const Ran info = Errors(sim, "INKFRONT_LOG_LEVEL=info");
    EXPECT_NE(info.text.find("[info] "), std::string::npos) << info.text;
    EXPECT_EQ(info.text.find("[debug] "), std::string::npos) << info.text;
    // Here -q must silence a variable that asks for more; the next line checks that an unknown
    // level in the variable is refused with 2, as it is for --log-level.
    EXPECT_EQ(Errors({"sim", "--stage", "1", "-q"}, "INKFRONT_LOG_LEVEL=debug").text, "");
    EXPECT_EQ(Errors(sim, "INKFRONT_LOG_LEVEL=loud").exitCode, 2);
}

TEST(CommandLineTest, VersionStandsAfterEveryCommand) {
    for (const char* command :
         {"play", "sim", "replay", "balance", "validate", "manual", "completion"}) {
        const Ran r = Output({command, "--version"});
        EXPECT_EQ(r.exitCode, 0) << command;
        // The version must arrive on stdout, since Output drops stderr.
        EXPECT_EQ(r.text.find("inkfront "), 0u) << command << ": " << r.text;
    }
}

TEST(CommandLineTest, ValidatePrintsItsSummaryOnStdout) {
    const Ran out = Output({"validate"});
    EXPECT_EQ(out.exitCode, 0);
    EXPECT_NE(out.text.find("0 problem(s)"), std::string::npos) << out.text;
    EXPECT_EQ(Errors({"validate"}).text, "");
}

TEST(CommandLineTest, BalanceGivesEveryRunItsDataFolder) {
    testsupport::TempDir dir;
    const Ran r = Output({"balance", "--stages", "1", "--seeds", "1-2", "--max-frames", "60",
                          "--data-dir", dir.path().string()});
    EXPECT_EQ(r.exitCode, 0) << r.text;
    // Both runs' analytics events went to the folder given.
    std::ifstream events(dir.path() / "analytics.jsonl");
    // The stream is true only if the file could be opened, so this checks that it exists in the
    // given folder.
    ASSERT_TRUE(events) << "no analytics.jsonl in " << dir.path();
}

TEST(CommandLineTest, BalanceOnATerminalShowsTheTimeLeftOnOneLine) {
    // script(1) gives the program a terminal; its output is what the terminal was sent.
    const std::string command = "script -qec \"'" + std::string(INKFRONT_PROGRAM) +
                                "' balance --stages 1 --seeds 1-3 --max-frames 60 --jobs 1 "
                                ">/dev/null\" /dev/null";
    // The inner >/dev/null belongs to the program, so only its stderr reaches the terminal. The
    // last /dev/null is the file script would save its record to.
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_TRUE(pipe);
    std::string shown;
    std::array<char, 4096> buffer;
    for (size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
        shown.append(buffer.data(), n);
    // With -e, script exits with the program's own status, so a failed balance is seen here.
    EXPECT_EQ(::pclose(pipe), 0) << shown;
    EXPECT_NE(shown.find("balance: 3/3 runs, 0 failed, about 0 s left"), std::string::npos)
        << shown;
    // One line kept up to date, not a line per run.
    EXPECT_EQ(shown.find("stage 1 expert seed 1"), std::string::npos) << shown;
}

TEST(CommandLineTest, ValidateReportsABrokenFileOnce) {
    // The manager's template is used by the scenes too: each of them meets the broken file.
    testsupport::TempDir dir;
    // The whole tree is copied so that one file can be broken while the real assets stay as they
    // are.
    std::filesystem::copy(engine::AssetRoot(), dir.path() / "assets",
                          std::filesystem::copy_options::recursive);
    const auto broken = dir.path() / "assets" / "Resources" / "Prefabs" / "ThirdPartyManager.json";
    // The temporary stream closes at the end of this statement, so the broken text is on disk
    // before the program starts.
    std::ofstream(broken) << "{ broken";
    const std::string assets = "INKFRONT_ASSETS='" + (dir.path() / "assets").string() + "'";
    const Ran errors = Errors({"validate"}, assets);
    // Problems found in the assets give 1, unlike the 2 of a refused command line.
    EXPECT_EQ(errors.exitCode, 1);
    size_t count = 0;
    // Each search starts one character past the last hit, and npos ends the loop.
    for (size_t at = 0; (at = errors.text.find(broken.string(), at)) != std::string::npos; ++at)
        ++count;
    EXPECT_EQ(count, 1u) << errors.text;
    const Ran out = Inkfront({"validate"}, "2>/dev/null", assets);
    // The leading space keeps a count such as 11 from matching.
    EXPECT_NE(out.text.find(" 1 problem(s)"), std::string::npos) << out.text;
}

}  // namespace
