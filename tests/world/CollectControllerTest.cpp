/*
 * Drives CollectController through grants of gold, gems, XP and meat and checks when icons are
 * released, when they land and what each carries. A reward grant shows the popup and releases its
 * icons at intervals, while a world pick-up sends a single icon from a point without the popup. An
 * icon's share reaches the Landed total only when its flight ends, so the tests step simulated
 * time and compare IconsInFlight with Landed. The last test calls the landing handlers directly,
 * with no icons or time involved.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenPosition.h"
#include "support/UIFixture.h"
#include "ui/framework/RewardPopupUI.h"
#include "ui/framework/UIFramework.h"
#include "ui/widgets/DestroyUIObject.h"
#include "world/CollectController.h"

using Kestrune::CollectController;

namespace {

// The reward popup with one icon template per resource (a second's flight) and its counters.
class CollectControllerTest : public test::UIFixture {
protected:
    CollectControllerTest() {
        // The names registered here must match the ones given to the popup below and the ones the
        // tests pass to Icons. The lambda captures the pointer by value, which stays valid because
        // it points at a string literal.
        for (const char* name : {"IconGold", "IconGems", "IconXP", "IconMeat"})
            engine::Prefabs::Register(name, [name](engine::GameObject* parent) {
                engine::GameObject* icon = engine::CreateObject(name, parent);
                icon->AddComponent<engine::ui::Sprite>();
                auto* tween = icon->AddComponent<engine::ui::TweenPosition>();
                // One second of flight is what the time sums in the tests rest on: an icon
                // released at 0.3 s lands at 1.3 s.
                tween->duration = 1.0f;
                tween->ignoreTimeScale = false;
                icon->AddComponent<Kestrune::DestroyUIObject>();
                return icon;
            });
        Build([&] {
            Create("UIFramework")->AddComponent<Kestrune::UIFramework>()->uiRoot = uiRoot;
            engine::GameObject* root = AddWidget("RewardPopup");
            popup = root->AddComponent<Kestrune::RewardPopupUI>();
            popup->collectHorseshoe = "IconGold";
            popup->collectGem = "IconGems";
            popup->collectGlobalXP = "IconXP";
            popup->collectFood = "IconMeat";
            popup->foodBank = AddWidget("MeatCounter", nullptr, {300, 0});
            collect = root->AddComponent<CollectController>();
            collect->rewardPopupUI = popup;
        });
        RunFrames(1);
    }
    // Looks at the direct children of uiRoot only, so an icon parented any deeper would not be
    // counted.
    int Icons(const char* name) {
        int count = 0;
        for (engine::Transform* child : uiRoot->transform.Children())
            if (child->Owner().Name() == name) ++count;
        return count;
    }

    Kestrune::RewardPopupUI* popup = nullptr;
    CollectController* collect = nullptr;
};

// Fifty over twenty icons is 2 each with 10 left over, so the first ten carry 3 and the last ten
// 2: 30 + 20 = 50. Releases are 0.3 s apart, which puts the twentieth at 19 x 0.3 = 5.7 s.
TEST_F(CollectControllerTest, FiftyMeatReleasesTwentyIconsOverFivePointSevenSecondsThatCarryFiftyInAll) {
    collect->AddResourcesToBankFromReward(0, 0, 0, 50);
    EXPECT_TRUE(popup->Showing());
    RunFor(0.95);
    EXPECT_EQ(collect->IconsInFlight(), 4);  // at 0, 0.3, 0.6 and 0.9 s
    RunFor(0.1);
    EXPECT_EQ(collect->Landed(CollectController::MEAT), 3) << "the first icons carry the larger share";
    RunFor(1);
    EXPECT_FALSE(popup->Showing()) << "the popup goes after 2 s";
    RunFor(3.6);  // 5.65 s
    // 19 released; the 16 of 0 to 4.5 s have landed: ten of 3 and six of 2.
    EXPECT_EQ(collect->IconsInFlight(), 3);
    EXPECT_EQ(collect->Landed(CollectController::MEAT), 42);
    // This reaches 7.15 s, past the last landing at 5.7 + 1 = 6.7 s.
    RunFor(1.5);
    EXPECT_EQ(collect->IconsInFlight(), 0);
    EXPECT_EQ(collect->Landed(CollectController::MEAT), 50) << "icons flying when the popup hid still land";
    EXPECT_EQ(Icons("IconMeat"), 0);
}

// The second and third grants arrive while the first has barely begun. Meat must total 50 + 5, so
// a later grant may neither replace the earlier one's pending amount nor share it. Eight seconds
// outlast the longest grant, which lands its last icon at about 6.7 s.
TEST_F(CollectControllerTest, OverlappingGrantsEachCarryTheirOwnAmount) {
    collect->AddResourcesToBankFromReward(0, 0, 0, 50);
    collect->AddResourcesToBankFromReward(0, 0, 0, 5);
    collect->AddResourcesToBankFromReward(0, 21, 0, 0);
    RunFor(8);
    EXPECT_EQ(collect->Landed(CollectController::MEAT), 55);
    EXPECT_EQ(collect->Landed(CollectController::GEMS), 21);
}

TEST_F(CollectControllerTest, AWorldPickUpSendsOneIconFromThePointAndGoldCarriesItsWholeAmount) {
    collect->AddResourcesToBankFromWorld(0, 1, 0, 0, {0, 0, 0});
    RunFrames(1);
    EXPECT_EQ(Icons("IconGems"), 1);
    EXPECT_EQ(Icons("IconGold"), 0);
    EXPECT_FALSE(popup->Showing());
    collect->AddResourcesToBankFromWorld(7, 0, 0, 0, {0, 0, 0});
    RunFrames(1);
    EXPECT_EQ(Icons("IconGold"), 1);
    RunFor(1.1);
    EXPECT_EQ(collect->Landed(CollectController::GEMS), 1);
    EXPECT_EQ(collect->Landed(CollectController::GOLD), 7);
}

// A negative amount counts as nothing to grant: it releases no icon and takes nothing off the
// total.
TEST_F(CollectControllerTest, NothingToGrantReleasesNoIconButStillShowsThePopupForTwoSeconds) {
    collect->AddResourcesToBankFromReward(0, -3, 0, 0);
    EXPECT_TRUE(popup->Showing());
    RunFor(2.05);
    EXPECT_FALSE(popup->Showing());
    EXPECT_EQ(collect->IconsInFlight(), 0);
    EXPECT_EQ(collect->Landed(CollectController::GEMS), 0);
}

// Each landing handler counts its icon's share into its own resource only.
TEST_F(CollectControllerTest, EachLandingHandlerCountsItsSharesIntoItsOwnResource) {
    using R = CollectController;
    struct Case {
        std::function<void(CollectController&, CollectController::Grant&)> handler;
        CollectController::Resource resource;
    };
    const std::vector<Case> cases = {
        {[](R& r, R::Grant& g) { r.AddPendingHorseshoesToBank(g); }, R::GOLD},
        {[](R& r, R::Grant& g) { r.AddPendingGemsToBank(g); }, R::GEMS},
        {[](R& r, R::Grant& g) { r.AddPendingGlobalXPToBank(g); }, R::XP},
        {[](R& r, R::Grant& g) { r.AddPendingFoodToBank(g); }, R::MEAT},
    };
    // The controller is shared by all the cases, so each one compares against the total read
    // before it. The grant keeps its progress between calls, which is why one object is passed
    // twenty times: 2 + 19 x 1 = 21.
    for (const Case& c : cases) {
        CollectController::Grant grant;
        grant.cap = 20;
        grant.pending[c.resource] = 21;  // cap + 1: the first icon carries 2, the other nineteen 1
        const int before = collect->Landed(c.resource);
        c.handler(*collect, grant);
        EXPECT_EQ(collect->Landed(c.resource), before + 2);
        for (int i = 0; i < 19; ++i) c.handler(*collect, grant);
        EXPECT_EQ(collect->Landed(c.resource), before + 21) << c.resource;
    }
    const int gold = collect->Landed(R::GOLD);
    // A world amount is added whole in one call and needs no grant. Gems stay at the 21 of their
    // own case, so no other handler has touched them.
    collect->AddWorldHorseshoes(7);
    EXPECT_EQ(collect->Landed(R::GOLD), gold + 7);
    EXPECT_EQ(collect->Landed(R::GEMS), 21);
}

}  // namespace
