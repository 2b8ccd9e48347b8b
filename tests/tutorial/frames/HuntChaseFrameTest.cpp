#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "FakeTutorialHub.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "qte/QTEHandler.h"
#include "qte/QTEHandlerMain.h"
#include "support/game/QuickTimeFixture.h"
#include "tutorial/frames/HuntChaseFrame.h"
#include "world/AnimalPrey.h"

namespace {

using namespace Kestrune;
using Kestrune::QTE::QuickTimeEventScriptiable;

// A chase event that never ends by itself: the test moves its needle onto the target.
class HeldChase : public QuickTimeEventScriptiable {
public:
    std::shared_ptr<QuickTimeEventScriptiable> Clone() const override {
        return std::make_shared<HeldChase>(*this);
    }
    const char* KindName() const override { return "Held"; }
    std::string Describe() const override { return name; }
    void Run() override {}
    engine::Routine FadeInEvent() override { co_return; }
    engine::Routine FadeOutEvent() override { co_return; }
    void PerformOnClickEventEffects(bool) override {}
    void NeedleOnTarget() { ReachSlideBarTarget(); }
};

// The chase lesson over a real quick-time handler, the hunt and Normal states played by a fake hub.
class HuntChaseFrameTest : public test::QuickTimeFixture {
protected:
    HuntChaseFrameTest() {
        Build([&] {
            prey = Create("Rabbit_1")->AddComponent<AnimalPrey>();
            frame = Create("ChaseRabbit")->AddComponent<HuntChaseFrame>();
        });
        frame->qteHandler = handler;
        ended = frame->FrameEnded.Subscribe([this](bool fallback) { ends.push_back(fallback); });
    }
    ~HuntChaseFrameTest() override { engine::Time::SetTimeScale(1); }

    // Plays the chase up to its last wait: the third stop, which waits for a tap.
    void PlayToTheLastTap() {
        frame->StartFrame();
        hub.hunt.Raise(*prey);
        handler->DisplayEventScreen(ListOf({{std::make_shared<HeldChase>(), true}}));
        ASSERT_TRUE(RunUntil([&] { return handler->currentQTE != nullptr; }));
        for (int stop = 0; stop < 2; ++stop) {
            RunFor(1.5);  // the glide to a standstill, and the message
            TapScreen();
            RunFor(1.5);  // the message closes, the glide back to normal speed
            auto* chase = dynamic_cast<HeldChase*>(handler->currentQTE.get());
            ASSERT_TRUE(chase) << stop;
            chase->NeedleOnTarget();
        }
        RunFor(1.5);
        ASSERT_TRUE(ends.empty());
        ASSERT_EQ(frame->CurrentProcessIndex(), 21) << "the wait for the third stop's tap";
    }

    test::FakeTutorialHub hub;
    AnimalPrey* prey = nullptr;
    HuntChaseFrame* frame = nullptr;
    std::vector<bool> ends;
    engine::Connection ended;
};

TEST_F(HuntChaseFrameTest, AReturnToNormalAtTheLastWaitEndsTheChaseWithFallback) {
    PlayToTheLastTap();
    hub.normal.Raise();
    EXPECT_EQ(ends, (std::vector<bool>{true}));
}

TEST_F(HuntChaseFrameTest, OnceTheLastStepHasRunAReturnToNormalNoLongerEndsIt) {
    PlayToTheLastTap();
    TapScreen();
    EXPECT_EQ(ends, (std::vector<bool>{false})) << "the last tap ends the chase lesson normally";
    EXPECT_FALSE(hub.normal.HasSubscribers());
    hub.normal.Raise();
    EXPECT_EQ(ends, (std::vector<bool>{false}));
}

}  // namespace
