#include "engine/Dispatcher.h"

namespace engine {

void Dispatcher::Post(std::function<void()> action) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(action));
    anyPending_.store(true, std::memory_order_release);
}

void Dispatcher::RunPending() {
    if (!anyPending_.load(std::memory_order_acquire)) return;
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        batch.swap(pending_);
        anyPending_.store(false, std::memory_order_relaxed);
    }
    for (auto& action : batch) action();
}

std::size_t Dispatcher::PendingCount() const {
    std::lock_guard lock(mutex_);
    return pending_.size();
}

}  // namespace engine
