/*
 * Checks that file reading takes regular files up to a size cap, holds them without much spare
 * memory, and reports a refusal as an AssetError that names the path. Each test writes its files
 * into a temporary directory and compares either the contents or the message.
 */
#include "engine/core/file_read.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "engine/core/errors.h"
#include "engine/core/json_reader.h"
#include "support/temp_assets.h"

using namespace engine;

namespace {

// Gives the message of the AssetError, or an empty string if the read succeeds; other exceptions
// pass through and fail the test.
std::string ErrorOf(const std::filesystem::path& file, std::uintmax_t cap) {
    try {
        ReadRegularFile(file, cap);
    } catch (const AssetError& e) {
        return e.what();
    }
    return "";
}

class FileReadTest : public ::testing::Test {
  protected:
    testsupport::TempDir dir;
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        auto file = dir.path() / name;
        // The stream is a temporary, closed at the end of this statement, so the text is written
        // out before a test reads it.
        std::ofstream(file) << text;
        return file;
    }
};

TEST_F(FileReadTest, HoldsAFileInLittleMoreThanItsSize) {
    // A font of a few MB is read whole: the bytes must not sit in twice their size.
    const std::string text(300000, 'x');
    FileText read = ReadFileText(Write("big.bin", text), 1u << 20);
    ASSERT_EQ(read.status, FileText::Status::Read);
    EXPECT_EQ(read.text, text);
    EXPECT_LT(read.text.capacity(), text.size() + 4096);
}

TEST_F(FileReadTest, ReadsARegularFileUpToTheCap) {
    auto file = Write("a.json", "[1, 2]");
    // The cap is inclusive: 6 bytes pass a cap of 6.
    EXPECT_EQ(ReadRegularFile(file, 6), "[1, 2]");
    EXPECT_EQ(ReadJsonFile(file), nlohmann::json::parse("[1, 2]"));
}

TEST_F(FileReadTest, RefusesWhatIsNotASmallRegularFile) {
    auto big = Write("big.json", std::string(7, ' '));
    // Opening a pipe that nobody writes to can block, so the refusal has to come without waiting
    // for data.
    auto fifo = dir.path() / "fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    struct Case {
        std::filesystem::path file;
        std::uintmax_t cap;
        std::string message;
    };
    const Case cases[] = {
        {big, 6, big.string() + ": larger than 6 bytes"},
        {big, 7, ""},
        {fifo, kMaxDataFileBytes, fifo.string() + ": not a regular file"},
        {"/dev/zero", kMaxDataFileBytes, "/dev/zero: not a regular file"},
        {dir.path(), kMaxDataFileBytes, dir.path().string() + ": not a regular file"},
        {dir.path() / "absent", kMaxDataFileBytes,
         (dir.path() / "absent").string() + ": cannot be read (No such file or directory)"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.file, c.cap), c.message) << c.file;
}

TEST_F(FileReadTest, NumbersBeyondADoubleAreNotJson) {
    auto file = Write("huge-number.json", "[1e400]");
    try {
        ReadJsonFile(file);
        ADD_FAILURE() << "no error";
    } catch (const AssetError& e) {
        // Searching back from position 0 tests for a prefix; the wording after it is left open.
        EXPECT_EQ(std::string(e.what()).rfind(file.string() + ": not JSON: ", 0), 0u) << e.what();
    }
}

TEST_F(FileReadTest, TheDefaultCapIsSaidInMegabytes) {
    auto file = dir.path() / "huge.json";
    // Growing an empty file puts it one byte over the cap without writing 4 MB.
    std::filesystem::resize_file(Write("huge.json", ""), kMaxDataFileBytes + 1);
    try {
        ReadJsonFile(file);
        ADD_FAILURE() << "no error";
    } catch (const AssetError& e) {
        EXPECT_EQ(std::string(e.what()), file.string() + ": larger than 4 MB");
    }
}

}  // namespace
