/*
 * Plays the gem lesson with the main scene's own timer bar, gem supply and popups. SetUp starts a
 * wolf's arrival, shows its delay in the bar and hands the bar and the gems to a GemPurchaseFrame;
 * the tests then press skip with enough gems or with none. The lesson can end through the timer's
 * finish or through a change of the gem amount, and both routes must lead to a single end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/TimeDelay.h"
#include "engine/GameObject.h"
#include "engine/ui/RenderText.h"
#include "game/MainSceneFixture.h"
#include "habitats/HabitatController.h"
#include "habitats/HabitatModel.h"
#include "tutorial/dialogue/TutorialDialogue.h"
#include "tutorial/frames/GemPurchaseFrame.h"
#include "ui/framework/PointingArrow.h"
#include "ui/framework/UIFramework.h"
#include "ui/widgets/TimeDelayUI.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyContainer.h"

namespace {

// Renders the UI as text with object paths, so a test can look for a button by its path and print
// the whole screen when it is not there.
std::string Screen() {
    engine::ui::RenderTextOptions options;
    options.showPaths = true;
    return engine::ui::RenderText(options);
}

using namespace Kestrune;

constexpr int TUNDRA = 4;

// The first gem purchase's lesson over a wolf's timed arrival on the real main scene: the player
// skips the wait with gems, or, short of them, is offered a gem pack.
class GemPurchaseLessonTest : public test::MainSceneFixture {
protected:
    // This work is done here and not in a constructor because ASSERT needs a function it can
    // return from, and a fatal failure in SetUp keeps the test body from running on null pointers.
    void SetUp() override {
        ASSERT_TRUE(StartMainScene());
        // The cast gives null if the framework's view is of another type, which the ASSERT below
        // catches.
        bar = dynamic_cast<TimeDelayUI*>(engine::Service<UIFramework>::Find()->timeDelay.Get());
        gems = engine::Service<SupplyContainer>::Find()->Gems;
        ASSERT_TRUE(bar && gems);
        HabitatController* habitats = engine::Service<HabitatController>::Find();
        // The arrival must be started first: it yields the habitat's ID, by which the running
        // delay is then looked up.
        const int habitat =
            habitats->Model()->StartAddingWolfToHabitat(TUNDRA, 0, Personality::Hunter).habitatID;
        arrival = habitats->ArrivalTimeDelay(habitat);
        ASSERT_TRUE(arrival);
        bar->SetTimeDelay(arrival);
        Build([&] { frame = Create("GemPurchase")->AddComponent<GemPurchaseFrame>(); });
        frame->arrow = engine.FindObjectOfType<PointingArrow>(true);
        frame->tutorialDialogue = engine.FindObjectOfType<TutorialDialogue>(true);
        frame->dialogueData = {"Tutorial/Welcome/Title", "Tutorial/Welcome/Text", 0};
        frame->arrowData = {&bar->Owner(), {0, -1, 0}, 40, 0};
        // Both the gems and the bar are set, since either can tell the frame that it is over.
        frame->gemSupply = gems;
        frame->timeDelay = bar;
        ended = frame->FrameEnded.Subscribe([this](bool fallback) { ends.push_back(fallback); });
    }

    TimeDelayUI* bar = nullptr;
    Supply* gems = nullptr;
    TimeDelay* arrival = nullptr;
    GemPurchaseFrame* frame = nullptr;
    std::vector<bool> ends;
    engine::Connection ended;
};

TEST_F(GemPurchaseLessonTest, ASkipPaidWithGemsEndsTheLessonOnceAndTheArrowGoes) {
    gems->SetAmount(500);
    // Read before the skip, while the delay still has a price to compare the payment with.
    const int cost = arrival->SkipCost();
    ASSERT_GT(cost, 0);
    frame->StartFrame();
    RunFor(0.6);
    ASSERT_TRUE(frame->arrow->Throbbing());
    // A paid skip lowers the gem amount and also finishes the timer, so both triggers fire in one
    // press. The list is checked right after it and again a second later, to catch a second end
    // that comes late.
    bar->SkipTimeDelayPressed();
    EXPECT_EQ(gems->Amount(), 500 - cost);
    EXPECT_EQ(ends, (std::vector<bool>{false})) << "the timer's end ends it while the message closes";
    RunFor(1);
    EXPECT_EQ(ends, (std::vector<bool>{false})) << "once";
    EXPECT_FALSE(frame->arrow->Active());
    EXPECT_FALSE(frame->arrow->Throbbing());
    EXPECT_FALSE(frame->tutorialDialogue->Showing());
    EXPECT_FALSE(bar->TimeDelayFinished.HasSubscribers()) << "it listens only while it runs";
}

TEST_F(GemPurchaseLessonTest, WithoutGemsTheSkipOffersAGemPackAndTheGemsBoughtEndTheLesson) {
    // With no gems the skip cannot be paid, so the delay goes on and the gem pack popup opens
    // instead.
    gems->SetAmount(0);
    frame->StartFrame();
    RunFor(0.6);
    bar->SkipTimeDelayPressed();
    RunFor(1);
    EXPECT_NE(Screen().find("(GemPackPopup/Buy)"), std::string::npos) << Screen();
    EXPECT_TRUE(ends.empty()) << "still waiting for the gems";
    EXPECT_TRUE(arrival->CanBeSkipped()) << "nothing was skipped";
    // Stands for the purchase. The lesson ends on the changed amount alone, while the arrival is
    // still running.
    gems->AddSupply(100, true);
    RunFor(0.5);
    EXPECT_EQ(ends, (std::vector<bool>{false}));
    EXPECT_FALSE(frame->arrow->Throbbing());
}

}  // namespace
