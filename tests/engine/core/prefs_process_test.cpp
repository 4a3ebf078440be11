// The preferences file across processes: a writer killed at any moment leaves the old or the
// new file, never a torn one, and a second process reading while another saves in a loop
// always reads a whole file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

#include "engine/core/log.h"
#include "engine/core/prefs.h"
#include "support/temp_assets.h"

using namespace engine;

namespace {

/// Save number `n`: the number and a padding whose length and letter follow from it, so that a
/// file mixing two saves cannot pass for one.
void Write(Prefs& p, int n) {
    p.SetInt("n", n);
    p.SetString("pad", std::string(1000 + n % 5000, static_cast<char>('a' + n % 26)));
}

/// The save number `p` holds, or -1 when its values are not those of one save.
int SaveNumber(const Prefs& p) {
    if (!p.HasKey("n")) return -1;
    const int n = p.GetInt("n");
    return p.GetString("pad") == std::string(1000 + n % 5000, static_cast<char>('a' + n % 26)) ? n
                                                                                               : -1;
}

/// Forks a child that opens the store, writes a byte to `ready` once it holds the lock, and
/// saves ever higher numbers until it is killed.
pid_t StartWriter(const std::filesystem::path& file, int ready) {
    pid_t child = ::fork();
    if (child != 0) return child;
    Prefs p(file);
    int n = p.GetInt("n");
    char byte = p.writes() ? 1 : 0;
    if (::write(ready, &byte, 1) != 1) ::_exit(3);
    for (;;) {
        Write(p, ++n);
        if (!p.Save()) ::_exit(4);
    }
}

void Stop(pid_t child) {
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
}

TEST(PrefsProcessTest, AWriterKilledAtRandomLeavesTheOldOrTheNewFile) {
    testsupport::TempDir dir;
    const auto file = dir.path() / "prefs.json";
    {
        Prefs p(file);
        Write(p, 0);
        ASSERT_TRUE(p.Save());
    }
    std::mt19937 random(20261225);
    std::uniform_int_distribution<int> pause(0, 4000);  // microseconds of saving before the kill
    int last = 0;
    for (int round = 0; round < 50; ++round) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        pid_t child = StartWriter(file, pipe[1]);
        ASSERT_GT(child, 0);
        char byte = 0;
        ASSERT_EQ(::read(pipe[0], &byte, 1), 1);
        EXPECT_EQ(byte, 1) << "the writer did not get the lock";
        ::close(pipe[0]);
        ::close(pipe[1]);
        ::usleep(static_cast<useconds_t>(pause(random)));
        Stop(child);

        LogCapture log;
        Prefs after(file);
        const int n = SaveNumber(after);
        ASSERT_GE(n, last) << "round " << round << ": a torn or older file";
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "round " << round;
        last = n;
    }
    // What the killed writers left behind went at the last start.
    int temporaries = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        temporaries += e.path().filename().string().rfind("prefs.json.tmp.", 0) == 0;
    EXPECT_EQ(temporaries, 0);
    EXPECT_GT(last, 0);
}

TEST(PrefsProcessTest, AReaderBesideASavingProcessAlwaysReadsAWholeFile) {
    testsupport::TempDir dir;
    const auto file = dir.path() / "prefs.json";
    {
        Prefs p(file);
        Write(p, 0);
        ASSERT_TRUE(p.Save());
    }
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    pid_t child = StartWriter(file, pipe[1]);
    ASSERT_GT(child, 0);
    char byte = 0;
    ASSERT_EQ(::read(pipe[0], &byte, 1), 1);
    ASSERT_EQ(byte, 1);
    int torn = 0, previous = 0, wentBack = 0;
    for (int i = 0; i < 2000; ++i) {
        Prefs reader(file);  // the lock is the writer's: read only
        const int n = SaveNumber(reader);
        torn += n < 0;
        wentBack += n >= 0 && n < previous;
        if (n >= 0) previous = n;
        if (reader.writes()) ++torn;  // it must never become a second writer
    }
    Stop(child);
    ::close(pipe[0]);
    ::close(pipe[1]);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(wentBack, 0);
    EXPECT_GT(previous, 0);
}

}  // namespace
