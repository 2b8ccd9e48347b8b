/*
 * Opens chests through the ChestController in the running main scene and follows them from the
 * grant to the end of the show. The order under test is that prizes are granted inside OpenChest,
 * before any card appears; the show then only displays them, and ChestOpeningFinished marks its
 * end. With no popup template the show is left out and the opening ends within the call. A chest
 * requested during a show is granted at once while its show queues. Later tests cover wolves that
 * find no habitat and the rules that pick the next battle chest.
 */
#include <gtest/gtest.h>

#include "abilities/AbilityCardBank.h"
#include "app/OversightModel.h"
#include "engine/ui/PointerInput.h"
#include "engine/ui/UIInput.h"
#include "game/MainSceneFixture.h"
#include "habitats/HabitatController.h"
#include "habitats/HabitatModel.h"
#include "progression/chests/ChestController.h"
#include "progression/chests/ChestPopUp.h"
#include "progression/chests/ChestRewardManager.h"
#include "progression/chests/CustomizableChestData.h"
#include "progression/chests/IChestPrizeData.h"
#include "progression/chests/PendingWolfPrizes.h"
#include "progression/chests/PrizeResource.h"
#include "progression/chests/RewardCard.h"
#include "ui/framework/CurrencyUIManager.h"
#include "ui/framework/UIFramework.h"
#include "ui/widgets/NumberDisplayLabel.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/levels/PlayerLevelUpPanel.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {
namespace {

// The starter offer gives wolf 11 (Arctic Beauty), 5000 gold, 50 gems, 10 breeding and 10 evolve orbs, and 3
// FireRay and 3 Heal cards: seven prizes, in that order.
constexpr ChestType STARTER = ChestType::STARTER_OFFER_CHEST;
constexpr int STARTER_WOLF = 11;

class ChestOpeningTest : public test::MainSceneFixture {
protected:
    ChestOpeningTest() { CharacterManager::Instance().ClearCachedCharacterData(); }
    ~ChestOpeningTest() override { CharacterManager::Instance().ClearCachedCharacterData(); }
    void SetUp() override { ASSERT_TRUE(StartMainScene()); }

    // Dereferences the service directly, so it can be used only once the main scene is running.
    static ChestController& Controller() { return *engine::Service<ChestController>::Find(); }
    static SupplyContainer& Supplies() { return *engine::Service<SupplyContainer>::Find(); }
    static int OwnedOfKind(int kind) {
        int count = 0;
        for (const auto& wolf : CharacterManager::Instance().GetAllCharacters())
            if (wolf->CharID() == kind) ++count;
        return count;
    }
    // Null when no popup is open, which is how the tests recognise that a show is over.
    static ChestRewardManager* Show() {
        ChestPopUp* popup = Controller().CurrentPopup();
        return popup ? popup->chestRewardManager.Get() : nullptr;
    }
    // Press and release get a frame each, so that the input code sees the pointer down and then
    // up.
    void Tap() {
        engine::ui::PointerInput::Press({5, 5});
        RunFrames(1);
        engine::ui::PointerInput::Release();
        RunFrames(1);
    }
    static NumberDisplayLabel* GemLabel() {
        return Controller().currencyUIManager->GetCurrencyLabel(CurrencyName::Gems);
    }
};

TEST_F(ChestOpeningTest, AHeadlessOpeningGrantsEverythingAtOnceAndEndsAtOnce) {
    // With an empty template there is no popup to show.
    Controller().chestPopupTemplate.clear();
    const int gold = Supplies().Gold->Amount();
    const int gems = Supplies().Gems->Amount();
    const int orbs = Supplies().BreedOrbs->Amount();
    const int heal = OversightModel::Instance()->abilityCardBank->GetNumberOfAbilityCards(Abilities::Heal);
    int finished = 0;
    // Subscribed before the chest is opened, because in this case the event fires inside
    // OpenChest.
    auto c = Controller().ChestOpeningFinished.Subscribe([&] { ++finished; });
    ASSERT_TRUE(Controller().OpenChest(STARTER));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Controller().OpeningInProgress());
    EXPECT_EQ(Supplies().Gold->Amount(), gold + 5000);
    EXPECT_EQ(Supplies().Gems->Amount(), gems + 50);
    EXPECT_EQ(Supplies().BreedOrbs->Amount(), orbs + 10);
    EXPECT_EQ(OversightModel::Instance()->abilityCardBank->GetNumberOfAbilityCards(Abilities::Heal),
              heal + 3);
    EXPECT_EQ(OwnedOfKind(STARTER_WOLF), 1);
    EXPECT_TRUE(CharacterDataContainer::GetCharacterData(STARTER_WOLF).Unlocked());
    RunFrames(1);
    EXPECT_EQ(Second().GetInt(SupplyContainer::GEM_SUPPLY_KEY), gems + 50);
}

