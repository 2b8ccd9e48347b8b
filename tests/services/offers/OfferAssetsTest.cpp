/*
 * Loads offer groups from the shipped assets and from small JSON files in a temporary directory,
 * and checks both the values taken and the field named when an offer is refused. The loaded groups
 * are shared state: a successful Load replaces what Groups returns, so the fixture loads the
 * shipped assets again after each test. The shipped data is held to broad limits, while the
 * written files try the rules one by one.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/i18n/TermTable.h"
#include "services/offers/OfferAssets.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using Kestrune::OfferAssets;

class OfferAssetsTest : public ::testing::Test {
protected:
    ~OfferAssetsTest() override { OfferAssets::Load(KESTRUNE_ASSETS_DIR); }

    // Wraps the text in one group that is otherwise valid, so a refusal can only come from the
    // offers. The text goes between the list's brackets as it is, so it may hold several offers
    // separated by commas, counted from offers[0].
    bool LoadOffer(const std::string& offer) {
        dir.Write(OfferAssets::FILE_NAME,
                  R"({"groups": [{"prefix": "G", "special": false, "days": 3, "offers": [)" + offer + "]}]}");
        return OfferAssets::Load(dir.Path());
    }

    test::TempDir dir;
    test::LogCapture log;
};

TEST_F(OfferAssetsTest, ShippedGroupsLoadWithTheirTermsInBothLanguages) {
    ASSERT_TRUE(OfferAssets::Load(KESTRUNE_ASSETS_DIR));
    int normal = 0, special = 0;
    // The conditional yields the counter itself, not its value, so a single += serves both kinds
    // of group.
    for (const auto& group : OfferAssets::Groups()) {
        (group.special ? special : normal) += 1;
        EXPECT_GE(group.days, 3);
        EXPECT_LE(group.days, 7);
    }
    EXPECT_GE(normal, 4);
    EXPECT_GE(special, 1);
    // The shipped groups sell every kind, and their packs through the store's bundles.
    int packs = 0, bundles = 0;
    for (const auto& group : OfferAssets::Groups())
        for (const auto& offer : group.offers) {
            if (offer.kind == Kestrune::OfferKind::Pack) {
                ++packs;
                // A search with rfind limited to position 0 can match only at the very start, so a
                // result of 0 means the product begins with this prefix.
                EXPECT_EQ(offer.product.rfind("plindor.qy.bundle_", 0), 0u) << offer.name;
            }
            if (offer.kind == Kestrune::OfferKind::Bundle) ++bundles;
        }
    EXPECT_GE(packs, 1);
    EXPECT_GE(bundles, 1);
    for (const char* language : {"english.json", "german.json"}) {
        auto table = engine::i18n::TermTable::Load(std::string(KESTRUNE_ASSETS_DIR) + "/i18n/" + language);
        ASSERT_TRUE(table) << language;
        EXPECT_TRUE(table->Has("50% off")) << language;
        // An offer finds its texts by name: an offer called "A" needs "Offer_Name_A" and
        // "Offer_Desc_A". Both tables are searched, so a term missing from one language is
        // reported with that language.
        for (const auto& group : OfferAssets::Groups())
            for (const auto& offer : group.offers) {
                EXPECT_TRUE(table->Has("Offer_Name_" + offer.name)) << language << " " << offer.name;
                EXPECT_TRUE(table->Has("Offer_Desc_" + offer.name)) << language << " " << offer.name;
            }
    }
}

TEST_F(OfferAssetsTest, BadOffersAreRefusedNamingTheField) {
    struct Case {
        const char* offer;
        // The path of the refused field with indexes from 0, and in some cases the first words of
        // the message.
        const char* line;
    };
    // The rules behind the cases: percentOff is at least 0 and below 1, since at 1 the earlier
    // price, price / (1 - percentOff), would divide by zero. An offer is priced by gems or by a
    // product, never both and never neither, and gems must be above 0. Loyalty points are refused
    // on a gem price. A pack needs a product and takes no chest, a bundle needs a chest, and names
    // may not repeat within a group.
    const Case cases[] = {
        {R"({"name": "A", "chest": "RARE", "gems": 90, "percentOff": 1})", "groups[0].offers[0].percentOff"},
        {R"({"name": "A", "chest": "RARE", "gems": 90, "percentOff": -0.2})",
         "groups[0].offers[0].percentOff"},
        {R"({"name": "A", "chest": "GOLDEN", "gems": 90, "percentOff": 0.5})", "groups[0].offers[0].chest"},
        {R"({"name": "A", "chest": "RARE", "gems": 0, "percentOff": 0.5})", "groups[0].offers[0].gems"},
        {R"({"name": "A", "chest": "RARE", "gems": 9, "percentOff": 0.5}, {"name": "A", "chest": "RARE", "gems": 9, "percentOff": 0.5})",
         "groups[0].offers[1].name"},
        {R"({"name": "A", "chest": "RARE", "percentOff": 0.5})", "groups[0].offers[0].gems: give either"},
        {R"({"name": "A", "chest": "RARE", "gems": 9, "product": "p", "percentOff": 0.5})",
         "groups[0].offers[0].gems: give either"},
        {R"({"name": "A", "chest": "RARE", "gems": 9, "loyaltyPoints": 5, "percentOff": 0.5})",
         "groups[0].offers[0].loyaltyPoints"},
        {R"({"name": "A", "kind": "pack", "gems": 9, "percentOff": 0.5})", "groups[0].offers[0].product"},
        {R"({"name": "A", "kind": "pack", "chest": "RARE", "product": "p", "percentOff": 0.5})",
         "groups[0].offers[0].chest"},
        {R"({"name": "A", "kind": "bundle", "product": "p", "percentOff": 0.5})", "groups[0].offers[0].chest"},
        {R"({"name": "A", "kind": "box", "chest": "RARE", "gems": 9, "percentOff": 0.5})",
         "groups[0].offers[0].kind"},
        {R"({"name": "A", "kind": "pack", "product": "", "percentOff": 0.5})", "groups[0].offers[0].product"},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(LoadOffer(c.offer)) << c.offer;
        EXPECT_TRUE(log.HasSubstring(std::string("offer_groups.json: ") + c.line)) << c.offer;
    }
    // The first case again with only percentOff changed, which shows that nothing else in it was
    // at fault.
    EXPECT_TRUE(LoadOffer(R"({"name": "A", "chest": "RARE", "gems": 90, "percentOff": 0.5})"));
    ASSERT_EQ(OfferAssets::Groups().size(), 1u);
    EXPECT_EQ(OfferAssets::Groups()[0].offers[0].gems, 90);
    // No kind was given, so a chest is the default.
    EXPECT_EQ(OfferAssets::Groups()[0].offers[0].kind, Kestrune::OfferKind::Chest);

    EXPECT_TRUE(LoadOffer(R"({"name": "A", "kind": "pack", "product": "p.bundle", "loyaltyPoints": 40, "percentOff": 0.5},
                             {"name": "B", "kind": "bundle", "chest": "HERO", "product": "p.hero", "percentOff": 0.2})"));
    // Taken after the Load, because a reference from before it would belong to the groups that
    // were replaced.
    const auto& offers = OfferAssets::Groups()[0].offers;
    EXPECT_EQ(offers[0].kind, Kestrune::OfferKind::Pack);
    EXPECT_EQ(offers[0].product, "p.bundle");
    EXPECT_EQ(offers[0].loyaltyPoints, 40);
    // A price through the store leaves gems at 0.
    EXPECT_EQ(offers[0].gems, 0);
    EXPECT_EQ(offers[1].kind, Kestrune::OfferKind::Bundle);
    EXPECT_EQ(offers[1].chest, Kestrune::ChestType::HERO);
}

}  // namespace
