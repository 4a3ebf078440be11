// The child-process helper: what reaches the program's environment and what comes back of its
// two output streams.
#include "headless/child_process.h"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace inkfront::headless;

namespace {

// Runs the script through the system shell, so a test can choose its output, exit status and
// signals in one line.
ChildResult Shell(const std::string& script, const ChildOptions& options = {}) {
    return RunChild("/bin/sh", {"-c", script}, options);
}

TEST(ChildProcessTest, StandardErrorIsDroppedUnlessCollected) {
    const std::string script = "echo out; echo err >&2; echo more; exit 4";
    ChildResult dropped = Shell(script);
    EXPECT_EQ(dropped.out, "out\nmore\n");
    EXPECT_EQ(dropped.exitCode, 4);
    ChildResult collected = Shell(script, {{}, true});
    // The error line sits between the two output lines, so collecting keeps the order in which the
    // child wrote them.
    EXPECT_EQ(collected.out, "out\nerr\nmore\n");
    EXPECT_EQ(collected.exitCode, 4);
}

TEST(ChildProcessTest, EnvironmentIsInheritedAndOverlaid) {
    ASSERT_EQ(::setenv("INKFRONT_CHILD_KEPT", "parent", 1), 0);
    ASSERT_EQ(::setenv("INKFRONT_CHILD_REPLACED", "parent", 1), 0);
    // The value "a=b" shows that only the first equals sign parts name from value. The grep counts
    // entries in the child's environment, where a variable appended instead of replaced would show
    // up twice.
    ChildResult run = Shell(
        "echo \"$INKFRONT_CHILD_KEPT $INKFRONT_CHILD_REPLACED $INKFRONT_CHILD_NEW\"; env | grep -c "
        "'^INKFRONT_CHILD_REPLACED='",
        {{"INKFRONT_CHILD_REPLACED=child", "INKFRONT_CHILD_NEW=a=b"}});
    ::unsetenv("INKFRONT_CHILD_KEPT");
    ::unsetenv("INKFRONT_CHILD_REPLACED");
    // The replaced variable appears once, with the child's value.
    EXPECT_EQ(run.out, "parent child a=b\n1\n");
}

TEST(ChildProcessTest, ASignalEndsWithItsNumberAbove128) {
    // The shell kills itself, so there is no exit status of its own to report; the result is 137.
    EXPECT_EQ(Shell("kill -9 $$").exitCode, 128 + 9);
}

}  // namespace