TEST_F(ChestOpeningTest, TheShowDealsOneCardPerTapOnlyOnceACardHasLanded) {
    const int gems = Supplies().Gems->Amount();
    int finished = 0;
    std::vector<std::string> landed;
    auto c = Controller().ChestOpeningFinished.Subscribe([&] { ++finished; });
    ASSERT_TRUE(Controller().OpenChest(STARTER));
    // Granted before the first card, and the wolf stands in its habitat already.
    EXPECT_EQ(Supplies().Gems->Amount(), gems + 50);
    EXPECT_EQ(OwnedOfKind(STARTER_WOLF), 1);
    ChestRewardManager* show = Show();
    ASSERT_NE(show, nullptr);
    auto l = show->RewardCardShown.Subscribe([&](const std::string& name) { landed.push_back(name); });
    // The cards aren't counted until the chest has finished opening.
    EXPECT_EQ(show->totalCards, 0);
    RunFor(1.05);  // the chest opens
    EXPECT_EQ(show->totalCards, 7);
    EXPECT_FALSE(show->currentCard);
    RunFor(1.0);  // the first card comes by itself
    ASSERT_TRUE(show->currentCard);
    EXPECT_FALSE(show->canSkip);
    // The index stays at 1, so a tap during the flight is dropped and not remembered for later.
    Tap();  // in flight: nothing
    EXPECT_EQ(show->currentCardIndex, 1);
    RunFor(0.8);
    ASSERT_EQ(landed, std::vector<std::string>{"Arctic Beauty"});
    // The wolf comes in on the card as its picture fades.
    EXPECT_NE(show->currentCard->characterTransformParent3D->GetComponentInChildren<WolfBody>(true), nullptr);

    // The balance already includes the 50 gems, but the counter on screen still shows the old
    // number. It must stay there until the gem card lands.
    const int shownGems = GemLabel()->ShownValue();
    bool gemCardSeen = false;
    // Card 1 came by itself, so six taps deal the remaining six cards, one each.
    for (int card = 2; card <= 7; ++card) {
        Tap();
        EXPECT_EQ(show->currentCardIndex, card);
        const Prize& prize = *show->currentPrize;
        if (prize.PrizeItem->PrizeCategory == PrizeCategory::RESOURCE &&
            prize.PrizeItem->ResourceID == ResourceType::GEMS) {
            gemCardSeen = true;
            // Together with the 0.1 below this makes 0.85, the same wait as for the other cards.
            // The card lands between those two points, and that is when the counter starts to
            // move.
            RunFor(0.75);  // still in flight: the counter shows what it showed
            EXPECT_EQ(GemLabel()->ShownValue(), shownGems);
            RunFor(0.1);
            EXPECT_TRUE(GemLabel()->isLerping);
        } else {
            RunFor(0.85);
        }
    }
    // Without this check the loop could pass without ever having reached the gem branch.
    EXPECT_TRUE(gemCardSeen);
    EXPECT_EQ(landed.size(), 7u);
    // Gives the counter time to finish running up to the new total.
    RunFor(5.0);
    EXPECT_EQ(GemLabel()->ShownValue(), shownGems + 50);

    Tap();  // after the last card: the final row
    EXPECT_FALSE(show->cardSequenceActive);
    // All seven cards appear again in the final row.
    EXPECT_EQ(show->finalCards.size(), 7u);
    Tap();  // while the row slides in: nothing
    EXPECT_EQ(finished, 0);
    RunFor(1.5);
    EXPECT_TRUE(show->finalSequenceComplete);
    EXPECT_TRUE(show->canSkip);
    // The row is complete and skipping is allowed, so this tap closes the show. The one made
    // during the slide had no effect.
    Tap();
    EXPECT_EQ(finished, 1);
    RunFrames(2);
    EXPECT_EQ(Show(), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<ChestRewardManager>(true), nullptr);
    // A further tap after the end must not announce the finish twice.
    Tap();
    EXPECT_EQ(finished, 1);
}

TEST_F(ChestOpeningTest, TheLevelUpPanelHearsTheEndOfEveryOpening) {
    auto* panel = engine.FindObjectOfType<PlayerLevelUpPanel>(true);
    ASSERT_NE(panel, nullptr);
    // Comparing addresses shows that the panel is tied to the controller's own event, without
    // having to play a show.
    EXPECT_EQ(panel->chestOpeningFinished, &Controller().ChestOpeningFinished);
}

