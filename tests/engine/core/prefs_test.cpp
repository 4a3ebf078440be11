/*
 * Exercises the preferences store through its JSON file: typed reads with fallbacks, replacement
 * of the file by rename, damaged or odd files, locking, and the choice of the data folder. Many
 * tests write in an inner block, because a store holds the file's lock while it lives and a second
 * one on the same file would keep to memory. A later store then shows what reached the disk. A
 * store that keeps to memory still returns true from Save, so tests look at writes(), the files or
 * the captured log to tell the two apart.
 */
#include "engine/core/prefs.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>

#include "engine/core/errors.h"
#include "engine/core/log.h"
#include "support/scoped_env.h"
#include "support/temp_assets.h"

using namespace engine;

namespace {

TEST(PrefsTest, TypedValuesDefaultsAndDeletion) {
    testsupport::TempDir dir;
    auto file = dir.path() / "prefs.json";
    {
        // The block ends this store before q opens the file, so q's values come from disk.
        Prefs p(file);
        EXPECT_EQ(p.GetInt("Stage", 1), 1);
        p.SetInt("Stage", 4);
        p.SetFloat("Volume", 0.5f);
        p.SetString("Name", "ink \"front\"");
        EXPECT_EQ(p.GetFloat("Stage", -1.0f), -1.0f);  // a value of another type reads as absent
        ASSERT_TRUE(p.Save());
    }
    Prefs q(file);
    EXPECT_EQ(q.GetInt("Stage"), 4);
    EXPECT_FLOAT_EQ(q.GetFloat("Volume"), 0.5f);
    EXPECT_EQ(q.GetString("Name"), "ink \"front\"");
    q.DeleteKey("Stage");
    EXPECT_FALSE(q.HasKey("Stage"));
    q.DeleteAll();
    EXPECT_FALSE(q.HasKey("Name"));
}

// A stored value of another type or out of range falls back with one warning, however often it
// is read; a value in range is read silently.
TEST(PrefsTest, AStoredIntOfAnotherTypeOrOutOfRangeFallsBackWithOneWarning) {
    // One stored value, what reading it must return, how many warnings three reads may give in
    // total, and a fragment of the warning, empty when none is due.
    struct Row {
        std::function<void(Prefs&)> store;
        int read;
        int warnings;
        const char* said;
    };
    const Row rows[] = {
        {[](Prefs& p) { p.SetInt("Stage", 3); }, 3, 0, ""},
        {[](Prefs& p) { p.SetFloat("Stage", 3.5f); }, 1, 1, "stored Stage = 3.5 is not"},
        {[](Prefs& p) { p.SetString("Stage", "3"); }, 1, 1, "stored Stage = \"3\" is not"},
        {[](Prefs& p) { p.SetInt("Stage", -1); }, 1, 1, "from 1 to 11; using 1"},
        {[](Prefs& p) { p.SetInt("Stage", 12); }, 1, 1, "stored Stage = 12"},
        {[](Prefs&) {}, 1, 0, ""},
    };
    for (const Row& r : rows) {
        // A new store without a file for each row, so neither values nor warnings already given
        // carry over.
        Prefs p;
        r.store(p);
        LogCapture log;
        // The fallback and the lower bound are both 1, the upper bound 11. A stored 12 reads as 1
        // and not 11, so a value out of range is replaced by the fallback, not clamped; 3.5 is
        // likewise not cut to 3.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(p.GetIntIn("Stage", 1, 1, 11), r.read);
        EXPECT_EQ(log.Count(LogLevel::Warning), r.warnings) << r.said;
        if (*r.said) {
            EXPECT_TRUE(log.Contains(r.said)) << r.said;
        }
    }
}

TEST(PrefsTest, CrashBetweenWriteAndRenameKeepsTheOldFile) {
    testsupport::TempDir dir;
    auto file = dir.path() / "prefs.json";
    {
        Prefs p(file);
        p.SetInt("ClearStageLevel", 7);
        ASSERT_TRUE(p.Save());
    }
    {
        Prefs p(file);
        p.SetInt("ClearStageLevel", 8);
        // The hook runs once the new contents are in a temporary file and before that file takes
        // the real name. Throwing there leaves the old file in place, and the exception passes out
        // through Save.
        p.SetBeforeRenameHook([] { throw std::runtime_error("simulated crash"); });
        EXPECT_THROW(p.Save(), std::runtime_error);
    }
    LogCapture log;
    Prefs after(file);
    EXPECT_EQ(after.GetInt("ClearStageLevel"), 7);
    // The temporary file left by the broken save is no reason for a warning.
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST(PrefsTest, CorruptFileGivesDefaultsAWarningAndABackup) {
    testsupport::TempDir dir;
    auto file = dir.path() / "prefs.json";
    // Then: a number beyond a double, a float beyond a float, and a well-formed file far larger
    // than any store of ours.
    const std::string huge = "{\"Pad\": {\"s\": \"" + std::string(2 << 20, 'x') + "\"}}";
    for (const std::string& text : {std::string("{\"Stage\": {\"i\": 3"), std::string("[1, 2]"),
                                    std::string("{\"Stage\": 3}"), std::string("4e444"),
                                    std::string("{\"Stage\": {\"f\": 1e39}}"), huge}) {
        // The unnamed stream is closed at the end of this statement, so the text is on disk before
        // the store opens it.
        std::ofstream(file) << text;
        LogCapture log;
        Prefs p(file);
        // The first text breaks off after a readable 3, yet the default 1 is expected: nothing is
        // taken from a file that fails to parse.
        EXPECT_EQ(p.GetInt("Stage", 1), 1) << text.substr(0, 20);
        EXPECT_FALSE(p.HasKey("Pad"));
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << text.substr(0, 20);
        // The bad file has been moved to its backup name, so the next round starts with the name
        // free. Backups are numbered, which keeps earlier ones from being overwritten.
        EXPECT_FALSE(std::filesystem::exists(file));
    }
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.json.corrupt-1"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.json.corrupt-3"));
    EXPECT_TRUE(std::filesystem::exists(dir.path() / "prefs.json.corrupt-4"));
}

