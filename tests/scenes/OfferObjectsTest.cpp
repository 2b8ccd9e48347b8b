/*
 * Checks the main scene's offers: how they are made, shown, priced and bought. StartWithOffers has
 * to run first, as it waits for the groups to be listed and fills controller and popup. The tests
 * then open a group through the controller, look an offer up by its name with Offer, and check its
 * state, its panel and the player's gems. Settings that shape the start, such as held draws or the
 * test group, are made before that call.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/MainSceneFixture.h"
#include "progression/chests/ChestController.h"
#include "progression/events/TimedEventUI.h"
#include "scenes/OfferChestDisplay.h"
#include "scenes/OfferObjects.h"
#include "services/offers/BundleOffer.h"
#include "services/offers/BundleOfferUI.h"
#include "services/offers/ChestOffer.h"
#include "services/offers/ChestOfferUI.h"
#include "services/offers/IAPOffer.h"
#include "services/offers/IOfferChestDisplay.h"
#include "services/offers/OfferController.h"
#include "services/offers/OfferGroup.h"
#include "services/offers/OfferGroupPopup.h"
#include "services/offers/OfferUI.h"
#include "services/store/CurrencyPackPopup.h"
#include "services/store/IAPProduct.h"
#include "services/store/IOfferGroupPopupLink.h"
#include "services/store/PurchaseABTestValueSetter.h"
#include "tutorial/steps/TutorialEventHolder.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIView.h"
#include "ui/framework/ViewNames.h"
#include "wolves/currencies/SupplyContainer.h"

namespace {

using namespace Kestrune;

class OfferObjectsTest : public test::MainSceneFixture {
protected:
    // The main scene with its offers laid out, the groups listed a second in.
    OfferObjectsTest() { HoldOfferDraws(false); }

    // The 1.1 seconds carry the scene just past the one second after which the groups are listed.
    void StartWithOffers() {
        ASSERT_TRUE(StartMainScene());
        RunFor(1.1);
        controller = engine.FindObjectOfType<OfferController>(true);
        ASSERT_NE(controller, nullptr);
        popup = engine.FindObjectOfType<OfferGroupPopup>(true);
        ASSERT_NE(popup, nullptr);
    }

    // Returns null both when no offer has the name and when the one that has it is not of the
    // asked kind. This method's name hides the offer type inside the class, which is why the type
    // is written as Kestrune::Offer.
    template <typename Kind = ChestOffer>
    Kind* Offer(const std::string& name) {
        for (Kestrune::Offer* offer : engine.FindObjectsOfType<Kestrune::Offer>(true))
            if (offer->UNIQUE_OFFER_NAME_TERM == name) return dynamic_cast<Kind*>(offer);
        return nullptr;
    }

    OfferController* controller = nullptr;
    OfferGroupPopup* popup = nullptr;
};

TEST_F(OfferObjectsTest, AGemOfferBoughtIsPaidSavedAndOpensItsChestAtOnce) {
    StartWithOffers();
    EXPECT_EQ(controller->CurrentShowingOffers().size(), 4u);
    controller->ShowOfferGroup(0, false);
    EXPECT_TRUE(popup->Showing());
    ChestOffer* chest = Offer("StarterChest");
    ASSERT_NE(chest, nullptr);
    Supply& gems = SupplyContainer::GemSupply();
    // 500 gems cover the price of 90 whatever the player started with, and the balance is noted
    // only after they are added.
    gems.AddSupply(500, false);
    const int before = gems.Amount();
    auto* chests = engine.FindObjectOfType<ChestController>(true);
    ASSERT_NE(chests, nullptr);
    // No frame runs between the purchase and the checks, so paying, saving and opening must all be
    // done when Purchase returns.
    chest->Purchase();
    EXPECT_TRUE(chest->HasBeenPurchased());
    EXPECT_FALSE(chests->LastPrizes().empty());
    EXPECT_TRUE(chests->OpeningInProgress());
    // The price went, and the chest's prizes (gems among them) came in the same frame.
    EXPECT_LT(gems.Amount(), before);
}

TEST_F(OfferObjectsTest, AGemPriceNotPaidOpensTheBuyGemsPopupAndTheOfferComesBackWhenItCloses) {
    StartWithOffers();
    controller->ShowOfferGroup(0, false);
    ChestOffer* chest = Offer("StarterChest");
    ASSERT_NE(chest, nullptr);
    Supply& gems = SupplyContainer::GemSupply();
    // Spends the whole balance, so the shortfall is the full price: 90 - 0 = 90 gems needed.
    gems.UseSupply(gems.Amount());
    chest->Purchase();
    EXPECT_FALSE(chest->HasBeenPurchased());
    auto* pack = engine::Service<CurrencyPackPopup>::Find();
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(pack->Showing());
    EXPECT_EQ(pack->GemsNeeded(), 90);
    // The offer's panel gives way to the buy-gems popup and is back within two frames of that
    // popup closing.
    EXPECT_FALSE(chest->GetOfferUI()->Showing());
    pack->Close();
    RunFrames(2);
    EXPECT_TRUE(chest->GetOfferUI()->Showing());
}

// A returning player's start draws a group or the event screen two seconds after the groups are
// listed; held back (scripted play, other tests) the groups are listed and nothing opens.
class OfferDrawsTest : public OfferObjectsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OfferDrawsTest, TheStartsDrawOpensAnOfferOrTheEventScreenUnlessHeldBack) {
    const bool held = GetParam();
    // Replaces the fixture constructor's setting, and must come before the scene starts.
    HoldOfferDraws(held);
    StartWithOffers();
    EXPECT_FALSE(controller->CurrentShowingOffers().empty());
    // Together with the 1.1 seconds of the start this makes 3.6, past the draw, which is due at
    // about 3 (groups listed at 1, plus 2).
    RunFor(2.5);
    auto* events = engine.FindObjectOfType<TimedEventUI>(true);
    ASSERT_NE(events, nullptr);
    // The draw may open either screen, so the test accepts both; when held back, neither may show.
    EXPECT_EQ(popup->Showing() || events->Showing(), !held);
}

INSTANTIATE_TEST_SUITE_P(Draws, OfferDrawsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             // The text becomes part of the test's name, so it must differ for
                             // each value and hold no spaces.
                             return info.param ? "HeldBack" : "Drawn";
                         });

class OfferKindsTest : public OfferObjectsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(OfferKindsTest, EachOfferIsMadeAsItsKindOnItsKindsPanelAndPricedAsAuthored) {
    const bool secondGroup = GetParam();
    {
        // The test group is stored before the start, so that the offers are made under it.
        Second().SetBool(PurchaseABTestValueSetter::IS_B_SAMPLE_KEY, secondGroup);
        StartWithOffers();

        auto* chest = Offer("StarterChest");
        ASSERT_NE(chest, nullptr);
        // The lookup would also accept a kind derived from ChestOffer, so this rules out that the
        // plain chest was made as a bundle.
        EXPECT_EQ(dynamic_cast<BundleOffer*>(chest), nullptr);
        EXPECT_NE(dynamic_cast<ChestOfferUI*>(chest->GetOfferUI()), nullptr);
        EXPECT_EQ(chest->supply, &SupplyContainer::GemSupply());
        EXPECT_EQ(chest->cost, 90);
        EXPECT_EQ(chest->chestType, ChestType::RARE);

        auto* bundle = Offer<BundleOffer>("StarterBundle");
        ASSERT_NE(bundle, nullptr);
        EXPECT_NE(bundle->GetBundleOfferUI(), nullptr);
        EXPECT_EQ(bundle->chestType, ChestType::MIGHTY);

        // A pack sells its store product, under the test group's id, and no chest.
        auto* pack = Offer<IAPOffer>("HunterPack");
        ASSERT_NE(pack, nullptr);
        EXPECT_EQ(dynamic_cast<ChestOffer*>(static_cast<Kestrune::Offer*>(pack)), nullptr);
        ASSERT_NE(pack->iapProduct.Get(), nullptr);
        // The second group's id is the first group's with "_b" added; the name the offer is looked
        // up by is the same in both.
        EXPECT_EQ(pack->iapProduct->productID,
                  std::string("plindor.qy.bundle_1") + (secondGroup ? "_b" : ""));
        EXPECT_EQ(pack->supply, nullptr);
        EXPECT_EQ(pack->loyaltyPoints, 100);
        // Each kind has a panel of its own, so a pack must not share the chest's.
        EXPECT_NE(pack->GetOfferUI(), chest->GetOfferUI());

        // The chests' display and the popup the buy-gems popup looks for are the scene's.
        EXPECT_NE(dynamic_cast<OfferChestDisplay*>(engine::Service<IOfferChestDisplay>::Find()), nullptr);
        EXPECT_EQ(IOfferGroupPopupLink::Get().Popup(), popup);
    }
}

INSTANTIATE_TEST_SUITE_P(TestGroups, OfferKindsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "SecondTestGroup" : "FirstTestGroup";
                         });

TEST_F(OfferObjectsTest, AShownBundleStandsItsCardsAndChestAndAPackShowsItsLoyaltyPoints) {
    StartWithOffers();
    controller->ShowOfferGroup(0, false);
    RunFor(1);  // the popup's children move in
    auto* bundle = Offer<BundleOffer>("StarterBundle");
    ASSERT_NE(bundle, nullptr);
    // The group opens on another offer, and one step to the right brings up the bundle. Its cards
    // and chest are checked only while it is shown.
    popup->rightButton->Click();
    RunFrames(1);
    ASSERT_TRUE(bundle->GetOfferUI()->Showing());
    EXPECT_FALSE(bundle->resourceCards.empty());
    EXPECT_NE(bundle->GetBundleOfferUI()->displayedChest.Get(), nullptr);

    // The popup is closed before the second group is opened, and that group gets its own second to
    // move in.
    popup->closeButton->Click();
    controller->ShowOfferGroup(1, false);
    RunFor(1);
    auto* pack = Offer<IAPOffer>("HunterPack");
    ASSERT_NE(pack, nullptr);
    popup->rightButton->Click();
    RunFrames(1);
    ASSERT_TRUE(pack->GetOfferUI()->Showing());
    EXPECT_TRUE(pack->GetOfferUI()->loyaltyLabelParent->ActiveSelf());
}

}  // namespace