TEST_F(ChestOpeningTest, APopupOverTheShowEndsItAndAChestWithNothingEndsAtOnce) {
    int finished = 0;
    auto c = Controller().ChestOpeningFinished.Subscribe([&] { ++finished; });
    ASSERT_TRUE(Controller().OpenChest(STARTER));
    // Far enough in for the first card to be out, so the interruption also has a card to clear
    // away.
    RunFor(2.5);
    ASSERT_NE(Show(), nullptr);
    // This tap opens another popup over the show, which ends it as if it had run to its end: the
    // finish is announced once, and neither the show nor a card remains.
    ASSERT_TRUE(engine::ui::UIInput::TapPath("Screens/Main/CurrencyBar/ExchangeParent/Exchange"));
    RunFrames(2);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(engine.FindObjectOfType<ChestRewardManager>(true), nullptr);
    EXPECT_EQ(engine.FindObjectOfType<RewardCard>(true), nullptr);

    // A bundle with nothing listed yields no prizes. OpenChest still returns true, but the finish
    // is announced within the call and no popup appears.
    Controller().prizeResource->chestPrizeDictionary[ChestType::COMMON] =
        std::make_shared<CustomizableChestData>();
    ASSERT_TRUE(Controller().OpenChest(ChestType::COMMON));
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(Controller().CurrentPopup(), nullptr);
}

TEST_F(ChestOpeningTest, AChestAskedForDuringAShowIsGrantedAtOnceAndOnlyItsShowWaits) {
    int finished = 0;
    int opening = 0;
    auto c = Controller().ChestOpeningFinished.Subscribe([&] { ++finished; });
    auto o = Controller().OpeningChest.Subscribe([&] { ++opening; });
    ASSERT_TRUE(Controller().OpenChest(STARTER));
    // Read after the first chest has been granted, so the 100 expected below comes from the second
    // chest alone.
    const int gems = Supplies().Gems->Amount();
    const int flames =
        OversightModel::Instance()->abilityCardBank->GetNumberOfAbilityCards(Abilities::FlamingRain);
    ASSERT_TRUE(Controller().OpenChest(ChestType::MAJESTIC_OFFER_CHEST));
    EXPECT_EQ(Controller().ChestsWaiting(), 1u);
    // Granted and saved in the call, while the first show still runs.
    EXPECT_EQ(Supplies().Gems->Amount(), gems + 100);
    EXPECT_EQ(Second().GetInt(SupplyContainer::GEM_SUPPLY_KEY), gems + 100);
    EXPECT_EQ(OversightModel::Instance()->abilityCardBank->GetNumberOfAbilityCards(Abilities::FlamingRain),
              flames + 5);
    EXPECT_EQ(Controller().openedChest->chestType, STARTER);
    // OpeningChest is raised when a chest's show starts, not when the chest is granted, so the
    // waiting chest hasn't raised it yet.
    EXPECT_EQ(opening, 1);
    // Kept only to compare addresses later; it isn't dereferenced once its show has ended.
    ChestPopUp* first = Controller().CurrentPopup();
    // Ending the first show starts the waiting one within the same call, so no frames are run
    // before the checks.
    Show()->EndChestSequence();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(opening, 2);
    EXPECT_EQ(Supplies().Gems->Amount(), gems + 100) << "shown, not granted again";
    EXPECT_EQ(Controller().ChestsWaiting(), 0u);
    ASSERT_NE(Controller().CurrentPopup(), nullptr);
    EXPECT_NE(Controller().CurrentPopup(), first);
    EXPECT_EQ(Controller().openedChest->chestType, ChestType::MAJESTIC_OFFER_CHEST);
    ASSERT_NE(Show(), nullptr);
    // The second show gets its prizes from the grant made earlier, so the number of cards to show
    // must match the last prizes granted.
    EXPECT_EQ(Show()->prizesToShow.size(), Controller().LastPrizes().size());
}

TEST_F(ChestOpeningTest, AWolfWithNoRoomGetsANewHabitatWithoutLeavingTheScreen) {
    HabitatController* habitats = engine::Service<HabitatController>::Find();
    // Adds wolves until the call returns a negative number, which means that no place is left.
    // Only then does the chest's wolf need a new habitat.
    while (habitats->AddWolfToHabitat(0, 0, std::nullopt, false, false) >= 0) {
    }
    const int owned = habitats->GetNumOwnedHabitats();
    Controller().chestPopupTemplate.clear();
    ASSERT_TRUE(Controller().OpenChest(STARTER));
    EXPECT_EQ(habitats->GetNumOwnedHabitats(), owned + 1);
    EXPECT_EQ(OwnedOfKind(STARTER_WOLF), 1);
    // The flag must be off after the grant, so that adding the wolf doesn't move the player to
    // another view.
    EXPECT_FALSE(habitats->canChangeViewOnWolfAdded);
}

