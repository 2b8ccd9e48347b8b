#include "platform/RoomMessageQueue.h"

namespace platform {

void RoomMessageQueue::Later(std::function<void()> action) {
    post_([alive = std::weak_ptr<bool>(alive_), action = std::move(action)] {
        if (auto a = alive.lock(); a && *a) action();
    });
}

void RoomMessageQueue::Deliver(std::function<void()> message) {
    if (!running_) {
        held_.push_back(std::move(message));
        return;
    }
    // Dispatch is judged when the message's frame comes: a pause asked for meanwhile (the room's scene
    // is loading) holds it too.
    Later([this, message = std::move(message)]() mutable {
        if (running_)
            message();
        else
            held_.push_back(std::move(message));
    });
}

void RoomMessageQueue::SetRunning(bool running) {
    running_ = running;
    if (!running) return;
    auto held = std::move(held_);
    held_.clear();
    for (auto& message : held) Later(std::move(message));
}

}  // namespace platform
