/*
 * Checks the helpers the script tests are built on: `RunProcess`, its time limit, and `TempDir`.
 * Small shell commands stand in for the game, so output, exit code and timing are known
 * beforehand.
 */
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "support/ProcessRun.h"

namespace {

TEST(ProcessRunTest, CollectsOutputAndExitCode) {
    const auto run = test::RunProcess("echo out; echo err >&2; exit 3");
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_FALSE(run.timedOut);
    // Both streams land in one string, in the order they were written.
    EXPECT_EQ(run.output, "out\nerr\n");
}

TEST(ProcessRunTest, AHungRunIsKilledAtTheTimeLimitAndFailsItsTest) {
    const auto start = std::chrono::steady_clock::now();
    test::ProcessResult run;
    // The macro catches the failure that `RunProcess` reports and passes only if it carries this
    // text. The shell's background sleep would last 30 seconds; the bound of 10 shows that the
    // call does not wait for it.
    EXPECT_NONFATAL_FAILURE(run = test::RunProcess("echo started; sleep 30 & wait", 1),
                            "timed out after 1 s");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(run.timedOut);
    EXPECT_EQ(run.exitCode, -1);
    EXPECT_EQ(run.output, "started\n");
}

// A script that takes a minute on a loaded machine under the sanitizers is slow, not hung: the
// default limit leaves it room, and the sanitizer build (several times slower) more.
TEST(ProcessRunTest, TheDefaultLimitHoldsASlowRunOnALoadedMachine) {
#ifdef KESTRUNE_TEST_SANITIZED
    EXPECT_GE(test::HUNG_RUN_SECONDS, 240);
#else
    EXPECT_GE(test::HUNG_RUN_SECONDS, 120);
#endif
}

TEST(TempDirTest, EachIsUniqueToItsProcessAndGoesWithEverythingInIt) {
    std::filesystem::path kept;
    {
        const test::TempDir first;
        const test::TempDir second;
        ASSERT_TRUE(std::filesystem::is_directory(first.Path()));
        EXPECT_NE(first.Path(), second.Path());
        EXPECT_NE(first.Path().filename().string().find("-" + std::to_string(::getpid()) + "-"),
                  std::string::npos);
        first.Write("a.txt", "a");
        std::filesystem::create_directories(first.Path() / "locked" / "inner");
        std::ofstream(first.Path() / "locked" / "inner" / "b.txt") << "b";
        // Without write permission on "locked" an ordinary user can't remove what is in it, so the
        // cleanup has to cope with that.
        std::filesystem::permissions(first.Path() / "locked",
                                     std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
        // Copied out, because `first` is gone when the block ends.
        kept = first.Path();
    }
    EXPECT_FALSE(std::filesystem::exists(kept));
}

}  // namespace
