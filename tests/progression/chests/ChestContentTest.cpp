/*
 * Opens the viewer that shows what a chest can contain, within the running main scene, and checks
 * its pages, cards, fade and closing. ShowReady asks the spawner for a popup and runs frames until
 * its contents are built; Headings and Quantities then reduce pages and cards to text for
 * comparison. What the cards show depends on the player's level and on the wolves already owned,
 * so a popup has to be opened again after either changes. The final test needs no scene and checks
 * only the choice of subheading.
 */
#include <gtest/gtest.h>

#include "app/OversightModel.h"
#include "engine/i18n/TermBinding.h"
#include "engine/ui/Label.h"
#include "game/MainSceneFixture.h"
#include "habitats/TransformationUI.h"
#include "progression/chests/ChestContentGrids.h"
#include "progression/chests/ChestContentPopup.h"
#include "progression/chests/ChestContentSpawner.h"
#include "progression/chests/LuckyDipLottery.h"
#include "progression/chests/RewardCard.h"
#include "ui/framework/PlainTransitionController.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/currencies/Supply.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/roster/CharacterManager.h"

namespace Kestrune {
namespace {

class ChestContentTest : public test::MainSceneFixture {
protected:
    // CharacterManager is one shared instance whose cached data would carry over between tests, so
    // it's cleared on both sides of each test.
    ChestContentTest() { CharacterManager::Instance().ClearCachedCharacterData(); }
    ~ChestContentTest() override { CharacterManager::Instance().ClearCachedCharacterData(); }
    void SetUp() override { ASSERT_TRUE(StartMainScene()); }

