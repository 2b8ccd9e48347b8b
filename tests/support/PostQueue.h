#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace test {

// The main-thread queue: what the connection posts runs only when the test drains it.
class PostQueue {
public:
    std::function<void(std::function<void()>)> Poster() {
        return [this](std::function<void()> f) {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(f));
        };
    }
    // Runs what was posted until `done` holds or a few seconds pass.
    bool DrainUntil(const std::function<bool()>& done, int ms = 5000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (!done()) {
            if (std::chrono::steady_clock::now() > until) return false;
            std::vector<std::function<void()>> now;
            {
                std::lock_guard lock(mutex_);
                now.swap(queue_);
            }
            for (auto& f : now) f();
            if (now.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

}  // namespace test
