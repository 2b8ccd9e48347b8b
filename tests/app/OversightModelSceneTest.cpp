/*
 * Checks that the main scene, loaded as a whole, contains the hub, the currencies and the popups,
 * and that these are wired to each other. The tests trigger a popup through game code, such as
 * spending energy that is not there or gaining a level, and then follow it through the popup stack
 * and the rendered text. The stack changes at once while the text follows the animations, so time
 * is run before the text is read. The character data is cleared around each test because it is
 * held outside the scene.
 */
#include <gtest/gtest.h>

#include "BootFixture.h"
#include "app/OversightModel.h"
#include "engine/GameObject.h"
#include "engine/ui/RenderText.h"
#include "tutorial/cutscenes/CutsceneController.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIParent.h"
#include "wolves/currencies/EnergyContainer.h"
#include "wolves/currencies/EnergyRefillPopup.h"
#include "wolves/currencies/SupplyAssets.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/levels/PlayerLevelUpPanel.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/roster/CharacterEntity.h"
#include "wolves/roster/CharacterManager.h"

namespace {

using namespace Kestrune;

class OversightModelSceneTest : public test::BootFixture {
protected:
    // Cleared before the scene loads, so that the hub finds no wolves and creates the starting
    // one.
    OversightModelSceneTest() { CharacterManager::Instance().ClearCachedCharacterData(); }
    // Cleared again so that the wolves of this test do not reach the next one in the same process.
    ~OversightModelSceneTest() override { CharacterManager::Instance().ClearCachedCharacterData(); }
};

TEST_F(OversightModelSceneTest, MainSceneOwnsTheHubAndTheCurrenciesWithMidnightSelected) {
    engine.LoadScene("MainScene");
    RunFrames(2);
    OversightModel* hub = OversightModel::Instance();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->SelectedWolf, nullptr);
    EXPECT_EQ(hub->SelectedWolf->name(), "Midnight");
    ASSERT_NE(engine::Service<SupplyContainer>::Find(), nullptr);
    EXPECT_EQ(SupplyAssets::Gold().Amount(), SupplyContainer::GOLD_STARTING_AMOUNT);
}

// With 5 energy a cost of 20 cannot be paid. UseEnergy returns false and opens the offer itself,
// without a further call.
TEST_F(OversightModelSceneTest, UnpaidHuntOpensTheSceneRefillOffer) {
    engine.LoadScene("MainScene");
    RunFrames(2);
    auto* energy = engine.FindObjectOfType<EnergyContainer>();
    ASSERT_NE(energy, nullptr);
    energy->Energy->SetAmount(5);
    EXPECT_FALSE(energy->UseEnergy(20));
    auto* popup = engine.FindObjectOfType<EnergyRefillPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->Showing());
    // The popup must hang under the UI root, not merely exist somewhere in the scene.
    EXPECT_EQ(popup->Owner().transform.Parent()->Owner().Name(), "UI Root");
}

// The text "0/10" of the level bar stands for the main screen throughout this test: present before
// the offer, absent while it is up, and present again after it closes. The currency counters have
// to stay visible all the while.
TEST_F(OversightModelSceneTest, MainScreenShowsTheCountersAndTheRefillOfferKeepsThemUp) {
    engine.LoadScene("MainScene");
    RunFor(3);
    MainSceneUIManager* ui = engine::Service<MainSceneUIManager>::Find();
    ASSERT_NE(ui, nullptr);
    auto* supplies = engine::Service<SupplyContainer>::Find();
    // These references are checked first, so that a missing link fails here and not as a missing
    // text further down.
    ASSERT_TRUE(supplies->currencyUIManager);
    auto* energy = engine.FindObjectOfType<EnergyContainer>();
    ASSERT_TRUE(energy->energyBarDisplay && energy->foodParent && energy->goldParent && energy->gemsParent);
    const std::string main = engine::ui::RenderText();
    // The rendered text puts a name in brackets on one line and its value on the next, so the
    // search covers both and the line end after the number rules out a longer one.
    EXPECT_NE(main.find("[Gold]\n10000\n"), std::string::npos) << main;
    EXPECT_NE(main.find("0/10"), std::string::npos) << main;  // the player's level bar

    energy->Energy->SetAmount(5);
    EXPECT_FALSE(energy->UseEnergy(20));
    auto* popup = engine.FindObjectOfType<EnergyRefillPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->countdownTimerUI);
    EXPECT_EQ(ui->CurrentPopup(), popup);
    EXPECT_EQ(ui->PopupStackSize(), 1u);
    RunFor(1);
    const std::string over = engine::ui::RenderText();
    EXPECT_NE(over.find("[Refill]"), std::string::npos) << over;
    EXPECT_NE(over.find("[Gems]\n20\n"), std::string::npos) << over;  // the counters stay beside it
    EXPECT_EQ(over.find("0/10"), std::string::npos) << over;          // the screen folds under it
    EXPECT_TRUE(energy->gemsParent->Showing());

    popup->CloseDialog();
    // Closing takes the popup off the stack within the call, although its object still exists.
    EXPECT_EQ(ui->CurrentPopup(), nullptr);
    EXPECT_EQ(ui->PopupStackSize(), 0u);
    // After this time the closing is over, the popup object is gone and the screen below has
    // returned.
    RunFor(2.5);
    EXPECT_EQ(engine.FindObjectOfType<EnergyRefillPopup>(), nullptr);
    const std::string back = engine::ui::RenderText();
    EXPECT_NE(back.find("0/10"), std::string::npos) << back;
    EXPECT_EQ(back.find("[Refill]"), std::string::npos) << back;
}

