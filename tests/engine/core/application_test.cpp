#include "engine/core/application.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>

#include "engine/core/log.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A throw-away folder: a docs folder with one page, a file beside it and a symlink out of it.
class TempFolder {
  public:
    TempFolder() {
        std::random_device rd;
        // The random numbers keep test runs at the same time from sharing a folder.
        _root = fs::temp_directory_path() /
                ("inkfront-app-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(_root / "docs" / "en");
        // The stream is a temporary, so the file is closed and complete at the end of the
        // statement.
        std::ofstream(_root / "docs" / "en" / "privacy.html") << "<p>ours</p>";
        std::ofstream(_root / "docs" / "en" / "my page.html") << "<p>ours</p>";
        std::ofstream(_root / "secret.html") << "<p>not ours</p>";
        fs::create_symlink(_root / "secret.html", _root / "docs" / "en" / "escape.html");
        // Leads back to the root, so docs/up/secret.html names an existing file whose path looks
        // inside the docs folder but resolves outside it.
        fs::create_directory_symlink(_root, _root / "docs" / "up");
    }
    ~TempFolder() {
        // The error_code form keeps a failed removal from throwing out of a destructor. remove_all
        // deletes symlinks themselves and does not follow them.
        std::error_code ec;
        fs::remove_all(_root, ec);
    }
    const fs::path& root() const { return _root; }
    fs::path docs() const { return _root / "docs"; }

  private:
    fs::path _root;
};

struct Launches {
    std::vector<std::vector<std::string>> argv;
    void Attach(Application& app) {
        // The launcher captures this, so the Launches object must stay alive and in place for as
        // long as the app may open URLs.
        app.SetUrlLauncher([this](const std::vector<std::string>& a) {
            argv.push_back(a);
            return true;
        });
    }
};

TEST(ApplicationTest, OpensOnlyWebUrlsWithoutAShell) {
    Application app;
    Launches launched;
    launched.Attach(app);
    LogCapture log;
    EXPECT_TRUE(app.OpenURL("https://example.org/privacy"));
    EXPECT_TRUE(app.OpenURL("HTTP://example.org/terms"));
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://a b", "ftp://x",
                            "https://x;rm -rf ~", "http://", "mailto:a@example.org"}) {
        EXPECT_FALSE(app.OpenURL(bad)) << bad;
    }
    ASSERT_EQ(launched.argv.size(), 2u);
    // The program and the URL are separate arguments, so no shell gets to split or interpret the
    // URL.
    EXPECT_EQ(launched.argv[0],
              (std::vector<std::string>{"xdg-open", "https://example.org/privacy"}));
    // One warning for each of the seven refused URLs and none for the two accepted, one of which
    // has its scheme in capitals.
    EXPECT_EQ(log.Count(LogLevel::Warning), 7);
}

TEST(ApplicationTest, OpensFileUrlsOnlyInsideTheDocsFolder) {
    TempFolder folder;
    Application app;
    app.docsFolder(folder.docs());
    Launches launched;
    launched.Attach(app);
    const std::string docs = "file://" + folder.docs().string();
    // Canonical, because the opener is given the resolved path, and the temporary directory may
    // itself lie behind a symlink.
    const std::string page =
        Application::FileUrl(fs::canonical(folder.docs() / "en" / "privacy.html"));
    struct Case {
        std::string url;
        std::string opens;  // the URL handed to the opener; empty when refused
    };
    // The decision falls on the decoded and resolved path. "/en/../en/privacy.html" stays inside
    // and opens, while "/en/%2e%2e/%2E%2E/secret.html" decodes to a file beside the docs folder
    // and is refused although it exists. Folders, missing files, queries, encoded null bytes,
    // foreign hosts and the form without "//" are refused too.
    const Case cases[] = {
        {docs + "/en/privacy.html", page},
        {"FILE://localhost" + folder.docs().string() + "/en/privacy.html", page},
        {docs + "/en/../en/privacy.html", page},
        {docs + "/en/my%20page.html",
         Application::FileUrl(fs::canonical(folder.docs() / "en" / "my page.html"))},
        {docs + "/en/../../secret.html", ""},
        {docs + "/en/%2e%2e/%2E%2E/secret.html", ""},
        {docs + "/en/escape.html", ""},
        {docs + "/up/secret.html", ""},
        {docs + "/en/missing.html", ""},
        {docs + "/en", ""},
        {docs + "/en/privacy.html?x=1", ""},
        {docs + "/en/privacy.html%00.png", ""},
        {"file://otherhost" + folder.docs().string() + "/en/privacy.html", ""},
        {"file:" + folder.docs().string() + "/en/privacy.html", ""},
    };
    LogCapture log;
    int refused = 0;
    for (const Case& c : cases) {
        const size_t before = launched.argv.size();
        const bool opened = app.OpenURL(c.url);
        EXPECT_EQ(opened, !c.opens.empty()) << c.url;
        if (c.opens.empty()) {
            ++refused;
            // A refusal must show in the launcher as well as in the return value: nothing may have
            // been started.
            EXPECT_EQ(launched.argv.size(), before) << c.url;
        } else {
            // An assertion rather than an expectation, since back() below needs an entry.
            ASSERT_EQ(launched.argv.size(), before + 1) << c.url;
            EXPECT_EQ(launched.argv.back(), (std::vector<std::string>{"xdg-open", c.opens}));
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), refused);
}

