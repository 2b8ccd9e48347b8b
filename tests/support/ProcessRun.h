#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <functional>
#include <string>

#include "TempDir.h"

namespace test {

struct ProcessResult {
    int exitCode = -1;
    bool timedOut = false;
    std::string output;
};

// How long a run may take before it counts as hung: far above what a script takes on a quiet
// machine (a few seconds), so a loaded CI machine still finishes; the sanitizer build runs the game
// several times slower and gets longer still. Well inside ctest's limit of a test, so a hang is told
// with the run's output.
#if defined(__SANITIZE_ADDRESS__)
#define KESTRUNE_TEST_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define KESTRUNE_TEST_SANITIZED 1
#endif
#endif
#ifdef KESTRUNE_TEST_SANITIZED
inline constexpr int HUNG_RUN_SECONDS = 280;
#else
inline constexpr int HUNG_RUN_SECONDS = 120;
#endif

// Called with every command line just before it runs (RunProcess and LiveProcess): a test program
// prepares what its runs start from here, e.g. the save a script plays on, and may add options to
// the line. None by default.
inline std::function<void(std::string&)>& BeforeEachRun() {
    static std::function<void(std::string&)> hook;
    return hook;
}

// Runs a shell command line and collects its standard output and error and its exit code. A run
// still going after `timeLimitSeconds` is killed with everything it started, reported as a test
// failure and given exit code -1, so a hung game fails its test instead of holding the suite.
inline ProcessResult RunProcess(std::string commandLine, int timeLimitSeconds = HUNG_RUN_SECONDS) {
    ProcessResult result;
    if (BeforeEachRun()) BeforeEachRun()(commandLine);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "cannot make a pipe for: " << commandLine;
        return result;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        ::close(fds[0]);
        ::close(fds[1]);
        ADD_FAILURE() << "cannot start: " << commandLine;
        return result;
    }
    if (child == 0) {
        ::setpgid(0, 0);  // its own group, so a time-out ends the game and whatever the shell started
        ::dup2(fds[1], STDOUT_FILENO);
        ::dup2(fds[1], STDERR_FILENO);
        ::execl("/bin/sh", "sh", "-c", commandLine.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::setpgid(child, child);
    ::close(fds[1]);

    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeLimitSeconds);
    std::array<char, 4096> buffer{};
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            result.timedOut = true;
            break;
        }
        pollfd in{fds[0], POLLIN, 0};
        const int ready = ::poll(&in, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) break;
        if (ready == 0) continue;  // the deadline check above ends the wait
        const ssize_t n = ::read(fds[0], buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // every writer closed: the run is over
        result.output.append(buffer.data(), static_cast<std::size_t>(n));
    }
    ::close(fds[0]);
    if (result.timedOut) ::kill(-child, SIGKILL);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (result.timedOut) {
        ADD_FAILURE() << "timed out after " << timeLimitSeconds << " s and was killed: " << commandLine
                      << "\n"
                      << result.output;
        return result;
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace test
