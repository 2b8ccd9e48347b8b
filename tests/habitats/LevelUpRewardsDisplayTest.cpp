/*
 * Checks which level rewards are listed for a wolf, in what order and with which panel colours.
 * Most tests drive a real LevelUpRewardsDisplay, whose grid is filled from a test panel prefab,
 * and read the result back from the panels and from the levels the spawner was asked for. The
 * generator's body parts come from a static source, which the fixture replaces and clears again.
 * The last test calls the generator directly with the shipped parts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "abilities/LevelUpRewardsGenerator.h"
#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "habitats/LevelUpRewardPanel.h"
#include "habitats/LevelUpRewardsDisplay.h"
#include "support/UIFixture.h"
#include "support/game/RealRewardsSource.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/BankTestSupport.h"
#include "wolves/bodies/WolfDisplaySpawner.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {
namespace {

// Records the level of each body asked for, in call order, which shows the rewards that are drawn
// as a model rather than as an ability.
class CountingSpawner final : public WolfDisplaySpawner {
public:
    engine::GameObject* SpawnDisplayWolf(int kindId, Personality, int level,
                                         engine::GameObject& parent) override {
        levels.push_back(level);
        return parent.OwnerEngine().CreateObject("Body", &parent);
    }
    std::vector<int> levels;
};

class LevelUpRewardsDisplayTest : public test::UIFixture {
protected:
    LevelUpRewardsDisplayTest() {
        // The heading text has to keep the form "Level N", because the first test parses the
        // number back out of it.
        UseTerms(R"({"LevelRewardX": "Level {LEVEL}"})");
        // Three parts for whatever kind is asked, so the expected lists do not depend on shipped
        // data.
        LevelUpRewardsGenerator::SetBodyPartsSource([](int) { return std::vector<int>{4, 1, 7}; });
        engine::Prefabs::Register("TestRewardPanel", [this](engine::GameObject* parent) {
            engine::GameObject* root = Create("Reward", parent);
            auto* panel = root->AddComponent<LevelUpRewardPanel>();
            engine::ui::Label* heading = AddLabel("Heading", "", root);
            panel->headingLabel = heading->Owner().AddComponent<DynamicLocalizedUILabel>();
            panel->background = root->AddComponent<engine::ui::Sprite>();
            panel->abilityRewardDisplay = Create("Ability", root);
            panel->modelSpawnPosition = Create("Model", root);
            return root;
        });
        engine::GameObject* listObject = AddWidget("Rewards");
        display = listObject->AddComponent<LevelUpRewardsDisplay>();
        display->levelRewardPrefab = "TestRewardPanel";
        display->rewardsGrid = AddWidget("Grid", listObject)->AddComponent<engine::ui::Grid>();
        display->backgroundSprite = Create("Background", listObject);
        // The display points at a member of the fixture, so the spawner must not be replaced or
        // moved while the display is in use.
        display->wolfSpawner = &spawner;
    }
    // The source is static and would otherwise carry the three test parts into later tests.
    ~LevelUpRewardsDisplayTest() override { LevelUpRewardsGenerator::SetBodyPartsSource(nullptr); }

    // Passing true includes inactive panels, so one that was merely hidden would still be counted.
    std::vector<LevelUpRewardPanel*> Panels() const {
        return display->rewardsGrid->Owner().GetComponentsInChildren<LevelUpRewardPanel>(true);
    }
    std::shared_ptr<CharacterEntity> Wolf(int level) {
        return CharacterManager::Instance().AddNewCharacter(0, CharacterDataContainer::GetCharacterData(2), 3,
                                                            "Ash", Personality::Hunter, level);
    }

    // Declared before the spawner, so it is constructed first and destroyed after it, and it is in
    // place when the constructor body runs.
    test::ScopedBankWorld world;
    CountingSpawner spawner;
    LevelUpRewardsDisplay* display = nullptr;
};

// Levels 9, 11 and 13 are missing from the expected headings: a level without a reward takes no
// place, so ten entries reach level 14.
TEST_F(LevelUpRewardsDisplayTest, LevelOneWolfWithThreePartsListsTheNextTen) {
    auto wolf = Wolf(1);
    display->UpdateRewards(*wolf);
    std::vector<int> headings;
    std::vector<int> abilityLevels;
    for (LevelUpRewardPanel* panel : Panels()) {
        const std::string text = panel->headingLabel->UiLabel()->Text();
        // Skips the six characters of "Level ", so "Level 10" yields "10" and then 10.
        headings.push_back(std::stoi(text.substr(std::string("Level ").size())));
        if (panel->ShownAbility()) abilityLevels.push_back(headings.back());
    }
    EXPECT_EQ(headings, (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 10, 12, 14}));
    EXPECT_EQ(abilityLevels, (std::vector<int>{3, 5, 8, 10, 12, 14}));
    // These are exactly the headings without an ability: four bodies and six abilities make up the
    // ten panels.
    EXPECT_EQ(spawner.levels, (std::vector<int>{2, 4, 6, 7}));
    EXPECT_TRUE(display->backgroundSprite->ActiveSelf());
}

// Colour follows the place in the list, not the level. The two part at index 7, which shows level
// 10: an even level with the odd gradient.
TEST_F(LevelUpRewardsDisplayTest, GradientsAlternateByPosition) {
    auto wolf = Wolf(1);
    display->UpdateRewards(*wolf);
    const auto panels = Panels();
    // Stops the test here on a wrong count; with an empty list the loop below would check nothing
    // and pass.
    ASSERT_EQ(panels.size(), 10u);
    for (std::size_t i = 0; i < panels.size(); ++i) {
        EXPECT_EQ(panels[i]->GradientBottom(), LevelUpRewardsDisplay::GRADIENT_BOTTOM);
        EXPECT_EQ(panels[i]->GradientTop(), i % 2 == 0 ? LevelUpRewardsDisplay::GRADIENT_TOP_EVEN
                                                       : LevelUpRewardsDisplay::GRADIENT_TOP_ODD);
    }
    // Colour channels run from 0 to 1, so they are scaled by 255 to compare with byte values.
    EXPECT_FLOAT_EQ(LevelUpRewardsDisplay::GRADIENT_TOP_EVEN.r * 255, 211);
    EXPECT_FLOAT_EQ(LevelUpRewardsDisplay::GRADIENT_TOP_ODD.b * 255, 137);
}

// No reward lies above level 24, so the list is empty and the background has nothing to frame.
TEST_F(LevelUpRewardsDisplayTest, LevelTwentyFourListsNothingAndHidesTheBackground) {
    auto wolf = Wolf(24);
    display->UpdateRewards(*wolf);
    EXPECT_TRUE(Panels().empty());
    EXPECT_FALSE(display->backgroundSprite->ActiveSelf());
}

TEST_F(LevelUpRewardsDisplayTest, ANewListReplacesTheOldInTheSameFrame) {
    auto wolf = Wolf(1);
    display->UpdateRewards(*wolf);
    // No frame runs between the two updates, so the ten old panels must leave the grid at once and
    // not wait for the end of the frame.
    display->UpdateLevelRewards(20);
    EXPECT_EQ(Panels().size(), 2u);  // 22 and 24; the cosmetic levels 21 and 23 have no part left
    // A frame later the count must still be 2: clearing the old list must not take new panels with
    // it.
    RunFrames(1);
    EXPECT_EQ(Panels().size(), 2u);
    display->UpdateLevelRewards(30);
    RunFrames(1);
    EXPECT_TRUE(Panels().empty());
}

// The arguments are the wolf kind, the current level and the longest list wanted. A limit of 100
// exceeds what exists and so returns the whole list, while 3 cuts it short.
TEST(LevelUpRewardsGeneratorTest, UpcomingRewardsStopAtTheTopLevel) {
    test::RealRewardsSource shippedParts;
    EXPECT_TRUE(LevelUpRewardsGenerator::GetUpcomingRewards(0, 30, 10).empty());
    EXPECT_TRUE(LevelUpRewardsGenerator::GetUpcomingRewards(0, 24, 10).empty());
    // Adult, the gray wolf's two body parts and twelve abilities; a short list takes the first ones.
    EXPECT_EQ(LevelUpRewardsGenerator::GetUpcomingRewards(0, 0, 100).size(), 15u);
    const auto firstThree = LevelUpRewardsGenerator::GetUpcomingRewards(0, 0, 3);
    ASSERT_EQ(firstThree.size(), 3u);
    EXPECT_EQ(firstThree[1].RewardType, LevelUpRewardType::Cosmetic);
    EXPECT_EQ(firstThree[2].Level, 3);
}

}  // namespace
}  // namespace Kestrune
