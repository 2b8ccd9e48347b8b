#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace test {

// A room server of its own on a free loopback port for the life of the object, with its stream store
// in a temporary folder of its own. Used by the tests and the benchmarks alike, so it reports what went
// wrong as text (Failure()) rather than through a test framework.
class RoomServerProcess {
public:
    RoomServerProcess() {
        program_ = FindProgram();
        if (program_.empty()) {
            failure_ = "nats-server is not installed: run scripts/setup (as root) to install it";
            return;
        }
        // Another process may take the free port between the probe and the start: try a few.
        for (int attempt = 0; attempt < 5 && child_ <= 0; ++attempt) {
            port_ = FreePort();
            if (port_ <= 0) continue;
            Start();
            if (!WaitUntilAccepting()) Stop();
        }
        if (child_ <= 0) failure_ = "the local room server did not start (" + program_ + ")";
    }
    ~RoomServerProcess() {
        Stop();
        if (!store_.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(store_, ignored);
        }
    }
    RoomServerProcess(const RoomServerProcess&) = delete;
    RoomServerProcess& operator=(const RoomServerProcess&) = delete;

    // Why the server is not running; empty while it is.
    const std::string& Failure() const { return failure_; }
    bool Running() const { return child_ > 0; }
    int Port() const { return port_; }
    std::string Url() const { return "nats://127.0.0.1:" + std::to_string(port_); }

    void Stop() {
        if (child_ <= 0) return;
        ::kill(child_, SIGKILL);
        int status = 0;
        while (::waitpid(child_, &status, 0) < 0 && errno == EINTR) {
        }
        child_ = -1;
    }

    // Starts a stopped server again on the same port and with the same store, as a server that was
    // restarted; false (Failure() says why) when it does not come up.
    bool Restart() {
        Stop();
        if (program_.empty() || port_ <= 0) return false;
        // The old process's port may linger for a moment.
        for (int attempt = 0; attempt < 20 && child_ <= 0; ++attempt) {
            Start();
            if (WaitUntilAccepting()) break;
            Stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        failure_ =
            child_ > 0 ? "" : "the local room server did not start again on port " + std::to_string(port_);
        return child_ > 0;
    }

private:
    static std::string FindProgram() {
        for (const char* path :
             {"/usr/sbin/nats-server", "/usr/bin/nats-server", "/usr/local/bin/nats-server"}) {
            if (::access(path, X_OK) == 0) return path;
        }
        return {};
    }

    static int FreePort() {
        int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0) return -1;
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = 0;
        socklen_t size = sizeof address;
        int port = -1;
        if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
            port = ntohs(address.sin_port);
        }
        ::close(fd);
        return port;
    }

    void Start() {
        const std::string port = std::to_string(port_);
        if (store_.empty()) {
            std::string pattern = (std::filesystem::temp_directory_path() / "kestrune-rooms-XXXXXX").string();
            if (::mkdtemp(pattern.data())) store_ = pattern;
        }
        child_ = ::fork();
        if (child_ == 0) {
            int null = ::open("/dev/null", O_RDWR);
            if (null >= 0) {
                ::dup2(null, STDIN_FILENO);
                ::dup2(null, STDOUT_FILENO);
                ::dup2(null, STDERR_FILENO);
            }
            ::execl(program_.c_str(), program_.c_str(), "-a", "127.0.0.1", "-p", port.c_str(), "-js", "-sd",
                    store_.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }

    bool WaitUntilAccepting() {
        if (child_ <= 0) return false;
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            int status = 0;
            if (::waitpid(child_, &status, WNOHANG) == child_) {
                child_ = -1;  // it ended: most likely the port was taken
                return false;
            }
            int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in address{};
            address.sin_family = AF_INET;
            address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            address.sin_port = htons(static_cast<uint16_t>(port_));
            const bool up =
                fd >= 0 && ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            if (fd >= 0) ::close(fd);
            if (up) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    std::string program_;
    std::string failure_;
    pid_t child_ = -1;
    int port_ = -1;
    std::string store_;
};

}  // namespace test