// Leaving through the offer must both change the view and take the popup off the stack, or it
// would remain over the shop.
TEST_F(OversightModelSceneTest, VipOfferOfTheRefillPopupLeadsToTheShopScreen) {
    engine.LoadScene("MainScene");
    RunFor(1);
    auto* energy = engine.FindObjectOfType<EnergyContainer>();
    energy->ShowEnergyRefillPopup();
    engine.FindObjectOfType<EnergyRefillPopup>()->GoToVIPShop();
    MainSceneUIManager* ui = engine::Service<MainSceneUIManager>::Find();
    EXPECT_EQ(ui->CurrentViewName(), ViewNames::Shop);
    EXPECT_EQ(ui->PopupStackSize(), 0u);
}

// The panel is part of the scene from the start but hidden. A level gained first plays a cutscene,
// and only its end starts the delay after which the panel appears.
TEST_F(OversightModelSceneTest, LevelUpPopupGoesOnTheStackAndComesInByTheWalk) {
    engine.LoadScene("MainScene");
    RunFor(1);
    auto* panel = engine.FindObjectOfType<PlayerLevelUpPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(engine::ui::RenderText().find("[Ok]"), std::string::npos);
    PlayerXpBank& bank = *OversightModel::Instance()->PlayerXpBank;
    // Starts from no experience at level 1, so adding the whole amount the level needs reaches
    // level 2.
    bank.InitialiseXP(0, 1);
    bank.AddPlayerXP(bank.TotalXpForLevel);
    // It shows 1 s after the cutscene that greets the new level has ended.
    auto* cutscenes = engine.FindObjectOfType<CutsceneController>();
    ASSERT_NE(cutscenes, nullptr);
    bool ended = false;
    // The connection is held in a variable so that the subscription is still there when the
    // cutscene ends.
    engine::Connection connection = cutscenes->CutsceneEnded.Subscribe([&] { ended = true; });
    RunFor(1);
    ASSERT_NE(cutscenes->CurrentCutscene(), nullptr) << "reaching level 2 plays its cutscene";
    cutscenes->SkipCutscene();
    ASSERT_TRUE(RunUntil([&] { return ended; }, 5));
    // Two short runs enclose the delay: at 0.95 s the panel is still hidden, and at 1.05 s it is
    // showing.
    RunFor(0.95);
    EXPECT_FALSE(panel->Showing());
    RunFor(0.1);
    EXPECT_TRUE(panel->Showing());
    EXPECT_EQ(engine::Service<MainSceneUIManager>::Find()->CurrentPopup(), panel);
    // The panel counts as showing before its text can be read, so the animation is given a second.
    RunFor(1);
    const std::string shown = engine::ui::RenderText();
    EXPECT_NE(shown.find("Stufe 2"), std::string::npos) << shown;  // the fixture plays in German
    EXPECT_NE(shown.find("[Ok]"), std::string::npos) << shown;

    // The stack is empty at once, while the button's text is checked after another second.
    panel->Hide();
    EXPECT_EQ(engine::Service<MainSceneUIManager>::Find()->PopupStackSize(), 0u);
    RunFor(1);
    EXPECT_EQ(engine::ui::RenderText().find("[Ok]"), std::string::npos);
}

}  // namespace
