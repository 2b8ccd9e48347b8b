#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KnownPlayerSave.h"
#include "LookScreens.h"
#include "ProcessRun.h"
#include "platform/SqlitePrefsDatabase.h"

namespace {

test::ProcessResult Play(const test::TempDir& dir, const std::string& script) {
    return test::RunProcess(std::string(KESTRUNE_EXE) + " --developer --seed 1 --save " +
                            (dir.Path() / "save").string() + " --script " + dir.Write("s.txt", script));
}

bool Shows(const std::string& screen, const std::string& text) {
    return screen.find(text) != std::string::npos;
}

TEST(OffersScriptTest, TheStartOpensAGroupAGemOfferIsBoughtAndSavedAtOnceAndTheConsoleResetsIt) {
    test::TempDir dir;
    const test::OfferDrawsOn draws;
    // Past the tutorial the groups are listed a second in and a group opens two seconds later.
    auto first = Play(dir,
                      "wait 3.5\nlook\nwait 3\nlook\nconsole zukaddgems500\nwait 1\n"
                      "tap OfferGroupPopup/ChestOffer/Buy\nwait 0.1\nlook\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    std::vector<std::string> screens = test::LookScreens(first.output);
    ASSERT_EQ(screens.size(), 3u) << first.output;
    // The special group's button comes first.
    EXPECT_TRUE(Shows(screens[0],
                      "[Offer 2d 23h 59m ]  (Screens/Main/Offers/Grid/OfferGroup_Legend)\n"
                      "[Offer 2d 23h 59m ]  (Screens/Main/Offers/Grid/OfferGroup_Starter)\n"))
        << screens[0];
    EXPECT_FALSE(Shows(screens[0], "offer group:")) << screens[0];
    EXPECT_TRUE(Shows(screens[1],
                      "  offer groups: OfferGroup_Starter (2d 23h 59m left), OfferGroup_Hunter (3d 23h "
                      "59m left), OfferGroup_Pack (4d 23h 59m left), OfferGroup_Legend (2d 23h 59m left)\n"))
        << screens[1];
    EXPECT_TRUE(
        Shows(screens[1], "offer group: Pack sale (OfferGroup_Pack) | Ends in 4d 23h 59m | arrows: right"))
        << screens[1];
    EXPECT_TRUE(Shows(screens[1], "    offer PackChest: Pack chest, 80 gems (was 107, 25% off), on screen\n"))
        << screens[1];
    EXPECT_TRUE(Shows(screens[1], "[Buy]  (OfferGroupPopup/ChestOffer/Buy)")) << screens[1];
    // Paid and saved in the frame of the tap; the chest opens over the popup.
    EXPECT_TRUE(Shows(screens[2], "chest RARE: the chest is about to open")) << screens[2];
    EXPECT_TRUE(Shows(screens[2], "    offer PackChest: Pack chest, 80 gems (was 107, 25% off), purchased\n"))
        << screens[2];

    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Plain().GetInt("PackChestHasBeenPurchased"), 1);
    EXPECT_EQ(db->Second().GetInt("OfferGroup_PackOfferState"), 1);
    db.reset();

    // A restart lists the group with the bought offer marked and the bundle on screen with its wolf and
    // cards; this time the start's draw opens the limited-time event screen.
    auto second =
        Play(dir,
             "wait 6.5\ntap TimedEvent/Close\nwait 1\ntap Screens/Main/Offers/Grid/OfferGroup_Pack\n"
             "wait 1\nlook\n"
             "console zukresetoffers\nwait 0.5\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    screens = test::LookScreens(second.output);
    ASSERT_EQ(screens.size(), 1u) << second.output;
    EXPECT_TRUE(Shows(screens[0], "    offer PackChest: Pack chest, 80 gems (was 107, 25% off), purchased\n"))
        << screens[0];
    EXPECT_TRUE(Shows(screens[0],
                      "    offer PackBundle: Pack bundle, 300 gems (was 600, 50% off), on screen, "
                      "a wolf standing, 16 prize cards, 6 ability cards\n"))
        << screens[0];
    db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Plain().GetInt("PackChestHasBeenPurchased"), 0);
    EXPECT_FALSE(db->Second().HasKey("OfferGroup_PackOfferState"));
}

// A store-priced offer listens to its product from the start, so its grant comes with any purchase of
// that product, also one whose answer the store never heard (kept pending and confirmed at the next start).
TEST(OffersScriptTest, AStorePricedOfferIsGrantedWithItsProductsPurchase) {
    test::TempDir dir;
    auto first = Play(dir, "wait 3\nstore lose\nbuy plindor.qy.bundle_1\nwait 1\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    auto db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Plain().GetInt("HunterPackHasBeenPurchased"), 1) << first.output;
    const int points = db->Second().GetInt("LoyaltyPoints");
    EXPECT_GT(points, 0);
    db.reset();

    auto again = Play(dir, "wait 3\nlog\n");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    EXPECT_NE(again.output.find("was granted before; confirmed only"), std::string::npos) << again.output;
    db = platform::SqlitePrefsDatabase::Open(dir.Path() / "save");
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Second().GetInt("LoyaltyPoints"), points);
}

// A group ends with its time: away past the three-day groups, they are gone and the next group is listed.
TEST(OffersScriptTest, AwayPastAGroupsEndListsTheNextGroup) {
    test::TempDir dir;
    auto run = Play(dir, "wait 3.5\nlook\naway 302400\nwait 2\nlook\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::vector<std::string> screens = test::LookScreens(run.output);
    ASSERT_EQ(screens.size(), 2u) << run.output;
    EXPECT_TRUE(Shows(screens[0], "offer groups: OfferGroup_Starter (2d 23h 59m left), OfferGroup_Hunter"))
        << screens[0];
    EXPECT_FALSE(Shows(screens[1], "OfferGroup_Starter")) << screens[1];
    EXPECT_FALSE(Shows(screens[1], "OfferGroup_Legend")) << screens[1];
    // The countdown reads the device's clock, so only its minutes are certain.
    EXPECT_TRUE(Shows(screens[1], "offer groups: OfferGroup_Hunter (11h 59m ")) << screens[1];
    EXPECT_TRUE(
        Shows(screens[1], "s left), OfferGroup_Pack (1d 11h 59m left), OfferGroup_Moon (6d 23h 59m left)"))
        << screens[1];
}

}  // namespace
