/*
 * Starts the game as separate processes and checks how it treats the directory given to --save:
 * the permissions it leaves, the arguments it refuses, and the lock that keeps a second game out.
 * The tests work in temporary directories and judge the game by its exit code, its output and what
 * it leaves on disk. The lock is an flock on the directory itself, so a probe can tell from
 * outside whether a game is running on it.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "ProcessRun.h"

namespace fs = std::filesystem;

namespace {

std::string Kestrune(const std::string& args) {
    return std::string(KESTRUNE_EXE) + " --seed 24301 " + args;
}

// Whether some process holds the lock on the directory.
bool Locked(const fs::path& dir) {
    // A directory that cannot be opened, for instance because it does not exist yet, counts as not
    // locked.
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    // LOCK_NB makes a taken lock fail at once instead of waiting. If the attempt succeeds, this
    // process owns the lock until close(), and a game starting in that moment would be refused.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

TEST(SaveDirectoryTest, AnExistingDirectoryKeepsItsPermissions) {
    test::TempDir dir;
    const fs::path save = dir.Path() / "shared";
    fs::create_directories(save);
    // This is 0755, wider than the owner-only mode the game gives a directory it creates, so
    // tightening an existing one would show.
    fs::permissions(save, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    const auto before = fs::status(save).permissions();
    auto run =
        test::RunProcess(Kestrune("--save " + save.string() + " --script " + dir.Write("s.txt", "quit\n")));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(fs::status(save).permissions(), before);
}

TEST(SaveDirectoryTest, AnEmptySaveNameAScriptDirectoryAndAFileAsSaveAreRefused) {
    test::TempDir dir;
    const std::string script = dir.Write("s.txt", "quit\n");
    const std::string file = dir.Write("not-a-directory", "x");
    struct Case {
        std::string args;
        int exitCode;
        std::string message;
    };
    // Unusable arguments exit with 2, a save path the game cannot use with 1.
    const Case cases[] = {
        {"--save '' --script " + script, 2, "kestrune: --save needs a directory, got an empty name"},
        {"--save " + (dir.Path() / "save").string() + " --script " + dir.Path().string(), 2,
         "kestrune: --script needs a file of commands; '" + dir.Path().string() + "' is a directory"},
        {"--save " + file + " --script " + script, 1,
         "the save directory " + file + " is a file, not a directory"},
    };
    for (const Case& c : cases) {
        auto run = test::RunProcess(Kestrune(c.args));
        EXPECT_EQ(run.exitCode, c.exitCode) << c.args << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << run.output;
    }
    // The second case names this directory beside a bad script, so the arguments must be refused
    // before the save is created.
    EXPECT_FALSE(fs::exists(dir.Path() / "save"));
}

TEST(SaveDirectoryTest, ASecondGameOnTheSameSaveIsRefusedWhileTheFirstRuns) {
    test::TempDir dir;
    const fs::path save = dir.Path() / "save";
    // The first game plays interactively and waits for its input.
    FILE* first = ::popen(Kestrune("--save " + save.string() + " > /dev/null 2>&1").c_str(), "w");
    // Between here and pclose the checks are EXPECTs, which do not leave the test, so the first
    // game still gets its quit and is waited for.
    ASSERT_NE(first, nullptr);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    // Its log opens once it holds the save; probing the lock itself could take it from under the game.
    while (!fs::exists(save / "kestrune.log") && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // The loop may also have ended at the deadline, so the log is looked for again before the lock
    // is probed.
    const bool held = fs::exists(save / "kestrune.log") && Locked(save);
    EXPECT_TRUE(held) << "the first game never held its save";
    if (held) {
        auto second = test::RunProcess(
            Kestrune("--save " + save.string() + " --script " + dir.Write("s.txt", "quit\n")));
        EXPECT_EQ(second.exitCode, 1) << second.output;
        EXPECT_NE(second.output.find("is in use by another running game"), std::string::npos)
            << second.output;
    }
    // The first game leaves on `quit` (or at the end of its input), whatever happened above.
    std::fputs("quit\n", first);
    // pclose waits for the game to exit, so the probe below cannot run while it is still shutting
    // down.
    EXPECT_EQ(::pclose(first), 0);
    EXPECT_FALSE(Locked(save));
    auto third =
        test::RunProcess(Kestrune("--save " + save.string() + " --script " + dir.Write("t.txt", "quit\n")));
    EXPECT_EQ(third.exitCode, 0) << third.output;
}

}  // namespace
