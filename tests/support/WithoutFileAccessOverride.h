#pragma once

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <functional>
#include <thread>

namespace test {

// Runs `body` on a thread that obeys file permissions even when the tests run as root: the thread
// drops the capabilities that override them (capabilities are per thread, so the rest of the process
// keeps its own). Lets a test meet a read-only file or folder as a player would.
inline void WithoutFileAccessOverride(const std::function<void()>& body) {
    std::thread thread([&body] {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (::syscall(SYS_capget, &header, data) == 0) {
            for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
                data[0].effective &= ~(1u << cap);
            ::syscall(SYS_capset, &header, data);
        }
        body();
    });
    thread.join();
}

// The same for a child program: a shell prefix that starts it without those capabilities (as root;
// an ordinary user has none to drop).
inline std::string WithoutFileAccessOverridePrefix() {
    return ::geteuid() == 0 ? "setpriv --bounding-set -dac_override,-dac_read_search,-fowner " : "";
}

}  // namespace test
