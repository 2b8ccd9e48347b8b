/*
 * Pins the wording and ids of the push notifications and checks that each getter draws from its
 * own list. The first test compares the lists entry by entry; the second draws repeatedly from the
 * shared random source and compares what came out with the list.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "services/social/PushNotificationTextGenerator.h"

namespace {

using Pair = std::pair<std::string_view, std::string_view>;

TEST(PushNotificationTextGeneratorTest, EachListIsExactWithItsId) {
    using G = PushNotificationTextGenerator;
    EXPECT_EQ(G::REPEATING_NOTIFICATION_ID, 0);
    EXPECT_EQ(G::NEXT_DAY_NOTIFICATION_ID, 1);
    EXPECT_EQ(G::ENERGY_FULL_NOTIFICATION_ID, 2);
    EXPECT_EQ(std::vector<Pair>(G::RepeatingNotifications.begin(), G::RepeatingNotifications.end()),
              (std::vector<Pair>{{"Obsidian Needs You...", "Don't let him down!"},
                                 {"Midnight is Lonely...", "Come Back and Hunt Together!"},
                                 {"Boomer is Leading the Pack!", "Come Back and Restore Order!"},
                                 {"Silverglade Needs You!", "Lead your Pack to Victory!"}}));
    const std::vector<std::string_view> nextDay = {
        "See what Silverglade needs today!", "Which Wolf will you get today?", "Earn food for Midnight!",
        "Help Obsidian run the Pack...", "The Cubs need your protection!"};
    ASSERT_EQ(G::NextDayNotifications.size(), nextDay.size());
    // The entries of this list share one title and differ in the body, so the expected list holds
    // the bodies alone.
    for (std::size_t i = 0; i < nextDay.size(); ++i)
        EXPECT_EQ(G::NextDayNotifications[i], Pair("New Daily Quests!", nextDay[i]));
    const std::vector<std::string_view> energy = {
        "Lead Silverglade's next hunt!", "Your Pack is Ready to Battle again!",
        "You are Ready to Protect the Cubs!", "Fight alongside Midnight and Obsidian"};
    ASSERT_EQ(G::EnergyFullNotifications.size(), energy.size());
    for (std::size_t i = 0; i < energy.size(); ++i)
        EXPECT_EQ(G::EnergyFullNotifications[i], Pair("Your Energy is Refilled!", energy[i]));
}

TEST(PushNotificationTextGeneratorTest, EachGetterHandsOutEveryPairOfItsOwnListAndNoOther) {
    // A fixed seed makes the draws the same on each run, so the test cannot fail by chance now and
    // then.
    engine::Random::Shared().Seed(7);
    using G = PushNotificationTextGenerator;
    // The set drops repeats, so its size equals the list's only when each entry turned up and no
    // two are alike. With lists of four or five entries, 200 even draws leave practically no
    // chance of missing one; a getter stuck on a few entries fails the size check, and one reading
    // another list fails the lookup.
    const auto check = [](auto getter, const auto& list) {
        std::set<Pair> seen;
        for (int i = 0; i < 200; ++i) {
            const Pair pair = getter();
            EXPECT_NE(std::find(list.begin(), list.end(), pair), list.end()) << pair.first;
            seen.insert(pair);
        }
        EXPECT_EQ(seen.size(), list.size());
    };
    check(&G::GetRepeatingNotificationPair, G::RepeatingNotifications);
    check(&G::GetNextDayNotificationPair, G::NextDayNotifications);
    check(&G::GetEnergyFullNotificationPair, G::EnergyFullNotifications);
}

}  // namespace
