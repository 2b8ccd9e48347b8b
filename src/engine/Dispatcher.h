#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// The main-thread event queue: asynchronous results are posted from any thread and run at the
// start of the next frame, so no game code ever runs on another thread.
class Dispatcher {
public:
    void Post(std::function<void()> action);
    void RunPending();
    std::size_t PendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
    // Set under the lock by Post, so a frame with nothing posted takes no lock.
    std::atomic<bool> anyPending_ = false;
};

}  // namespace engine
