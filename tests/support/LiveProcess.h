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

#include "ProcessRun.h"

namespace test {

// A program played as a person plays it: its input is written while it runs and its output read as
// it comes, so a test can answer what the program shows. Killed with all it started when the test
// ends or the run passes HUNG_RUN_SECONDS.
class LiveProcess {
public:
    explicit LiveProcess(std::string commandLine)
        : deadline_(std::chrono::steady_clock::now() + std::chrono::seconds(HUNG_RUN_SECONDS)) {
        if (BeforeEachRun()) BeforeEachRun()(commandLine);
        int in[2];
        int out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
            ADD_FAILURE() << "cannot make pipes for: " << commandLine;
            return;
        }
        child_ = ::fork();
        if (child_ == 0) {
            ::setpgid(0, 0);
            ::dup2(in[0], STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(out[1], STDERR_FILENO);
            ::execl("/bin/sh", "sh", "-c", commandLine.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        input_ = in[1];
        output_ = out[0];
        if (child_ < 0) {
            ADD_FAILURE() << "cannot start: " << commandLine;
            return;
        }
        ::setpgid(child_, child_);
    }
    ~LiveProcess() {
        CloseInput();
        if (output_ >= 0) ::close(output_);
        if (child_ > 0) {
            ::kill(-child_, SIGKILL);
            int status = 0;
            while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
            }
        }
    }
    LiveProcess(const LiveProcess&) = delete;
    LiveProcess& operator=(const LiveProcess&) = delete;

    void Write(const std::string& text) {
        if (input_ < 0) return;
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = ::write(input_, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return;
            done += static_cast<std::size_t>(n);
        }
    }
    void CloseInput() {
        if (input_ >= 0) ::close(input_);
        input_ = -1;
    }

    // Reads until `done` holds for the output read so far (true), the output ends or `seconds` pass
    // (false). `done` is asked at every read, so a test can answer as the output comes.
    bool ReadUntil(const std::function<bool(const std::string&)>& done, double seconds) {
        const auto until =
            std::min(deadline_, std::chrono::steady_clock::now() +
                                    std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
        std::array<char, 4096> buffer{};
        while (!done(output)) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0 || output_ < 0) return false;
            pollfd ready{output_, POLLIN, 0};
            const int n = ::poll(&ready, 1, static_cast<int>(left.count()));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) continue;
            const ssize_t got = ::read(output_, buffer.data(), buffer.size());
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) {
                ::close(output_);
                output_ = -1;
                return done(output);
            }
            output.append(buffer.data(), static_cast<std::size_t>(got));
        }
        return true;
    }
    bool ReadUntilShown(const std::string& text, double seconds, std::size_t from = 0) {
        return ReadUntil([&](const std::string& out) { return out.find(text, from) != std::string::npos; },
                         seconds);
    }
    // Waits for the end of the run; its exit code, or -1.
    int Wait(double seconds) {
        ReadUntil([](const std::string&) { return false; }, seconds);
        if (child_ <= 0 || output_ >= 0) return -1;
        int status = 0;
        while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
        }
        child_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string output;

private:
    std::chrono::steady_clock::time_point deadline_;
    pid_t child_ = -1;
    int input_ = -1;
    int output_ = -1;
};

}  // namespace test
