/*
 * Checks what an OfferChestDisplay gives the shop for a chest: its contents, reward cards, a model
 * and a viewer that reports when it closes. SetUp starts the main scene before it adds the display
 * as the IOfferChestDisplay service, so the display is built into a running scene.
 */
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "engine/Service.h"
#include "game/MainSceneFixture.h"
#include "game/ScenePart.h"
#include "progression/chests/ChestContentPopup.h"
#include "progression/chests/RewardCard.h"
#include "scenes/OfferChestDisplay.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {
namespace {

class OfferChestDisplayTest : public test::MainSceneFixture {
protected:
    OfferChestDisplayTest() { CharacterManager::Instance().ClearCachedCharacterData(); }
    ~OfferChestDisplayTest() override { CharacterManager::Instance().ClearCachedCharacterData(); }
    void SetUp() override {
        ASSERT_TRUE(StartMainScene());
        Build([&] {
            display_ = ::test::AddService<OfferChestDisplay, IOfferChestDisplay>(Create("OfferChestDisplay"));
        });
        RunFrames(1);
    }

    OfferChestDisplay* display_ = nullptr;
};

TEST_F(OfferChestDisplayTest, ShowsTheChestsContentsAsShopCardsItsModelAndItsViewer) {
    // Makes sure that the service others find is the display built in SetUp, as the last check
    // relies on it.
    ASSERT_EQ(engine::Service<IOfferChestDisplay>::Find(), display_);
    const OfferChestContents hero = display_->Contents(ChestType::HERO);
    ASSERT_FALSE(hero.wolves.empty());
    EXPECT_FALSE(hero.resources.empty());
    EXPECT_GT(hero.wolves.front().wolfID, 0);

    engine::GameObject* parent = Create("Grid");
    engine::GameObject* card = hero.resources.front().makeCard("ChestRewardCard", *parent);
    ASSERT_NE(card, nullptr);
    ASSERT_NE(card->GetComponent<RewardCard>(), nullptr);
    EXPECT_TRUE(card->GetComponent<RewardCard>()->shopPresentation);
    EXPECT_NE(display_->SpawnChestModel(ChestType::HERO, *parent), nullptr);

    int closed = 0;
    // The callback counts instead of setting a flag, so a close reported twice would fail too.
    ASSERT_TRUE(display_->ShowContentsOfChest(ChestType::HERO, [&] { ++closed; }));
    auto* popup = engine.FindObjectOfType<ChestContentPopup>(true);
    ASSERT_NE(popup, nullptr);
    // The popup is hidden only once it says it is ready, with at most 3 seconds to get there.
    ASSERT_TRUE(RunUntil([popup] { return popup->isReady; }, 3));
    popup->Hide();
    EXPECT_EQ(closed, 1);

    // Destroying the owner must also withdraw the service, so that nobody finds a display that is
    // gone.
    engine.Destroy(&display_->Owner());
    RunFrames(1);
    EXPECT_EQ(engine::Service<IOfferChestDisplay>::Find(), nullptr);
}

}  // namespace
}  // namespace Kestrune