TEST(ApplicationTest, FileUrlEncodesWhatAUrlCannotHold) {
    // The letter ü is two bytes in UTF-8 and each is encoded, giving %C3%BC. The percent sign
    // becomes %25 so that decoding returns the same path, and slashes stay as they are.
    EXPECT_EQ(Application::FileUrl("/a b/ü%.html"), "file:///a%20b/%C3%BC%25.html");
    EXPECT_EQ(Application::FileUrl("/docs/en/privacy.html"), "file:///docs/en/privacy.html");
}

// The real opener is started and reaped: a stand-in xdg-open on PATH writes its pid and exits,
// and once it has exited no zombie of it stays.
TEST(ApplicationTest, TheOpenerIsReapedWhenItExits) {
    TempFolder folder;
    const fs::path bin = folder.root() / "bin";
    fs::create_directories(bin);
    const fs::path pidFile = folder.root() / "opener.pid";
    {
        // The inner block closes the script before it is run; Linux refuses to execute a file that
        // is still open for writing.
        std::ofstream script(bin / "xdg-open");
        // The pid goes to a second name and is then moved into place. A rename within a folder is
        // atomic, so once the pid file exists it is complete.
        script << "#!/bin/sh\necho $$ > '" << pidFile.string() << ".tmp'\nmv '" << pidFile.string()
               << ".tmp' '" << pidFile.string() << "'\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    setenv("PATH", (bin.string() + ":" + oldPath).c_str(), 1);
    Application app;
    const bool opened = app.OpenURL("https://example.org/privacy");
    // Restored before the assertion, which would otherwise return early and leave the changed PATH
    // to later tests.
    setenv("PATH", oldPath.c_str(), 1);
    ASSERT_TRUE(opened);

    // Waits for a condition, not a duration: the deadline only stops a broken run.
    auto waitFor = [](auto condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    };
    ASSERT_TRUE(waitFor([&] { return fs::exists(pidFile); })) << "the opener never ran";
    // If the file cannot be read this stays 0, and the assertion stops the test before a
    // meaningless /proc lookup.
    int pid = 0;
    std::ifstream(pidFile) >> pid;
    ASSERT_GT(pid, 0);
    // A reaped child leaves no /proc entry; a zombie keeps one (state Z) until it is waited for.
    const fs::path proc = "/proc/" + std::to_string(pid);
    EXPECT_TRUE(waitFor([&] { return !fs::exists(proc); })) << "the opener stays as a zombie";
}

TEST(ApplicationTest, LanguageAndVibration) {
    Application app;
    app.systemLanguage("Japanese");
    EXPECT_EQ(app.systemLanguage(), "Japanese");
    app.Vibrate();
    app.Vibrate();
    // Calls in quick succession are counted separately, not merged.
    EXPECT_EQ(app.vibrationCount(), 2);
}

}  // namespace
