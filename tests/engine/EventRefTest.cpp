/*
 * Covers references that turn null once their target is gone, and events whose handlers may come
 * and go while they are being raised. A subscription lasts as long as its Connection, so the tests
 * hold on to the returned objects even where they never read them. Who may raise or clear an event
 * is checked at compile time, and then once more through a running example.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "EngineFixture.h"
#include "engine/Event.h"

namespace {

class Thing : public engine::Component {};
class EventRefTest : public test::EngineFixture {};

TEST_F(EventRefTest, RefReadsNullAfterItsTargetIsDestroyed) {
    auto* object = Create("a");
    // One reference to the component and one to its object: destroying the object must clear both.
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
    // Declared before subscribing because the handler captures it by reference and disconnects it
    // from inside its own call.
    engine::Connection self;
    self = event.Subscribe([&](int v) {
        calls.push_back(1);
        self.Disconnect();
    });
    auto second = event.Subscribe([&](int v) { calls.push_back(2); });
    event.Raise(0);
    event.Raise(0);
    // The first raise still reaches the second handler after the first removed itself; the next
    // raise finds only the second.
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 2}));
}

TEST(EventTest, HandlerRemovedDuringARaiseIsSkippedAndOneAddedWaitsForTheNext) {
    engine::Event<> event;
    std::vector<int> calls;
    engine::Connection second, third;
    auto first = event.Subscribe([&] {
        calls.push_back(1);
        // In the first raise this removes the second handler before its turn, so 2 is never
        // recorded. The handler added on the next line isn't called until the following raise,
        // which gives 1 and then 1, 3.
        second.Disconnect();
        // Without the check, the second raise would subscribe again and replace the connection
        // being held.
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
    // The same key replaces the earlier handler, so the raise adds 100 and not 110 to the count of
    // 2. The first connection is still held but no longer counts as a subscriber.
    auto k2 = event.SubscribeKeyed(7, [&] { count += 100; });
    event.Raise();
    EXPECT_EQ(count, 102);
    EXPECT_EQ(event.SubscriberCount(), 1u);
}

TEST(EventTest, ConnectionOutlivingItsEventIsHarmless) {
    // Declared outside the block so that the event is destroyed first and Disconnect runs with
    // nothing left to detach from.
    engine::Connection c;
    {
        engine::Event<> event;
        c = event.Subscribe([] {});
    }
    c.Disconnect();
    EXPECT_FALSE(c.Connected());
}

// Everyone may subscribe to an owned event; only its owner may raise or clear it.
class Holder {
public:
    // The first template argument names the owner, which lets Holder's own methods call Raise and
    // Clear.
    engine::Event<Holder, int> Changed;
    void Change(int value) { Changed.Raise(value); }
    void Forget() { Changed.Clear(); }
};

// A call that isn't accessible makes the requirement false instead of stopping compilation, so a
// denied Raise can be asserted.
template <class E, class... Args>
concept CanRaise = requires(E& event, Args... args) {
    event.Raise(args...);
};
template <class E>
concept CanClear = requires(E& event) {
    event.Clear();
};

static_assert(!CanRaise<engine::Event<Holder, int>, int>, "only the owner raises");
static_assert(!CanClear<engine::Event<Holder, int>>, "only the owner clears");
static_assert(!CanRaise<engine::Sink<int>, int>, "a sink only subscribes");
static_assert(CanRaise<engine::Event<int>, int> && CanClear<engine::Event<int>>,
              "an unowned event is anyone's");
static_assert(std::is_base_of_v<engine::Sink<int>, engine::Event<Holder, int>>);

TEST(EventTest, OnlyTheOwnerRaisesWhileEveryoneSubscribesThroughTheSink) {
    Holder holder;
    std::vector<int> heard;
    // An owned event converts to its Sink base, which offers Subscribe but no Raise. This is how
    // outsiders can be handed the event.
    engine::Sink<int>& sink = holder.Changed;
    engine::Connection connection = sink.Subscribe([&](int v) { heard.push_back(v); });
    holder.Change(3);
    holder.Forget();
    // Clearing dropped the handler although its connection is still held, so 4 goes unheard.
    holder.Change(4);
    EXPECT_EQ(heard, (std::vector<int>{3}));
}

}  // namespace
