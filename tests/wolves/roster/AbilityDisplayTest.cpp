/*
 * Checks how an ability icon is coloured by the ability's level, and when its size pulse runs,
 * stops and ends. The display remembers which wolf it shows, so setting an ability again either
 * keeps a running pulse or cancels it, depending on the wolf passed in.
 */
#include <gtest/gtest.h>

#include <memory>

#include "EngineFixture.h"
#include "abilities/AbilitySet.h"
#include "engine/GameObject.h"
#include "engine/ui/Sprite.h"
#include "wolves/roster/AbilityDisplay.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterEntity.h"

namespace Kestrune {
namespace {

// Each call makes a new object. Two such wolves have the same data but are different wolves to the
// display, which the pulse test relies on.
std::shared_ptr<CharacterEntity> MakeWolf() {
    return std::make_shared<CharacterEntity>(CharacterDataContainer::GetCharacterData(0), Personality::Beta,
                                             Attributes(1, 1, 1, 1), AbilitySet({}, std::nullopt, 1));
}

class AbilityDisplayTest : public test::EngineFixture {
protected:
    AbilityDisplayTest() {
        engine::GameObject* root = Create("Ability");
        display = root->AddComponent<AbilityDisplay>();
        // The sprites are assigned before the first frame runs, so the display has them from its
        // first update.
        display->sprite = Create("Icon", root)->AddComponent<engine::ui::Sprite>();
        display->backgroundSprite = Create("Border", root)->AddComponent<engine::ui::Sprite>();
        RunFrames(1);
    }
    float IconScale() const { return display->sprite->OwnerTransform().LocalScale().x; }

    AbilityDisplay* display = nullptr;
};

TEST_F(AbilityDisplayTest, AnAbilityNotLearnedShowsInTheLockedColours) {
    // The second argument is the ability's level: 0 means not learned and gives the locked colours
    // on icon and border, 2 gives the unlocked ones.
    display->SetAbility(Abilities::FireRay, 0, MakeWolf());
    EXPECT_EQ(display->sprite->spriteName, "FireRay");
    EXPECT_EQ(display->sprite->color, display->lockedColor);
    EXPECT_EQ(display->backgroundSprite->color, display->borderLockedColor);
    display->SetAbility(Abilities::FireRay, 2, MakeWolf());
    EXPECT_EQ(display->sprite->color, display->unlockedColor);
    EXPECT_EQ(display->backgroundSprite->color, display->borderUnlockedColor);
}

TEST_F(AbilityDisplayTest, APulseGoesOnForItsWolfAndStopsForAnother) {
    auto wolf = MakeWolf();
    display->SetAbility(Abilities::FireRay, 1, wolf);
    display->NewLevelUnlocked(2);
    RunFor(0.3);
    EXPECT_GT(IconScale(), 1.0f);
    display->SetAbility(Abilities::FireRay, 2, wolf);  // the same wolf: the pulse runs on
    EXPECT_TRUE(display->Pulsing());
    // Another wolf cancels the pulse inside the call. No frame runs before the checks, so the
    // scale must be put back to 1 at once and not eased.
    display->SetAbility(Abilities::FireRay, 2, MakeWolf());
    EXPECT_FALSE(display->Pulsing());
    EXPECT_FLOAT_EQ(IconScale(), 1.0f);
}

TEST_F(AbilityDisplayTest, APulseEndsAtTheIconsOwnSize) {
    // Started directly, with no wolf set, the pulse must finish by itself within 2.5 s. The small
    // tolerance is for float steps in the scale.
    display->TweenAbility(1.7f, 0.6f, 4);
    RunFor(2.5);
    EXPECT_FALSE(display->Pulsing());
    EXPECT_NEAR(IconScale(), 1.0f, 1e-4);
}

}  // namespace
}  // namespace Kestrune
