#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Event.h"

namespace {

class Thing : public engine::Component {};
class EventRefTest : public test::EngineFixture {};

TEST_F(EventRefTest, RefReadsNullAfterItsTargetIsDestroyed) {
    auto* object = Create("a");
    engine::Ref<Thing> thing(object->AddComponent<Thing>());
    engine::Ref<engine::GameObject> ref(object);
    engine.Destroy(object);
    EXPECT_TRUE(ref);  // removal happens at the end of the frame
    RunFrames(1);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(thing);
    EXPECT_TRUE(ref == nullptr);
}

TEST(EventTest, HandlerThatUnsubscribesItselfDuringARaiseDoesNotBreakIt) {
    engine::Event<int> event;
    std::vector<int> calls;
    engine::Connection self;
    self = event.Subscribe([&](int v) {
        calls.push_back(1);
        self.Disconnect();
    });
    auto second = event.Subscribe([&](int v) { calls.push_back(2); });
    event.Raise(0);
    event.Raise(0);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST(EventTest, HandlerRemovedDuringARaiseIsSkippedAndOneAddedWaitsForTheNext) {
    engine::Event<> event;
    std::vector<int> calls;
    engine::Connection second, third;
    auto first = event.Subscribe([&] {
        calls.push_back(1);
        second.Disconnect();
        if (!third.Connected()) third = event.Subscribe([&] { calls.push_back(3); });
    });
    second = event.Subscribe([&] { calls.push_back(2); });
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1}));
    event.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 1, 3}));
}

TEST(EventTest, ScopedConnectionUnsubscribesAndDuplicatesRunTwiceUnlessKeyed) {
    engine::Event<> event;
    int count = 0;
    {
        auto a = event.Subscribe([&] { ++count; });
        auto b = event.Subscribe([&] { ++count; });
        event.Raise();
        EXPECT_EQ(count, 2);
    }
    EXPECT_FALSE(event.HasSubscribers());
    auto k1 = event.SubscribeKeyed(7, [&] { count += 10; });
    auto k2 = event.SubscribeKeyed(7, [&] { count += 100; });
    event.Raise();
    EXPECT_EQ(count, 102);
    EXPECT_EQ(event.SubscriberCount(), 1u);
}

TEST(EventTest, ConnectionOutlivingItsEventIsHarmless) {
    engine::Connection c;
    {
        engine::Event<> event;
        c = event.Subscribe([] {});
    }
    c.Disconnect();
    EXPECT_FALSE(c.Connected());
}

}  // namespace
