#include "engine/core/application.h"

#include <gtest/gtest.h>

#include "engine/core/log.h"

using namespace engine;

namespace {

TEST(ApplicationTest, OpensOnlyWebUrlsWithoutAShell) {
    Application app;
    std::vector<std::vector<std::string>> launched;
    app.SetUrlLauncher([&](const std::vector<std::string>& argv) {
        launched.push_back(argv);
        return true;
    });
    LogCapture log;
    EXPECT_TRUE(app.OpenURL("https://example.org/privacy"));
    EXPECT_TRUE(app.OpenURL("HTTP://example.org/terms"));
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "https://a b", "ftp://x",
                            "https://x;rm -rf ~", "http://"}) {
        EXPECT_FALSE(app.OpenURL(bad)) << bad;
    }
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", "https://example.org/privacy"}));
    EXPECT_EQ(log.Count(LogLevel::Warning), 6);
}

TEST(ApplicationTest, LanguageAndVibration) {
    Application app;
    app.systemLanguage("Japanese");
    EXPECT_EQ(app.systemLanguage(), "Japanese");
    app.Vibrate();
    app.Vibrate();
    EXPECT_EQ(app.vibrationCount(), 2);
}

}  // namespace
