/*
 * Clicks buttons that carry a ButtonClick and checks what its action does to them: a claim locks
 * the button for a second, and a manager action without the main scene has no effect.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "app/ButtonClick.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

using namespace Kestrune;

namespace {

class ButtonClickTest : public test::EngineFixture {};

TEST_F(ButtonClickTest, ClaimLocksItsButtonForASecondOfGameTime) {
    engine::ui::Button* button = nullptr;
    int claims = 0;
    Build([&] {
        engine::GameObject* object = Create("Claim");
        button = object->AddComponent<engine::ui::Button>();
        object->AddComponent<ButtonClick>()->action = UIButtonAction::Claim;
    });
    RunFrames(1);
    // Counts what reaches the button's other listeners, so a click during the lock must not arrive
    // here either.
    button->onClick.Add([&] { ++claims; });
    button->Click();
    EXPECT_FALSE(button->IsEnabled());
    button->Click();  // swallowed while locked
    EXPECT_EQ(claims, 1);
    // 0.9 s and 1.1 s lie on both sides of the one-second lock.
    RunFor(0.9);
    EXPECT_FALSE(button->IsEnabled());
    RunFor(0.2);
    EXPECT_TRUE(button->IsEnabled());
    button->Click();
    EXPECT_EQ(claims, 2);
}

TEST_F(ButtonClickTest, OutsideTheMainSceneAManagerActionDoesNothing) {
    engine::ui::Button* button = nullptr;
    Build([&] {
        engine::GameObject* object = Create("Buy");
        button = object->AddComponent<engine::ui::Button>();
        object->AddComponent<ButtonClick>()->action = UIButtonAction::BuyHabitat;
    });
    RunFrames(1);
    button->Click();
    // Unlike a claim, this click leaves the button enabled.
    EXPECT_TRUE(button->IsEnabled());
    EXPECT_FALSE(log.HasSubstring("habitat"));
}

}  // namespace
