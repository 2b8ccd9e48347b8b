#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/RoomMessageQueue.h"

namespace {

using platform::RoomMessageQueue;

// The main-thread queue of a frame: what is posted runs only when the test runs it.
struct Frame {
    std::vector<std::function<void()>> posted;
    RoomMessageQueue::Post Poster() {
        return [this](std::function<void()> action) { posted.push_back(std::move(action)); };
    }
    void Run() {
        auto now = std::move(posted);
        posted.clear();
        for (auto& action : now) action();
    }
};

TEST(RoomMessageQueueTest, MessagesWaitWhilePausedAndComeInOrderAtTheNextFrame) {
    Frame frame;
    RoomMessageQueue queue(frame.Poster());
    std::vector<std::string> seen;
    queue.Deliver([&] { seen.push_back("a"); });
    EXPECT_TRUE(seen.empty());  // never during the call
    frame.Run();
    EXPECT_EQ(seen, std::vector<std::string>{"a"});

    queue.SetRunning(false);
    queue.Deliver([&] { seen.push_back("b"); });
    queue.Later([&] { seen.push_back("result"); });  // results are not the room's messages
    queue.Deliver([&] { seen.push_back("c"); });
    frame.Run();
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "result"}));
    queue.SetRunning(true);
    EXPECT_EQ(seen.size(), 2u);
    frame.Run();
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "result", "b", "c"}));

    // A pause asked for before the message's frame came holds it as well: a joined room's scene loads
    // before the room's objects are made in it.
    queue.Deliver([&] { seen.push_back("object"); });
    queue.Later([&] { queue.SetRunning(false); });
    queue.Deliver([&] { seen.push_back("call"); });
    frame.Run();
    EXPECT_EQ(seen.back(), "object");
    seen.clear();
    queue.SetRunning(true);
    frame.Run();
    EXPECT_EQ(seen, std::vector<std::string>{"call"});
}

TEST(RoomMessageQueueTest, HeldMessagesCanBeDroppedAndNothingRunsOnceClosedOrGone) {
    Frame frame;
    std::vector<std::string> seen;
    {
        RoomMessageQueue queue(frame.Poster());
        queue.SetRunning(false);
        queue.Deliver([&] { seen.push_back("of the room left"); });
        queue.DropHeld();
        queue.SetRunning(true);
        queue.Later([&] { seen.push_back("posted before closing"); });
        queue.Close();
        queue.Later([&] { seen.push_back("posted after closing"); });
        frame.Run();
        EXPECT_TRUE(seen.empty());
    }
    {
        auto queue = std::make_unique<RoomMessageQueue>(frame.Poster());
        queue->Deliver([&] { seen.push_back("posted before the end"); });
        queue.reset();
        frame.Run();
    }
    EXPECT_TRUE(seen.empty());
}

}  // namespace