TEST(PrefsTest, AFailedBackupIsReportedAsSuchAndTheFileIsLeftAlone) {
    testsupport::TempDir dir;
    // A name with room for ".lock" but not for ".corrupt-1": the backup's rename fails.
    auto file = dir.path() / (std::string(243, 'p') + ".json");
    std::ofstream(file) << "{broken";
    {
        LogCapture log;
        Prefs p(file);
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "nor kept as"), 1);
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "File name too long"), 1);
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "; kept as"), 0);
        EXPECT_FALSE(p.writes());  // saving would replace what could not be kept
        p.SetInt("Stage", 2);
        EXPECT_TRUE(p.Save());
    }
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "{broken");
}

TEST(PrefsTest, AnIntegerBeyondIntIsLeftOutNotCutShort) {
    testsupport::TempDir dir;
    auto file = dir.path() / "prefs.json";
    std::ofstream(file)
        << R"({"Big": {"i": 99999999999}, "Low": {"i": -99999999999}, "Stage": {"i": 3}})";
    LogCapture log;
    Prefs p(file);
    // 99999999999 is far above the largest int, 2147483647. Such an entry is dropped with a
    // warning of its own, and the rest of the file still loads.
    EXPECT_FALSE(p.HasKey("Big"));
    EXPECT_FALSE(p.HasKey("Low"));
    EXPECT_EQ(p.GetInt("Stage"), 3);
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST(PrefsTest, SomethingThatIsNoRegularFileIsNeitherReadNorReplaced) {
    testsupport::TempDir dir;
    auto fifo = dir.path() / "fifo.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto folder = dir.path() / "folder.json";
    std::filesystem::create_directories(folder);
    for (const auto& file : {fifo, folder}) {
        LogCapture log;
        Prefs p(file);  // a FIFO with no writer would block a plain open for ever
        EXPECT_EQ(log.CountContaining(LogLevel::Warning, "not a regular file"), 1);
        EXPECT_FALSE(p.writes());
        p.SetInt("Stage", 2);
        // True although nothing is written: the store works from memory, and the value can still
        // be read back below.
        EXPECT_TRUE(p.Save());
        EXPECT_EQ(p.GetInt("Stage"), 2);
    }
    struct stat st {};
    // lstat looks at the name itself. A save that renamed its file over the FIFO would have left a
    // regular file here.
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}

TEST(PrefsTest, APlantedLinkIsNeverWrittenThrough) {
    testsupport::TempDir dir;
    auto file = dir.path() / "prefs.json";
    auto target = dir.path() / "victim";
    std::ofstream(target) << "precious";
    // A link where the old fixed temporary name was: saves go elsewhere.
    std::filesystem::create_symlink(target, dir.path() / "prefs.json.tmp");
    {
        Prefs p(file);
        p.SetInt("Stage", 5);
        ASSERT_TRUE(p.Save());
    }
    EXPECT_EQ(Prefs(file).GetInt("Stage"), 5);
    // A link at the lock's name: the store will not open it, so it keeps to memory.
    testsupport::TempDir other;
    std::filesystem::create_symlink(target, other.path() / "prefs.json.lock");
    {
        Prefs p(other.path() / "prefs.json");
        // Without the lock the store may not write, so the link costs persistence but not the file
        // it points to.
        EXPECT_FALSE(p.writes());
        p.SetInt("Stage", 6);
        EXPECT_TRUE(p.Save());
    }
    std::ifstream in(target);
    // Checked once for both links, since both point to the same target.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "precious");
}

TEST(PrefsTest, ASecondStoreOnTheSameFileSaysSoAndKeepsToMemory) {
    testsupport::TempDir dir;
    auto file = dir.path() / "prefs.json";
    Prefs first(file);
    first.SetInt("Stage", 4);
    ASSERT_TRUE(first.Save());
    LogCapture log;
    Prefs second(file);
    // Counted before third is opened, which meets the same lock and may warn as well.
    EXPECT_EQ(log.CountContaining(LogLevel::Warning, "is locked"), 1);
    EXPECT_TRUE(first.writes());
    EXPECT_FALSE(second.writes());
    EXPECT_EQ(second.GetInt("Stage"), 4);  // it still reads what was saved
    second.SetInt("Stage", 9);
    EXPECT_TRUE(second.Save());
    first.SetInt("ClearStageLevel", 4);
    ASSERT_TRUE(first.Save());
    Prefs third(file);
    // 4 and not 9: the second store's Save changed nothing on disk.
    EXPECT_EQ(third.GetInt("Stage"), 4);
    EXPECT_EQ(third.GetInt("ClearStageLevel"), 4);
}

TEST(PrefsTest, TemporaryFilesOfDeadWritersAreRemovedAtStart) {
    testsupport::TempDir dir;
    auto file = dir.path() / "prefs.json";
    // A pid that no process has: beyond the kernel's largest.
    const auto dead = dir.path() / "prefs.json.tmp.2147483646.AbC123";
    // The parent process is surely running and is not this one, so its temporary file must be left
    // alone.
    const auto alive = dir.path() / ("prefs.json.tmp." + std::to_string(::getppid()) + ".XyZ789");
    // No dot after "tmp", so it does not have the form of a temporary name and stays.
    const auto other = dir.path() / "prefs.json.tmpfile";
    for (const auto& f : {dead, alive, other}) std::ofstream(f) << "{}";
    {
        Prefs p(file);
        p.SetInt("a", 1);
        p.SetBeforeRenameHook([] { throw std::runtime_error("simulated crash"); });
        EXPECT_THROW(p.Save(), std::runtime_error);  // leaves one of its own behind
    }
    Prefs after(file);
    EXPECT_FALSE(std::filesystem::exists(dead));
    EXPECT_TRUE(std::filesystem::exists(alive));  // its writer may still rename it
    EXPECT_TRUE(std::filesystem::exists(other));
    int left = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
        left += e.path().filename().string().rfind("prefs.json.tmp.", 0) == 0;
    // The one left is the parent's. The file this process abandoned above went too, although its
    // own pid is still alive.
    EXPECT_EQ(left, 1);
}

TEST(PrefsTest, AFailedSaveIsReportedWithTheSystemsReason) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path& folder)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"a folder took the file's place",
         [](const std::filesystem::path& folder) {
             // A file cannot be renamed over a directory, and this one is not even empty.
             std::filesystem::create_directories(folder / "prefs.json" / "inside");
         },
         "Is a directory"},
        {"the folder is gone",
         [](const std::filesystem::path& folder) {
             std::filesystem::remove_all(folder);
             std::ofstream(folder) << "a file now";  // no folder can be made there
         },
         "Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir dir;
        auto folder = dir.path() / "data";
        std::filesystem::create_directories(folder);
        // Opened before the folder is spoiled, so the store has its lock and will try to write.
        // Opened afterwards on a directory, it would keep to memory and Save would succeed.
        Prefs p(folder / "prefs.json");
        c.spoil(folder);
        LogCapture log;
        p.SetInt("Stage", 2);
        EXPECT_FALSE(p.Save());
        EXPECT_EQ(log.CountContaining(LogLevel::Error, c.reason), 1);
    }
}

TEST(UserDataDirTest, WithoutHomeOrXdgItRefusesToGuess) {
    // All three are cleared so that the environment of whoever runs the tests cannot decide the
    // result.
    testsupport::ScopedUnsetEnv env({"INKFRONT_DATA_DIR", "XDG_DATA_HOME", "HOME"});
    try {
        UserDataDir();
        ADD_FAILURE() << "a folder was guessed";
    } catch (const GameError& e) {
        EXPECT_NE(std::string(e.what()).find("--data-dir"), std::string::npos) << e.what();
    }
    ::setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(UserDataDir(), std::filesystem::path("/home/someone/.local/share/inkfront"));
    ::setenv("XDG_DATA_HOME", "/xdg", 1);
    // HOME is still set, so this also shows that XDG_DATA_HOME comes before it.
    EXPECT_EQ(UserDataDir(), std::filesystem::path("/xdg/inkfront"));
}

TEST(PrefsTest, MemoryOnlyStoreSavesNothing) {
    Prefs p;
    p.SetInt("a", 1);
    // With no file there is nothing that could fail, so saving counts as done.
    EXPECT_TRUE(p.Save());
    EXPECT_FALSE(p.file().has_value());
}

}  // namespace
