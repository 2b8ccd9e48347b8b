/*
 * Boots the game in the fixture's simulated engine and checks what the first scene decides from
 * the saved preferences: whether to wipe the save, which version to stamp, which language and
 * player name to use, and whether to load offline. A test fills the two stores first, then calls
 * Boot, then runs frames until the wanted state is reached, because the boot reads the stores as
 * it runs. The results are read from the stores, the list of loaded scenes, the network client and
 * the recorded notifications. The version and language rules share one table of cases run by a
 * parameterised fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>

#include "BootFixture.h"
#include "core/util/FixedPlayerNames.h"
#include "platform/ArrayPrefs.h"
#include "services/social/PushNotificationTextGenerator.h"

namespace {

// Splits the name at the first blank and at the first dash after it, and looks up each piece in
// its own list. "Old Name-Here" has the blank at 3 and the dash at 8, giving "Old", "Name" and
// "Here". A name without a blank, or without a dash behind the blank, is not a fixed name.
bool IsFixedName(const std::string& name) {
    const auto blank = name.find(' ');
    // Starting at the blank keeps a dash inside the first word from being taken as the separator.
    const auto dash = name.find('-', blank == std::string::npos ? 0 : blank);
    if (blank == std::string::npos || dash == std::string::npos) return false;
    auto in = [](const auto& list, std::string_view part) {
        return std::find(list.begin(), list.end(), part) != list.end();
    };
    // The slices are views into the caller's string, which outlives them here, so the lookups copy
    // nothing.
    const std::string_view n(name);
    // The middle piece starts one past the blank and its length leaves out the dash: for a blank
    // at 3 and a dash at 8 it is substr(4, 4). Later dashes stay in the third piece.
    return in(Kestrune::FixedPlayerNames::fixedNames1, n.substr(0, blank)) &&
           in(Kestrune::FixedPlayerNames::fixedNames2, n.substr(blank + 1, dash - blank - 1)) &&
           in(Kestrune::FixedPlayerNames::fixedNames3, n.substr(dash + 1));
}

class InitTest : public test::BootFixture {};

// With no stage saved the boot ends in the storyboard, not in the normal state. No name is stored
// at this point, and the language is used without being marked as set.
TEST_F(InitTest, NewInstallBootsOfflineIntoTheIntroStoryWithoutANameOrLanguageChange) {
    NewInstall();
    Boot();
    ASSERT_TRUE(RunUntil([this] { return InMainSceneState(StateNames::StoryBoard); }));
    EXPECT_EQ(Plain().GetString("Platform"), "Android");
    // The default of -1 tells a missing stamp from a stored one, so this also proves that the key
    // was written.
    EXPECT_EQ(Second().GetInt("GameVersion", -1), 2);
    EXPECT_FALSE(Second().HasKey("PlayerName"));
    EXPECT_FALSE(Plain().HasKey("LanguageSet"));
    EXPECT_EQ(Language(), "German");
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Init", "Trans", "MainScene"}));
    EXPECT_TRUE(Loader()->OfflineScene);
    EXPECT_TRUE(client.OfflineMode());
    EXPECT_TRUE(client.IsMessageQueueRunning());
}

// One row: what is saved before the boot and what must be found after it. An empty optional or a
// null mode means the key is left out altogether, which is a different case from a stored zero or
// an empty text.
struct StampCase {
    const char* name;                  // the test's name: letters and digits only
    const char* mode;                  // nullptr: no "Mode" key
    std::optional<int> storedVersion;  // "GameVersion" before the boot
    bool languageSet;
    int expectedVersion;
    const char* expectedLanguage;
};

// What a failing case shows, instead of the bytes of its pointers.
void PrintTo(const StampCase& c, std::ostream* out) {
    *out << "mode " << (c.mode ? c.mode : "(none)") << ", stored version "
         << (c.storedVersion ? std::to_string(*c.storedVersion) : "(none)")
         << (c.languageSet ? ", language set" : "");
}

// Joins the boot fixture with the parameter source, so a fresh fixture is built for every row.
class InitStampTest : public test::BootFixture, public ::testing::WithParamInterface<StampCase> {};

// A version already stored is kept. Without one, the "Game" stage is stamped 1 and the other
// stages, as well as a new install, are stamped 2. A saved stage whose language was not marked as
// set ends up in English; otherwise the German the fixture starts with remains.
TEST_P(InitStampTest, VersionStampAndLanguageFollowTheStage) {
    const StampCase& c = GetParam();
    if (c.mode) Plain().SetString("Mode", c.mode);
    if (c.storedVersion) Second().SetInt("GameVersion", *c.storedVersion);
    if (c.languageSet) platform::ArrayPrefs::SetBool("LanguageSet", true);
    Boot();
    // Three frames are enough for the stamp and the language, so the test does not wait for the
    // main scene.
    RunFrames(3);
    EXPECT_EQ(Second().GetInt("GameVersion", -1), c.expectedVersion);
    EXPECT_EQ(Language(), c.expectedLanguage);
    // The flag ends up true for any saved stage, even where it was not set before. Only the row
    // with neither a mode nor the flag leaves it false.
    EXPECT_EQ(platform::ArrayPrefs::GetBool("LanguageSet"), c.mode != nullptr || c.languageSet);
}

// The last two rows separate the rules: "Tutorial" at version 1 keeps its 1 although an unstamped
// tutorial gets 2, and "Game" with the language set still gets its stamp of 1 but stays German.
// The name function turns the first field into the test name, so the names must also be unique.
INSTANTIATE_TEST_SUITE_P(
    Stages, InitStampTest,
    ::testing::Values(StampCase{"NewInstall", nullptr, std::nullopt, false, 2, "German"},
                      StampCase{"GameWithoutVersion", "Game", std::nullopt, false, 1, "English"},
                      StampCase{"TutorialWithoutVersion", "Tutorial", std::nullopt, false, 2, "English"},
                      StampCase{"StoryWithoutVersion", "Story", std::nullopt, false, 2, "English"},
                      StampCase{"GameAtVersion2", "Game", 2, false, 2, "English"},
                      StampCase{"TutorialAtVersion1WithLanguageSet", "Tutorial", 1, true, 1, "German"},
                      StampCase{"GameWithLanguageSet", "Game", std::nullopt, true, 1, "German"}),
    [](const ::testing::TestParamInfo<StampCase>& info) { return std::string(info.param.name); });

// A storyboard that is dirty but not complete counts as interrupted. The boot then clears both
// stores and loads its own scene again, and this second pass sees no saved stage.
TEST_F(InitTest, InterruptedIntroStoryWipesTheSaveAndBootsAsANewInstall) {
    NewInstall();
    Plain().SetString("Mode", "Story");
    platform::ArrayPrefs::SetBool("storyboard_isDirty", true);
    // Values with no part in the decision, one in each store, show that the wipe covers both.
    Plain().SetInt("SomeProgress", 7);
    Second().SetInt("GoldSupply", 500);
    Second().SetString("PlayerName", "Old Name-Here");
    Boot();
    ASSERT_TRUE(RunUntil([this] { return InMainSceneState(StateNames::StoryBoard); }));
    // Reloaded directly: no "Trans" between the two boots.
    EXPECT_EQ(loadedScenes, (std::vector<std::string>{"Init", "Init", "Trans", "MainScene"}));
    // The new install's intro story has begun.
    EXPECT_EQ(Plain().GetString("Mode"), "Story");
    EXPECT_FALSE(Plain().HasKey("SomeProgress"));
    EXPECT_FALSE(Second().HasKey("GoldSupply"));
    EXPECT_FALSE(Second().HasKey("PlayerName"));
    EXPECT_TRUE(platform::ArrayPrefs::GetBool("tutorialEnabled"));
    // The stamp was written after the wipe, by the second pass, as for a new install.
    EXPECT_EQ(Second().GetInt("GameVersion", -1), 2);
    EXPECT_TRUE(Loader()->OfflineScene);
    // The reloaded boot scene's persistent object was a duplicate and is gone.
    EXPECT_EQ(engine.FindGameObjectsWithTag("ScriptsDDOL").size(), 1u);
}

// The same dirty flag as in the interrupted case, but with the complete flag beside it, which is
// what prevents the wipe.
TEST_F(InitTest, FinishedIntroStoryBootsNormally) {
    Plain().SetString("Mode", "Tutorial");
    platform::ArrayPrefs::SetBool("storyboard_isDirty", true);
    platform::ArrayPrefs::SetBool("storyboard_isComplete", true);
    platform::ArrayPrefs::SetBool("PlayerNameSet", true);
    Boot();
    ASSERT_TRUE(RunUntilNormal());
    // No reset: the main tutorial runs its lessons, and the stage moves on when it ends.
    EXPECT_EQ(Plain().GetString("Mode"), "Tutorial");
    EXPECT_EQ(loadedScenes.front(), "Init");
    // A wipe would load "Init" a second time, so a count of one proves that the save was kept.
    EXPECT_EQ(std::count(loadedScenes.begin(), loadedScenes.end(), "Init"), 1);
}

// A save at the game stage without a stored name is given one made from the fixed lists. The order
// matters: the name must be stored and handed to the client before the load begins.
TEST_F(InitTest, KnownPlayerGetsAFixedNameSavedBeforeTheSceneLoadStarts) {
    Plain().SetString("Mode", "Game");
    std::optional<std::string> nameWhenLoadStarted;
    Boot();
    // The load starts in Init's begin step; by the next frame the request must already have seen the name.
    ASSERT_TRUE(RunUntil([&] { return Loader() && Loader()->IsLoading(); }, 1));
    // Kept for the comparison at the end, which shows that no second name is drawn while the scene
    // loads.
    nameWhenLoadStarted = Second().GetString("PlayerName");
    EXPECT_TRUE(IsFixedName(*nameWhenLoadStarted)) << *nameWhenLoadStarted;
    EXPECT_EQ(client.LocalPlayerName(), *nameWhenLoadStarted);
    EXPECT_FALSE(Loader()->OfflineScene);
    ASSERT_TRUE(RunUntilNormal());
    EXPECT_EQ(Second().GetString("PlayerName"), *nameWhenLoadStarted);
}

// "Grey Paw" has no dash and so cannot come from the fixed lists; finding it afterwards proves
// that no generated name replaced it.
TEST_F(InitTest, StoredNameIsUsedUnchanged) {
    Plain().SetString("Mode", "Game");
    Second().SetString("PlayerName", "Grey Paw");
    Boot();
    ASSERT_TRUE(RunUntilNormal());
    EXPECT_EQ(Second().GetString("PlayerName"), "Grey Paw");
    EXPECT_EQ(client.LocalPlayerName(), "Grey Paw");
}

// The flag is the one difference from a known player's usual boot, which loads with OfflineScene
// false.
TEST_F(InitTest, KeepMainOfflineSendsAKnownPlayerOffline) {
    Plain().SetString("Mode", "Game");
    platform::ArrayPrefs::SetBool("KeepMainOffline", true);
    Boot();
    ASSERT_TRUE(RunUntilNormal());
    EXPECT_TRUE(Loader()->OfflineScene);
}

TEST_F(InitTest, EveryBootSchedulesBothRemindersFromTheDeviceClock) {
    Boot();
    ASSERT_TRUE(RunUntilNormal());
    ASSERT_EQ(notifications.initializeCalls.size(), 1u);
    EXPECT_FALSE(notifications.initializeCalls[0].handleReceivedNotifications);
    EXPECT_EQ(notifications.initializeCalls[0].firstId, 0);
    EXPECT_FALSE(notifications.initializeCalls[0].incrementalIds);

    // The due times are compared exactly, which relies on the fixture's clock standing still
    // between the scheduling and this reading.
    const platform::DateTime firstBoot = clock.Now();
    auto pending = notifications.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].id, PushNotificationTextGenerator::REPEATING_NOTIFICATION_ID);
    EXPECT_EQ(pending[0].due, firstBoot.AddDays(3));
    // Three days in seconds, 3 * 24 * 3600, the same span as the first due time. The next-day
    // reminder has 0 and does not repeat.
    EXPECT_EQ(pending[0].repeatSeconds, 259200);
    EXPECT_EQ(pending[1].id, PushNotificationTextGenerator::NEXT_DAY_NOTIFICATION_ID);
    EXPECT_EQ(pending[1].due, firstBoot.AddHours(24));
    EXPECT_EQ(pending[1].repeatSeconds, 0);
    // The texts are plain English whatever the language (the fixture boots in German), from each kind's list.
    EXPECT_EQ(pending[1].title, "New Daily Quests!");
    // The repeating text is picked from a list, so the test looks for the title and text as a
    // pair; a title joined with another entry's text would fail.
    const auto& repeating = PushNotificationTextGenerator::RepeatingNotifications;
    EXPECT_NE(std::find_if(repeating.begin(), repeating.end(),
                           [&](const auto& pair) {
                               return pair.first == pending[0].title && pair.second == pending[0].text;
                           }),
              repeating.end());

    // A second boot an hour later schedules both again, replacing the first two.
    clock.Advance(3600LL * 1000000);
    // A failed initialisation is logged but does not stop the boot from scheduling.
    notifications.initializeSucceeds = false;
    Loader()->LoadSceneDirect("Init");
    // The record of calls keeps growing, two for each boot, while the pending list stays at two
    // because the same ids are used again.
    ASSERT_TRUE(RunUntil([&] { return notifications.scheduleCalls.size() == 4; }));
    EXPECT_TRUE(log.Has("Initialisation of the notification service failed"));
    pending = notifications.Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].due, clock.Now().AddDays(3));
    EXPECT_EQ(pending[1].due, clock.Now().AddHours(24));
}

}  // namespace
