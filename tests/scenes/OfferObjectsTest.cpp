#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "game/MainSceneFixture.h"
#include "progression/chests/ChestController.h"
#include "scenes/OfferObjects.h"
#include "services/offers/ChestOffer.h"
#include "services/offers/OfferController.h"
#include "services/offers/OfferGroup.h"
#include "services/offers/OfferGroupPopup.h"
#include "services/offers/OfferUI.h"
#include "services/store/CurrencyPackPopup.h"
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
    void StartWithOffers() {
        ASSERT_TRUE(StartMainScene());
        auto* manager = engine::Service<MainSceneUIManager>::Find();
        ASSERT_NE(manager, nullptr);
        Build([&] {
            BuildOfferServices(engine.FindWithTag("UI Root"), manager->views.Find(ViewNames::Main),
                               engine.FindObjectOfType<TutorialEventHolder>(true));
        });
        RunFor(1.1);
        controller = engine.FindObjectOfType<OfferController>(true);
        ASSERT_NE(controller, nullptr);
        popup = engine.FindObjectOfType<OfferGroupPopup>(true);
        ASSERT_NE(popup, nullptr);
    }

    ChestOffer* Offer(const std::string& name) {
        for (ChestOffer* offer : engine.FindObjectsOfType<ChestOffer>(true))
            if (offer->UNIQUE_OFFER_NAME_TERM == name) return offer;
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
    gems.AddSupply(500, false);
    const int before = gems.Amount();
    auto* chests = engine.FindObjectOfType<ChestController>(true);
    ASSERT_NE(chests, nullptr);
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
    gems.UseSupply(gems.Amount());
    chest->Purchase();
    EXPECT_FALSE(chest->HasBeenPurchased());
    auto* pack = engine::Service<CurrencyPackPopup>::Find();
    ASSERT_NE(pack, nullptr);
    EXPECT_TRUE(pack->Showing());
    EXPECT_EQ(pack->GemsNeeded(), 90);
    EXPECT_FALSE(chest->GetOfferUI()->Showing());
    pack->Close();
    RunFrames(2);
    EXPECT_TRUE(chest->GetOfferUI()->Showing());
}

}  // namespace
