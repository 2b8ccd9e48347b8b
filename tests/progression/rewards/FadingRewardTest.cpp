/*
 * Builds a fading reward from its tweens and label, sets it twice, and checks that the later
 * amount shows and that the object is destroyed once the fade is over.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/TweenAlpha.h"
#include "engine/ui/TweenPosition.h"
#include "progression/rewards/FadingReward.h"
#include "support/UIFixture.h"

namespace {

class FadingRewardTest : public test::UIFixture {};

TEST_F(FadingRewardTest, ShowsTheLastAmountForTheFadesDelayAndDurationThenIsGone) {
    Kestrune::FadingReward* reward = nullptr;
    engine::GameObject* object = nullptr;
    Build([&] {
        object = AddWidget("FadingReward");
        object->AddComponent<engine::ui::TweenPosition>()->to = {0, 40, 0};
        auto* fade = object->AddComponent<engine::ui::TweenAlpha>();
        fade->delay = 0.5f;
        fade->duration = 1.0f;
        reward = object->AddComponent<Kestrune::FadingReward>();
        reward->rewardAmount = AddLabel("Amount", "", object);
    });
    reward->SetReward(25);
    reward->SetReward(120, "globalxp");
    EXPECT_EQ(reward->rewardAmount->Text(), "120");
    EXPECT_FLOAT_EQ(reward->GetRewardShowTime(), 1.5f);
    // Turns false once the object is destroyed, which the raw pointers cannot show.
    engine::Ref<engine::GameObject> ref(object);
    // Delay 0.5 plus duration 1.0 gives 1.5 seconds, so the object must exist at 1.4 and be gone
    // at 1.6.
    RunFor(1.4);
    EXPECT_TRUE(ref);
    RunFor(0.2);
    EXPECT_FALSE(ref);
}

}  // namespace
