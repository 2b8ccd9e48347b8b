/*
 * Exercises gem pricing, the exchange widget and the loading of exchange offers. The pricing case
 * checks a pure function, while the widget cases build a small screen, tap its buy button and
 * compare supply amounts, raised events and recorded gem-pack offers. The loading cases feed JSON
 * text to a static offer list and check both the logged message and that the list is kept.
 * Supplies and offers are shared state, so amounts are set before a scene or listener is attached,
 * and the offer fixture reloads the shipped list when it ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/time/GemPayment.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "support/ProcessRun.h"
#include "support/UIFixture.h"
#include "wolves/BankTestSupport.h"
#include "wolves/currencies/SupplyAssets.h"
#include "wolves/currencies/SupplyExchangeData.h"
#include "wolves/currencies/SupplyExchangeHandler.h"
#include "wolves/currencies/SupplyExchangeOffers.h"
#include "wolves/currencies/SupplyExchangeUI.h"
#include "wolves/currencies/SupplyExchangeUIHandler.h"

namespace Kestrune {
namespace {

TEST(SupplyExchangeHandlerTest, MissingAmountsArePricedInWholeGemsRoundedUp) {
    struct Case {
        int amount;
        int meatGems;
        int goldGems;
    };
    // The rows sit on both sides of each step: meat costs one gem per started 30, gold one per
    // started 120. For 121 that gives 5 gems for meat (four full 30s and one more) and 2 for gold.
    // An amount of 0 still costs 1 gem, so no price reaches zero.
    for (const Case& c : std::vector<Case>{{0, 1, 1},
                                           {1, 1, 1},
                                           {30, 1, 1},
                                           {31, 2, 1},
                                           {45, 2, 1},
                                           {120, 4, 1},
                                           {121, 5, 2},
                                           {240, 8, 2},
                                           {241, 9, 3}}) {
        EXPECT_EQ(SupplyExchangeHandler::GetGemCostForMeatAmount(c.amount), c.meatGems) << c.amount;
        EXPECT_EQ(SupplyExchangeHandler::GetGemCostForGoldAmount(c.amount), c.goldGems) << c.amount;
    }
}

// One offer widget with its button and labels under the exchange screen, and a recorded gem-pack offer.
class SupplyExchangeTest : public test::UIFixture {
protected:
    SupplyExchangeTest() {
        // The registered callback stands in for the gem shop and records the number of gems it is
        // asked for. It captures this fixture, so the registration must not outlive it.
        engine::Service<Kestrune::GemPayment>::Register(std::make_shared<Kestrune::GemPayment>(
            Kestrune::GemPayment{nullptr, [this](int gems) { gemOffers.push_back(gems); }}));
    }
    // Drops the service whose callback points into this fixture, before gemOffers is destroyed.
    ~SupplyExchangeTest() override { engine::Service<Kestrune::GemPayment>::Reset(); }

    // Set the supply amounts before calling this: Initialize on a supply drops its listeners,
    // including those a built scene may have added.
    void BuildScene(const SupplyExchangeData& offer) {
        Build([&] {
            engine::GameObject* screen = AddWidget("Exchange");
            handler = screen->AddComponent<SupplyExchangeUIHandler>();
            engine::GameObject* offerObject = AddWidget("Offer", screen);
            auto* widget = offerObject->AddComponent<SupplyExchangeUI>();
            widget->recievedSupplyLabel = received = AddLabel("Receive", "", offerObject);
            widget->givenSupplyLabel = price = AddLabel("Price", "", offerObject);
            widget->exchangeButton = AddButton("Buy", "Exchange", offerObject);
            // Pairs the widget with the offer it shows, so the handler knows which supplies to
            // move when this widget's button is tapped.
            handler->supplyExchangeUIAndExchangeDataList.emplace_back(widget, offer);
            handler->OnExchangeSuccessful = [this](const SupplyExchangeData& data) {
                successes.push_back(data.recievedSupply->Name());
            };
        });
        RunFrames(1);
    }

    test::ScopedBankWorld world;
    SupplyExchangeUIHandler* handler = nullptr;
    engine::ui::Label* received = nullptr;
    engine::ui::Label* price = nullptr;
    std::vector<int> gemOffers;
    std::vector<std::string> successes;
};

TEST_F(SupplyExchangeTest, ShortOfGemsTheGemPackOfferOpensForThePriceAndNothingChanges) {
    // One gem short of the price, so the tap must take the gem-pack path and leave the 500 gold
    // alone.
    SupplyAssets::Gems().Initialize(0);
    SupplyAssets::Gold().Initialize(500);
    BuildScene(SupplyExchangeData(SupplyAssets::Gems(), 1, SupplyAssets::Gold(), 100));
    EXPECT_EQ(received->Text(), "100");
    EXPECT_EQ(price->Text(), "1");
    ASSERT_TRUE(TapPath("Exchange/Offer/Buy"));
    // The callback receives 1, which here is both the price and the shortfall, since no gems are
    // held.
    EXPECT_EQ(gemOffers, std::vector<int>{1});
    EXPECT_EQ(SupplyAssets::Gems().Amount(), 0);
    EXPECT_EQ(SupplyAssets::Gold().Amount(), 500);
    EXPECT_TRUE(successes.empty());
}

TEST_F(SupplyExchangeTest, APaidOfferSpendsThenAddsAndReportsOnce) {
    SupplyAssets::Gems().Initialize(3);
    SupplyAssets::Gold().Initialize(500);
    std::vector<std::string> changes;
    // Kept to the end of the case: the supplies outlive it, and later cases change them.
    std::vector<engine::Connection> watches;
    // Subscribing comes after both Initialize calls, which would otherwise drop these listeners.
    // The callbacks write to changes, so watches is declared after it and is destroyed first.
    for (Supply* supply : {&SupplyAssets::Gems(), &SupplyAssets::Gold()})
        watches.push_back(supply->AmountChanged.Subscribe(
            [&](Supply& s, const SupplyEventArgs&) { changes.push_back(s.Name()); }));
    BuildScene(SupplyExchangeData(SupplyAssets::Gems(), 1, SupplyAssets::Gold(), 100));
    ASSERT_TRUE(TapPath("Exchange/Offer/Buy"));
    EXPECT_EQ(SupplyAssets::Gems().Amount(), 2);
    EXPECT_EQ(SupplyAssets::Gold().Amount(), 600);
    // The order matters: the payment is taken (3 - 1 = 2 gems) before the goods are added (500 +
    // 100 = 600 gold), and each supply raises a single event.
    EXPECT_EQ(changes, (std::vector<std::string>{"Gems", "Gold"}));
    EXPECT_EQ(successes, std::vector<std::string>{"Gold"});
    EXPECT_TRUE(gemOffers.empty());
}

// Offers live in static storage, so a case that loads its own file would affect later ones. The
// destructor body runs while dir and log still exist, since members are destroyed after it.
class SupplyExchangeOffersTest : public ::testing::Test {
protected:
    // The shipped offers are put back whatever a case loaded.
    ~SupplyExchangeOffersTest() override { SupplyExchangeOffers::Load(KESTRUNE_ASSETS_DIR); }
    test::TempDir dir;
    test::LogCapture log;
};

TEST_F(SupplyExchangeOffersTest, TheShippedOffersSellGoldAndMeatForGems) {
    ASSERT_TRUE(SupplyExchangeOffers::Load(KESTRUNE_ASSETS_DIR));
    const auto& offers = SupplyExchangeOffers::Offers();
    // Stops the case here when nothing was loaded; the loop below would otherwise pass without
    // checking an offer.
    ASSERT_FALSE(offers.empty());
    for (const SupplyExchangeData& offer : offers) {
        // Compares addresses, so an offer has to refer to the shared supply object itself and not
        // to another one with the same name.
        EXPECT_EQ(offer.givenSupply, &SupplyAssets::Gems());
        EXPECT_TRUE(offer.recievedSupply == &SupplyAssets::Gold() ||
                    offer.recievedSupply == &SupplyAssets::Meat());
        EXPECT_GE(offer.numGivenSupply, 1);
        EXPECT_GE(offer.numRecievedSupply, 1);
    }
}

TEST_F(SupplyExchangeOffersTest, ABrokenFileIsRefusedNamingTheFieldAndKeepsTheOffers) {
    ASSERT_TRUE(SupplyExchangeOffers::Load(KESTRUNE_ASSETS_DIR));
    const std::size_t shipped = SupplyExchangeOffers::Offers().size();
    // A valid entry placed before a bad one. It makes the bad entry offers[1], which shows that
    // indexes in messages count from zero and that a good first entry does not rescue the file.
    const std::string good =
        R"({"givenSupply": "Gems", "numGivenSupply": 1, "recievedSupply": "Gold", "numRecievedSupply": 100})";
    const std::pair<std::string, std::string> cases[] = {
        {"[1, 2]", "exchange_offers.json: offers: missing or not a list"},
        {R"({"offers": 3})", "exchange_offers.json: offers: missing or not a list"},
        {"{\"offers\": [" + good + ", 7]}", "exchange_offers.json: offers[1]: not an object"},
        {R"({"offers": [{"givenSupply": "Rubies", "numGivenSupply": 1, "recievedSupply": "Gold", "numRecievedSupply": 1}]})",
         "exchange_offers.json: offers[0].givenSupply: 'Rubies' names no supply of supplies.json"},
        {R"({"offers": [{"numGivenSupply": 1, "recievedSupply": "Gold", "numRecievedSupply": 1}]})",
         "exchange_offers.json: offers[0].givenSupply: missing or not a text"},
        {R"({"offers": [{"givenSupply": "Gems", "numGivenSupply": 0, "recievedSupply": "Gold", "numRecievedSupply": 1}]})",
         "exchange_offers.json: offers[0].numGivenSupply: missing or not a whole number from 1 to "
         "1000000000"},
        {R"({"offers": [{"givenSupply": "Gems", "numGivenSupply": 1, "recievedSupply": "Gold", "numRecievedSupply": 2.5}]})",
         "exchange_offers.json: offers[0].numRecievedSupply: missing or not a whole number from 1 to "
         "1000000000"},
        {R"({"offers": [{"givenSupply": "Gems", "numGivenSupply": 1, "recievedSupply": "Gems", "numRecievedSupply": 2}]})",
         "exchange_offers.json: offers[0].recievedSupply: is the supply it is paid with"},
        {"{\"offers\": [", "exchange_offers.json: not valid JSON"},
    };
    for (const auto& [text, message] : cases) {
        // Clears the messages of the previous case. The first two cases expect the same text, so
        // without this the second could pass on the first one's message.
        log.Clear();
        dir.Write(SupplyExchangeOffers::FILE_NAME, text);
        EXPECT_FALSE(SupplyExchangeOffers::Load(dir.Path())) << text;
        EXPECT_TRUE(log.Has(message)) << text;
        // A refused file leaves the previously loaded list in place, neither emptied nor partly
        // replaced.
        EXPECT_EQ(SupplyExchangeOffers::Offers().size(), shipped) << text;
    }
    // Removes the last broken text to reach the missing-file path, which reports "(file)" in place
    // of a field name.
    std::filesystem::remove(dir.Path() / SupplyExchangeOffers::FILE_NAME);
    log.Clear();
    EXPECT_FALSE(SupplyExchangeOffers::Load(dir.Path()));
    EXPECT_TRUE(log.Has("exchange_offers.json: (file): cannot be read"));
}

}  // namespace
}  // namespace Kestrune
