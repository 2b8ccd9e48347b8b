#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace platform {

// What a room client raises for its listeners, through the main-thread queue: results come at a later
// frame, and the room's messages wait while dispatch is paused. Nothing posted runs once the queue is
// closed or gone, so a client's callbacks never outlive it.
class RoomMessageQueue {
public:
    using Post = std::function<void(std::function<void()>)>;

    explicit RoomMessageQueue(Post post) : post_(std::move(post)) {}
    ~RoomMessageQueue() { Close(); }
    RoomMessageQueue(const RoomMessageQueue&) = delete;
    RoomMessageQueue& operator=(const RoomMessageQueue&) = delete;

    // Runs the action at the next frame.
    void Later(std::function<void()> action);
    // A message from the room: as Later, or held while paused, a pause that comes before its frame
    // included.
    void Deliver(std::function<void()> message);
    // Resuming passes the held messages on in the order they came.
    void SetRunning(bool running);
    bool Running() const { return running_; }
    // The messages of a room left no longer concern the player.
    void DropHeld() { held_.clear(); }
    // From now on nothing posted runs.
    void Close() { *alive_ = false; }
    const Post& Poster() const { return post_; }

private:
    Post post_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool running_ = true;
    std::vector<std::function<void()>> held_;
};

}  // namespace platform