    // Returns null, with a failure recorded, if no popup was made, so callers check it before use.
    // If the popup doesn't become ready in time, that is recorded too but the popup is still
    // returned.
    ChestContentPopup* ShowReady(ChestType type) {
        ChestContentPopup* popup = engine::Service<ChestContentSpawner>::Find()->ShowContentsOfChest(type);
        EXPECT_NE(popup, nullptr);
        if (popup == nullptr) return nullptr;
        EXPECT_TRUE(RunUntil([popup] { return popup->isReady; }, 3));
        return popup;
    }
    // Compares the translation terms and not the displayed text, so the result doesn't depend on
    // the chosen language.
    static std::vector<std::string> Headings(const ChestContentPopup& popup) {
        std::vector<std::string> terms;
        for (const auto& page : popup.Pages())
            terms.push_back(page->labelGrid->headingLabel->TermBinding()->Term());
        return terms;
    }
    // Each card becomes "quantity|odds"; nothing after the bar means that the card shows no odds.
    static std::vector<std::string> Quantities(const ChestContentPage& page) {
        std::vector<std::string> shown;
        for (RewardCard* card : page.cardGrid->Owner().GetComponentsInChildren<RewardCard>(true))
            shown.push_back(card->quantityLabel->Text() + "|" + card->oddsLabel->Text());
        return shown;
    }
};

TEST_F(ChestContentTest, ABattleChestHasThreePagesAndAHeroChestFourAndNothingIsGranted) {
    // Taken before any popup opens, to prove at the end that looking at two chests granted no
    // gold.
    const int gold = engine::Service<SupplyContainer>::Find()->Gold->Amount();
    ChestContentPopup* battle = ShowReady(ChestType::BATTLE_NORMAL);
    ASSERT_NE(battle, nullptr);
    EXPECT_EQ(Headings(*battle), (std::vector<std::string>{"Resources", "Abilities", "Bonus"}));
    EXPECT_TRUE(battle->Showing());
    ChestContentPopup* hero = ShowReady(ChestType::HERO);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(Headings(*hero), (std::vector<std::string>{"Wolves", "Resources", "Abilities", "Bonus"}));
    EXPECT_EQ(hero->Pages()[1]->labelGrid->subheadingLabel->TermBinding()->Term(),
              "getAllOfTheFollowingPrizes");
    EXPECT_EQ(hero->Pages()[3]->labelGrid->subheadingLabel->TermBinding()->Term(), "generalLotteryTerm");
    EXPECT_EQ(engine::Service<SupplyContainer>::Find()->Gold->Amount(), gold);

    bool closed = false;
    auto c = hero->OnClosed.Subscribe([&] { closed = true; });
    hero->Hide();
    // OnClosed has fired by the time Hide() returns, but the spawner's reference to the popup is
    // only expected to be empty after the pause below.
    EXPECT_TRUE(closed);
    RunFor(2.1);
    EXPECT_EQ(engine::Service<ChestContentSpawner>::Find()->chestContentPopup.Get(), nullptr);
}

TEST_F(ChestContentTest, TheViewerFadesInWithTheCinematicsBackgroundAndOutOnceTheContentsShow) {
    ChestContentSpawner* viewer = engine::Service<ChestContentSpawner>::Find();
    PlainTransitionController* transition = viewer->plainTransController.Get();
    ASSERT_NE(transition, nullptr);
    auto* fade = dynamic_cast<TransformationUI*>(transition->transformationUI.Get());
    ASSERT_NE(fade, nullptr) << "the real fading background";
    EXPECT_FALSE(transition->Owner().ActiveSelf());

    ChestContentPopup* popup = viewer->ShowContentsOfChest(ChestType::RARE);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(transition->Owner().ActiveSelf());
    EXPECT_FALSE(popup->chestWithContents) << "the contents wait for the screen to be covered";
    // The small margin past the fade's own duration makes sure its last frame has run.
    RunFor(fade->fadeDuration + 0.05);
    EXPECT_TRUE(fade->FadedIn());
    EXPECT_TRUE(popup->chestWithContents);
    ASSERT_TRUE(RunUntil([popup] { return popup->isReady; }, 3));
    // The covering screen is switched off only some time after the popup is ready, hence the
    // second wait. The popup itself must stay.
    ASSERT_TRUE(RunUntil([transition] { return !transition->Owner().ActiveSelf(); }, 3));
    EXPECT_FALSE(fade->FadedIn());
    EXPECT_TRUE(popup->Showing());
}

TEST_F(ChestContentTest, CardsShowRangesScaledByLevelAndOddsOnlyForOneOfSeveral) {
    ChestContentPopup* at1 = ShowReady(ChestType::BATTLE_NORMAL);
    ASSERT_NE(at1, nullptr);
    // Battle chest resources: meat 150-300, gold 600-1200, breeding and evolve orbs 2-4, all won.
    EXPECT_EQ(Quantities(*at1->Pages()[0]),
              (std::vector<std::string>{"150 - 300|", "600 - 1200|", "2 - 4|", "2 - 4|"}));
    // The first popup was built for level 1, so a new one is opened to see the scaled amounts:
    // meat 150 to 300 times 1.5 is 225 to 450.
    OversightModel::Instance()->PlayerXpBank->SetPlayerLevel(6);
    ChestContentPopup* at6 = ShowReady(ChestType::BATTLE_NORMAL);
    ASSERT_NE(at6, nullptr);
    EXPECT_EQ(Quantities(*at6->Pages()[0]).front(), "225 - 450|");
    // The bonus page shows each row's chance.
    EXPECT_EQ(Quantities(*at6->Pages()[2]).front(), "1 - 4|10%");  // gems 1-3, scaled too
    // A wolf draw of one kind among several shows the equal share: the four common kinds not owned yet.
    ChestContentPopup* common = ShowReady(ChestType::COMMON);
    ASSERT_NE(common, nullptr);
    // Four kinds with equal shares make 100 / 4 = 25 percent each.
    for (const std::string& card : Quantities(*common->Pages()[0])) EXPECT_EQ(card, "1|25%");
}

TEST(ChestContentSubheadingTest, ADrawOfSomeOfItsPrizesNamesBothCounts) {
    auto item = std::make_shared<PrizeItem>(PrizeCategory::ABILITY, "Heal", "");
    // All eleven prizes share one item, as only their number matters for the subheading.
    PrizeList eleven;
    for (int i = 0; i < 11; ++i) eleven.push_back(std::make_shared<Prize>(item, 1, 2, 1));
    const TermWithParameters some = ChestContentPopup::GenerateLuckyDipSubHeading(LuckyDipLottery(eleven, 3));
    EXPECT_EQ(some.term(), "luckyDipTerm");
    ASSERT_TRUE(some.paramValue().has_value());
    EXPECT_EQ(*some.paramValue(),
              (engine::i18n::NamedParameters{{"numWinnablePrizes", "3"}, {"totalPrizes", "11"}}));
    // Without a count the lottery awards all its prizes, so the subheading has no numbers to name.
    EXPECT_EQ(ChestContentPopup::GenerateLuckyDipSubHeading(LuckyDipLottery(eleven)).term(),
              "getAllOfTheFollowingPrizes");
}

}  // namespace
}  // namespace Kestrune