TEST_F(ChestOpeningTest, AWolfWithNoRoomAnywhereWaitsInTheSaveUntilThereIsRoom) {
    HabitatController* habitats = engine::Service<HabitatController>::Find();
    // Habitats are added first, until no more can be, and the places left in them are filled
    // afterwards. In the other order each new habitat would bring free places again.
    while (habitats->AddHabitatWithWolf(0)) {
    }
    while (habitats->AddWolfToHabitat(0, 0, std::nullopt, false, false) >= 0) {
    }
    Controller().chestPopupTemplate.clear();
    ASSERT_TRUE(Controller().OpenChest(STARTER));
    EXPECT_EQ(OwnedOfKind(STARTER_WOLF), 0);
    // The wolf isn't lost: its kind is kept in the saved list of pending prizes.
    EXPECT_EQ(PendingWolfPrizes::Load(), std::vector<int>{STARTER_WOLF});
    // Emptying a habitat makes room; the kept wolf moves in.
    const int last = habitats->GetNumOwnedHabitats() - 1;
    // The list is a copy, so selling the wolves doesn't change what the loop is walking through.
    const auto wolves = CharacterManager::Instance().GetCharactersInHabitat(last);
    for (const auto& wolf : wolves) habitats->SellWolf(*wolf->ID());
    ASSERT_EQ(CharacterManager::Instance().GetCharactersInHabitat(last).size(), 0u);
    // No call asks for the wolf here; passing time is enough for the pending prize to be tried
    // again.
    RunFor(2.1);
    EXPECT_EQ(OwnedOfKind(STARTER_WOLF), 1);
    EXPECT_TRUE(PendingWolfPrizes::Load().empty());
    // The key itself is removed once nothing is pending, and not left behind with an empty list.
    EXPECT_FALSE(Second().HasKey(PendingWolfPrizes::PENDING_KEY));
}

TEST_F(ChestOpeningTest, BattleChestsFollowTheLevelAndTheCounter) {
    PrizeResource* db = engine::Service<PrizeResource>::Find();
    // The day's first deal has drawn its chest already.
    const int dailyChests = db->numDailyChestsSinceSpecial;
    ASSERT_EQ(OversightModel::Instance()->PlayerXpBank->PlayerLevel(), 1);
    // Set just below the point where a special chest is due, so the steps below reach it quickly.
    db->UpdateNumBattleChestsSinceSpecial(3);
    EXPECT_EQ(db->GetBattleChestToGive()->chestType, ChestType::TUTORIAL);
    // At level 1 the tutorial chest is given whatever the counter says, and it doesn't count
    // towards the special one.
    EXPECT_EQ(db->numBattleChestsSinceSpecial, 3);

    OversightModel::Instance()->PlayerXpBank->SetPlayerLevel(2);
    // The scripted value times 101 is 25.5, which is cut to 25; the half keeps it clear of
    // rounding at either edge. 25 still gives the uncommon chest, and 26 below gives the normal
    // one.
    engine::Random::Shared().Script({25.5f / 101});  // r = 25
    EXPECT_EQ(db->GetBattleChestToGive()->chestType, ChestType::BATTLE_UNCOMMON);
    EXPECT_EQ(Second().GetInt(PrizeResource::NUM_BATTLE_CHESTS_SINCE_SPECIAL), 4);
    // The uncommon chest raised the counter from 3 to 4. At 4 the next chest is the special one,
    // and the counter starts again from 0.
    EXPECT_EQ(db->GetBattleChestToGive()->chestType, ChestType::BATTLE_SPECIAL);
    EXPECT_EQ(Second().GetInt(PrizeResource::NUM_BATTLE_CHESTS_SINCE_SPECIAL), 0);
    engine::Random::Shared().Script({26.5f / 101});  // r = 26
    EXPECT_EQ(db->GetBattleChestToGive()->chestType, ChestType::BATTLE_NORMAL);
    EXPECT_EQ(db->GetDailyChestToGive()->chestType, ChestType::DAILY_NORMAL);
    // The daily chests have a counter of their own, which rises by one here.
    EXPECT_EQ(db->numDailyChestsSinceSpecial, dailyChests + 1);
    // The generator is shared by the whole process, so it's seeded again to give later tests a
    // known start.
    engine::Random::Shared().Seed(1);
}

}  // namespace
}  // namespace Kestrune
