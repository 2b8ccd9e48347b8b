/*
 * Checks what a reward card shows for a prize, first its text functions from a table and then
 * whole cards built from the prefab in the main scene. SetCardValues fills a card from a prize,
 * with one flag for the shop and one that decides whether the card lies flat or starts with its
 * back showing. A wolf prize on a flat card gets its body at once, while on the other kind
 * TransformSpriteIntoWolf brings it in later, under a different parent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Prefabs.h"
#include "engine/i18n/TermBinding.h"
#include "engine/physics/LayerMask.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TweenAlpha.h"
#include "game/MainSceneFixture.h"
#include "progression/chests/Prize.h"
#include "progression/chests/RewardCard.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"
#include "wolves/bodies/WolfBody.h"
#include "wolves/roster/CharacterManager.h"
#include "wolves/roster/WolfRarityColorsSO.h"

namespace Kestrune {
namespace {

constexpr int GRAY_WOLF = 0;        // Common
constexpr int MOONSTONE_WOLF = 22;  // Mighty

// Whatever is not a wolf is named "Gold" and carries the gold icon, abilities included. wolfID
// matters for wolf prizes.
std::shared_ptr<Prize> MakePrize(PrizeCategory category, int min, int max, float odds, int wolfID = 0) {
    auto item = std::make_shared<PrizeItem>(category, category == PrizeCategory::WOLF ? "Wolf" : "Gold",
                                            "icon_gold", ResourceType::GOLD, wolfID);
    return std::make_shared<Prize>(item, min, max, odds);
}

// One card text. min and max count in the shop, quantity once the prize is won, and oddsText is
// compared just for shop cards that may show odds.
struct TextCase {
    const char* name;
    bool shop;
    int min, max, quantity;
    float odds;
    bool canShowOdds;
    const char* quantityText;
    const char* oddsText;
};

class RewardCardTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(RewardCardTextTest, QuantityAndOddsReadAsTheCardShowsThem) {
    const TextCase& c = GetParam();
    auto prize = MakePrize(PrizeCategory::RESOURCE, c.min, c.max, c.odds);
    // Set by hand in place of a random roll, so that the expected text is fixed.
    prize->Quantity = c.quantity;
    prize->canShowOdds = c.canShowOdds;
    EXPECT_EQ(RewardCard::QuantityText(*prize, c.shop), c.quantityText);
    if (c.shop && c.canShowOdds) EXPECT_EQ(RewardCard::OddsText(c.odds), c.oddsText);
}

// The shop ignores the rolled quantity: 5 to 10 with 7 rolled still reads "5 - 10", and equal ends
// shrink to one number. Odds from 1 up are rounded to whole percents, 12.5 to 13, while smaller
// ones keep their decimals, since rounding 0.125 would show 0%. A won quantity of 0 gives an empty
// text.
INSTANTIATE_TEST_SUITE_P(
    Cases, RewardCardTextTest,
    testing::Values(TextCase{"ShopFiveToFive", true, 5, 5, 0, 25, true, "5", "25%"},
                    TextCase{"ShopFiveToTen", true, 5, 10, 7, 0.5f, true, "5 - 10", "0.5%"},
                    TextCase{"ShopOddsRoundedAboveOne", true, 1, 1, 0, 12.5f, true, "1", "13%"},
                    TextCase{"ShopOddsOfExactlyOne", true, 1, 1, 0, 1, true, "1", "1%"},
                    TextCase{"ShopSmallOdds", true, 1, 1, 0, 0.125f, true, "1", "0.125%"},
                    TextCase{"ShopTinyOdds", true, 1, 1, 0, 0.0004f, true, "1", "0.0004%"},
                    TextCase{"WonQuantity", false, 5, 10, 7, 25, true, "7", ""},
                    TextCase{"WonNothing", false, 5, 10, 0, 25, true, "", ""}),
    [](const testing::TestParamInfo<TextCase>& info) { return std::string(info.param.name); });

class RewardCardTest : public test::MainSceneFixture {
protected:
    // The character manager is shared by the whole process, so its cached data is cleared before
    // and after a test to keep one test's wolves out of the next.
    RewardCardTest() { CharacterManager::Instance().ClearCachedCharacterData(); }
    ~RewardCardTest() override { CharacterManager::Instance().ClearCachedCharacterData(); }
    // Done here and not in the constructor because a fatal assertion needs a function it can
    // return from, which a constructor is not.
    void SetUp() override { ASSERT_TRUE(StartMainScene()); }

    // Gives null when the prefab or its component is missing. A fatal assertion cannot be used in
    // a function that returns a value, so callers check the pointer again before using it.
    RewardCard* Card() {
        RewardCard* card = nullptr;
        Build([&] {
            if (engine::GameObject* object = engine::Prefabs::Instantiate("ChestRewardCard", Create("Cards")))
                card = object->GetComponent<RewardCard>();
        });
        EXPECT_NE(card, nullptr);
        return card;
    }
    // The true includes inactive objects, which is needed to find the wolf that waits hidden until
    // its icon has faded.
    static WolfBody* WolfOn(const engine::Ref<engine::GameObject>& spot) {
        return spot ? spot->GetComponentInChildren<WolfBody>(true) : nullptr;
    }
    // Prefers the localization term over the displayed text, so the checks do not depend on the
    // translation. A label with no binding gives its plain text.
    static std::string Term(const engine::Ref<DynamicLocalizedUILabel>& label) {
        return label->TermBinding() ? label->TermBinding()->Term() : label->UiLabel()->Text();
    }
};

TEST_F(RewardCardTest, AShopCardShowsTheRangeAndTheOddsAreaOnlyWhereTheDrawAllowsIt) {
    RewardCard* card = Card();
    ASSERT_NE(card, nullptr);
    card->SetCardValues(*MakePrize(PrizeCategory::RESOURCE, 5, 10, 25), true, true);
    RunFor(1);
    EXPECT_TRUE(card->shopPresentation);
    EXPECT_EQ(Term(card->itemName), "Gold");
    EXPECT_EQ(card->iconSprite->spriteName, "icon_gold");
    EXPECT_EQ(card->quantityLabel->Text(), "5 - 10");
    EXPECT_EQ(card->oddsLabel->Text(), "25%");
    EXPECT_TRUE(card->oddsLabel->Owner().ActiveInHierarchy());
    EXPECT_FALSE(card->cardBack->ActiveSelf());
    EXPECT_EQ(card->rarityLabel->UiLabel()->Text(), "");

    // The same card is filled again, so the 25% from the first prize must be cleared and its area
    // hidden, not merely left unset.
    auto hidden = MakePrize(PrizeCategory::RESOURCE, 5, 10, 25);
    hidden->canShowOdds = false;
    card->SetCardValues(*hidden, true, true);
    RunFor(1);
    EXPECT_EQ(card->oddsLabel->Text(), "");
    EXPECT_FALSE(card->oddsLabel->Owner().ActiveInHierarchy());
}

TEST_F(RewardCardTest, AFlatWolfCardNamesTheRarityInItsColourAndPutsTheWolfOnTheCard) {
    RewardCard* card = Card();
    ASSERT_NE(card, nullptr);
    auto prize = MakePrize(PrizeCategory::WOLF, 1, 1, 10, MOONSTONE_WOLF);
    prize->Quantity = 1;
    card->SetCardValues(*prize, false, true);
    RunFor(1);
    EXPECT_EQ(Term(card->rarityLabel), "Mighty");
    EXPECT_EQ(card->rarityLabel->UiLabel()->color, card->wolfRarityColors->GetColorForRarity(Rarity::Mighty));
    // Guards the check above: it would prove nothing if both rarities had the same colour.
    EXPECT_NE(card->rarityLabel->UiLabel()->color, card->wolfRarityColors->GetColorForRarity(Rarity::Common));
    EXPECT_EQ(card->oddsLabel->Text(), "");
    EXPECT_FALSE(card->iconSprite->Owner().ActiveInHierarchy());
    WolfBody* wolf = WolfOn(card->characterTransformParent);
    // The flat card places its wolf under characterTransformParent, at scale 1 and in place of the
    // icon. The 3D parent must stay empty.
    ASSERT_NE(wolf, nullptr);
    EXPECT_EQ(wolf->CharData()->charID, MOONSTONE_WOLF);
    EXPECT_EQ(wolf->Owner().transform.LocalScale(), engine::Vector3(1));
    EXPECT_EQ(WolfOn(card->characterTransformParent3D), nullptr);
}

TEST_F(RewardCardTest, TheShowsCardTurnsItsIconIntoTheWolfAFifthOfASecondLater) {
    RewardCard* card = Card();
    ASSERT_NE(card, nullptr);
    auto prize = MakePrize(PrizeCategory::WOLF, 1, 1, 10, GRAY_WOLF);
    // With the last flag false the card shows its back and keeps the icon, and no wolf is created
    // yet.
    card->SetCardValues(*prize, false, false);
    EXPECT_TRUE(card->cardBack->ActiveSelf());
    EXPECT_TRUE(card->iconSprite->Owner().ActiveSelf());
    EXPECT_EQ(WolfOn(card->characterTransformParent), nullptr);

    card->TransformSpriteIntoWolf(*prize);
    WolfBody* wolf = WolfOn(card->characterTransformParent3D);
    ASSERT_NE(wolf, nullptr);
    // The body exists as soon as the call returns but stays inactive. It is still hidden at 0.1 s
    // and shown at 0.25 s, either side of the fifth of a second.
    EXPECT_FALSE(wolf->Owner().ActiveSelf());
    EXPECT_EQ(wolf->Owner().Layer(), engine::LayerMask::NameToLayer("UI"));
    RunFor(0.1);
    EXPECT_FALSE(wolf->Owner().ActiveSelf());
    RunFor(0.15);
    EXPECT_TRUE(wolf->Owner().ActiveSelf());
    // The fade sits on the icon's parent, not on the icon, and playing forward means that it has
    // been started.
    EXPECT_TRUE(card->iconSprite->Owner()
                    .transform.Parent()
                    ->Owner()
                    .GetComponent<engine::ui::TweenAlpha>()
                    ->IsForward());
}

TEST_F(RewardCardTest, APrizeThatIsNoWolfNeverGetsOne) {
    RewardCard* card = Card();
    ASSERT_NE(card, nullptr);
    auto prize = MakePrize(PrizeCategory::ABILITY, 1, 1, 10);
    card->SetCardValues(*prize, false, true);
    // Called on purpose for a prize that is not a wolf, where it must change nothing. The search
    // below starts at the card itself, so it covers both wolf parents and inactive children.
    card->TransformSpriteIntoWolf(*prize);
    RunFor(1);
    EXPECT_EQ(card->Owner().GetComponentInChildren<WolfBody>(true), nullptr);
    EXPECT_TRUE(card->iconSprite->Owner().ActiveSelf());
    EXPECT_EQ(card->rarityLabel->UiLabel()->Text(), "");
}

}  // namespace
}  // namespace Kestrune
