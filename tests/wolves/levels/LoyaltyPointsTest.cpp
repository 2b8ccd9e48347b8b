/*
 * Covers the loyalty points bank, the bar that displays it and the character kinds that its levels
 * unlock. Scene cases build the panel group, take the bank from it and record its point and level
 * events as text, so order and state can be compared together. Bank cases work without a scene and
 * load a saved total straight from preferences. Points are capped at 11500, the start of the top
 * level, 9, and the level follows from the points. The bar moves over several frames, so its
 * labels are read after running time, while the bank's own values change at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "platform/PreferenceStores.h"
#include "support/UIFixture.h"
#include "ui/widgets/BarDisplay.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/BankTestSupport.h"
#include "wolves/levels/LoyaltyPointLabel.h"
#include "wolves/levels/LoyaltyPointsBank.h"
#include "wolves/levels/LoyaltyPointsBar.h"
#include "wolves/levels/LoyaltyPointsUIParent.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace Kestrune {
namespace {

// Listed in the order in which rising levels unlock them. UnlockedLoyaltyKinds keeps this order
// and the expectations compare whole lists, so reordering the entries breaks them.
constexpr int LOYALTY_KINDS[] = {19, 14, 25, 28, 32, 34};

std::vector<int> UnlockedLoyaltyKinds() {
    std::vector<int> unlocked;
    for (int id : LOYALTY_KINDS)
        if (CharacterDataContainer::GetCharacterData(id).Unlocked()) unlocked.push_back(id);
    return unlocked;
}

// The panel group with the bank, and the bar of points under it, built as the main scene builds them.
class LoyaltyPointsTest : public test::UIFixture {
protected:
    // The bank is taken from the group after the first frame, and listeners are attached after
    // that, so events raised during start are not recorded. Save any starting points before
    // calling this.
    void BuildScene() {
        Build([&] {
            group = AddWidget("Loyalty")->AddComponent<LoyaltyPointsUIParent>();
            engine::GameObject* barObject = AddWidget("VipBar", &group->Owner());
            slider = barObject->AddComponent<engine::ui::Slider>();
            auto* bar = barObject->AddComponent<BarDisplay>();
            bar->fractionLabel = AddLabel("Fraction", "", barObject);
            level = AddLabel("Level", "", barObject);
            barObject->AddComponent<LoyaltyPointsBar>()->vipLevelLabel = level;
            fraction = bar->fractionLabel.Get();
        });
        RunFrames(1);
        bank = group->Bank();
        // A failed ASSERT leaves this helper, not the calling case, but it keeps the subscriptions
        // below from using a null bank.
        ASSERT_NE(bank, nullptr);
        points_ = bank->LoyaltyPointsChanged.Subscribe([this](LoyaltyPointsBank& b) {
            events.push_back("points " + std::to_string(b.LoyaltyPoints()) + " at level " +
                             std::to_string(b.LoyaltyLevel()));
        });
        // Also records whether kind 19 is unlocked at that moment, which shows that the unlock is
        // done by the time this listener hears of the level.
        level_ = bank->LoyaltyLevelChanged.Subscribe([this](LoyaltyPointsBank&, const IntIdEventArgs& args) {
            events.push_back(
                "level " + std::to_string(args.ID) + " with kind 19 " +
                (CharacterDataContainer::GetCharacterData(19).Unlocked() ? "unlocked" : "locked"));
        });
    }

    test::ScopedBankWorld world;
    LoyaltyPointsUIParent* group = nullptr;
    LoyaltyPointsBank* bank = nullptr;
    engine::ui::Slider* slider = nullptr;
    engine::ui::Label* fraction = nullptr;
    engine::ui::Label* level = nullptr;
    std::vector<std::string> events;
    engine::Connection points_;
    engine::Connection level_;
};

TEST_F(LoyaltyPointsTest, FreshInstallIsLevelZeroAndTheBarShowsZeroOfOneHundred) {
    BuildScene();
    EXPECT_EQ(bank->LoyaltyPoints(), 0);
    EXPECT_EQ(bank->LoyaltyLevel(), 0);
    EXPECT_EQ(fraction->Text(), "0/100");
    EXPECT_EQ(level->Text(), "0");
    EXPECT_TRUE(UnlockedLoyaltyKinds().empty());
    // Loading the default of 0 does not write it back; the key appears with the first accepted
    // grant.
    EXPECT_FALSE(platform::Prefs::Second().HasKey(LoyaltyPointsBank::LOYALTY_POINTS_KEY));
}

TEST_F(LoyaltyPointsTest, ReachingLevelOneRaisesPointsLevelPointsAndUnlocksItsKindBeforeTheSecondRedraw) {
    BuildScene();
    bank->GrantPoints(100);
    // The first points event still carries the old level 0, so the bar can fill towards its end.
    // The level event follows, then a second points event lets the display redraw with the bounds
    // of level 1.
    EXPECT_EQ(events, (std::vector<std::string>{"points 100 at level 0", "level 1 with kind 19 unlocked",
                                                "points 100 at level 1"}));
    EXPECT_EQ(platform::Prefs::Second().GetInt(LoyaltyPointsBank::LOYALTY_POINTS_KEY), 100);
    EXPECT_EQ(UnlockedLoyaltyKinds(), std::vector<int>{19});
    // The number changes when the glide wraps, not at the grant.
    EXPECT_EQ(level->Text(), "0");
    RunFor(3);
    EXPECT_EQ(level->Text(), "1");
    // Level 1 runs from 100 to 500 points, so the bar counts from its start: 100 - 100 = 0 of 400.
    EXPECT_EQ(fraction->Text(), "0/400");
}

TEST_F(LoyaltyPointsTest, AGrantPastTheTopCapsWithOneLevelEventAndUnlocksEveryLoyaltyKind) {
    BuildScene();
    // Passes every level in one grant: 12000 is cut to 11500, and the level event is raised once,
    // for level 9, not once per level crossed.
    bank->GrantPoints(12000);
    EXPECT_EQ(bank->LoyaltyPoints(), 11500);
    EXPECT_EQ(bank->LoyaltyLevel(), 9);
    EXPECT_EQ(events, (std::vector<std::string>{"points 11500 at level 0", "level 9 with kind 19 unlocked",
                                                "points 11500 at level 9"}));
    EXPECT_EQ(UnlockedLoyaltyKinds(), (std::vector<int>{19, 14, 25, 28, 32, 34}));
    RunFor(6);
    // At the top the bar keeps the span of the last step, 11500 - 9300 = 2200, so it reads full
    // and not empty.
    EXPECT_EQ(fraction->Text(), "2200/2200");
    EXPECT_FLOAT_EQ(slider->Value(), 1.0f);
    EXPECT_EQ(level->Text(), "9");

    // At the top a grant still saves and redraws, and changes nothing else; the most an int holds caps too.
    events.clear();
    // Removing the key makes the save visible: the total stays at 11500, so without this the check
    // could pass on the old value.
    platform::Prefs::Second().DeleteKey(LoyaltyPointsBank::LOYALTY_POINTS_KEY);
    // Added to 11500 this would overflow an int, so the cap has to apply without forming the plain
    // sum.
    bank->GrantPoints(2147483647);
    EXPECT_EQ(events, std::vector<std::string>{"points 11500 at level 9"});
    EXPECT_EQ(platform::Prefs::Second().GetInt(LoyaltyPointsBank::LOYALTY_POINTS_KEY), 11500);
}

TEST_F(LoyaltyPointsTest, NegativeGrantRaisesAndSavesNothingAndZeroGoesThrough) {
    BuildScene();
    bank->GrantPoints(-50);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(platform::Prefs::Second().HasKey(LoyaltyPointsBank::LOYALTY_POINTS_KEY));
    // Zero is accepted where a negative grant is refused: it saves the total and raises the points
    // event although nothing changes.
    bank->GrantPoints(0);
    EXPECT_EQ(events, std::vector<std::string>{"points 0 at level 0"});
    EXPECT_TRUE(platform::Prefs::Second().HasKey(LoyaltyPointsBank::LOYALTY_POINTS_KEY));
}

TEST_F(LoyaltyPointsTest, TheTopLevelNumberShowsAlthoughItsBarDoesNotWrap) {
    // Levels 8 and 9 both span 2200 points, so the glide from 8 to 9 never reaches the bar's end.
    platform::Prefs::Second().SetInt(LoyaltyPointsBank::LOYALTY_POINTS_KEY, 10000);
    BuildScene();
    RunFor(3);
    EXPECT_EQ(level->Text(), "8");
    // The saved 10000 points lie 700 above the start of level 8 at 9300; the grant of 1500 then
    // lands exactly on 11500.
    EXPECT_EQ(fraction->Text(), "700/2200");
    bank->GrantPoints(1500);
    RunFor(6);
    EXPECT_EQ(fraction->Text(), "2200/2200");
    EXPECT_EQ(level->Text(), "9");
}

TEST_F(LoyaltyPointsTest, EveryStartUnlocksTheKindsOfTheSavedLevelAndBelowOnly) {
    platform::Prefs::Second().SetInt(LoyaltyPointsBank::LOYALTY_POINTS_KEY, 2500);
    int raised = 0;
    // Subscribed before the scene is built, because the unlocks happen during its start. The
    // single count shows that kind 19 is announced once although the saved level is already past
    // its own.
    auto unlocked = CharacterDataContainer::GetCharacterData(19).CharacterUnlocked.Subscribe(
        [&](CharacterData&) { ++raised; });
    BuildScene();
    EXPECT_EQ(bank->LoyaltyLevel(), 4);
    // Kinds 32 and 34 stay locked, as they belong to levels above 4.
    EXPECT_EQ(UnlockedLoyaltyKinds(), (std::vector<int>{19, 14, 25, 28}));
    EXPECT_EQ(raised, 1);
}

// One point on the curve: the level for a total, and the two totals between which the bar is
// drawn.
struct LevelCase {
    int points;
    int level;
    int lower;
    int upper;
};

TEST(LoyaltyPointsBankTest, LevelAndBarBoundsFollowTheCurve) {
    test::ScopedBankWorld world;
    // A level starts exactly on its bound: 99 is still level 0 and 100 is level 1. Level 9 has no
    // further step, so 11500 keeps the bounds 9300 and 11500 that level 8 has.
    for (const LevelCase& c : std::vector<LevelCase>{{0, 0, 0, 100},
                                                     {99, 0, 0, 100},
                                                     {100, 1, 100, 500},
                                                     {499, 1, 100, 500},
                                                     {2500, 4, 2500, 3900},
                                                     {9300, 8, 9300, 11500},
                                                     {11499, 8, 9300, 11500},
                                                     {11500, 9, 9300, 11500}}) {
        platform::Prefs::Second().SetInt(LoyaltyPointsBank::LOYALTY_POINTS_KEY, c.points);
        // The bank reads the saved total when it is constructed, so each case needs a new one.
        const LoyaltyPointsBank bank;
        EXPECT_EQ(bank.LoyaltyLevel(), c.level) << c.points;
        EXPECT_EQ(bank.CalcLowerLoyaltyPointBound(), c.lower) << c.points;
        EXPECT_EQ(bank.CalcUpperLoyaltyPointBound(), c.upper) << c.points;
    }
}

TEST(LoyaltyPointsBankTest, SavedPointsOutsideTheCurveLoadHeldIntoItAndSayWhy) {
    test::ScopedBankWorld world;
    test::LogCapture log;
    // Both ends are held: a negative total loads as 0 and one above the curve as 11500, with a log
    // entry that gives the saved and the loaded value.
    for (const auto& [saved, loaded] : std::vector<std::pair<int, int>>{{-5, 0}, {20000, 11500}}) {
        platform::Prefs::Second().SetInt(LoyaltyPointsBank::LOYALTY_POINTS_KEY, saved);
        const LoyaltyPointsBank bank;
        EXPECT_EQ(bank.LoyaltyPoints(), loaded);
        EXPECT_TRUE(log.Has("Saved LoyaltyPoints " + std::to_string(saved) +
                            " is outside 0..11500; loaded as " + std::to_string(loaded)))
            << saved;
    }
}

TEST(LoyaltyPointsBankTest, SetLoyaltyLevelJumpsToTheLevelsFirstPointsAndHoldsBadLevelsInRange) {
    test::ScopedBankWorld world;
    test::LogCapture log;
    LoyaltyPointsBank bank;
    std::vector<int> levels;
    auto connection = bank.LoyaltyLevelChanged.Subscribe(
        [&](LoyaltyPointsBank&, const IntIdEventArgs& a) { levels.push_back(a.ID); });
    // Setting a level moves the points to where it begins, 1300 for level 3, so points and level
    // keep agreeing.
    bank.SetLoyaltyLevel(3);
    EXPECT_EQ(bank.LoyaltyPoints(), 1300);
    bank.SetLoyaltyLevel(3);
    bank.SetLoyaltyLevel(12);
    EXPECT_EQ(bank.LoyaltyPoints(), 11500);
    EXPECT_EQ(bank.LoyaltyLevel(), 9);
    bank.SetLoyaltyLevel(-1);
    EXPECT_EQ(bank.LoyaltyPoints(), 0);
    // The default of -1 tells a saved 0 from a missing key, so this proves that the reset was
    // written.
    EXPECT_EQ(platform::Prefs::Second().GetInt(LoyaltyPointsBank::LOYALTY_POINTS_KEY, -1), 0);
    // Raised also when the level stays.
    EXPECT_EQ(levels, (std::vector<int>{3, 3, 9, 0}));
    EXPECT_TRUE(log.Has("Loyalty level 12 is outside 0..9; set to 9"));
    EXPECT_TRUE(log.Has("Loyalty level -1 is outside 0..9; set to 0"));
}

class LoyaltyPointLabelTest : public test::UIFixture {};

TEST_F(LoyaltyPointLabelTest, ShowsThePointsThroughItsTerm) {
    UseTerms(R"({"SetVIPPoints": "{POINTS} VIP points"})");
    LoyaltyPointLabel* points = nullptr;
    engine::ui::Label* label = nullptr;
    Build([&] {
        label = AddLabel("Points", "");
        // The localized label is added before the points label, which shows its number through it
        // by filling {POINTS} in the term.
        label->Owner().AddComponent<DynamicLocalizedUILabel>();
        points = label->Owner().AddComponent<LoyaltyPointLabel>();
    });
    points->SetLoyaltyPoints(250);
    EXPECT_EQ(label->Text(), "250 VIP points");
}

}  // namespace
}  // namespace Kestrune
