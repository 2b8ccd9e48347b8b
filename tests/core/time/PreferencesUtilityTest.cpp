/*
 * Checks dates, flags and arrays kept in two preference stores, and the full reset that clears
 * both. The fixture tests put in-memory stores and a mock clock behind the services, write through
 * one path and read through another, so what was stored is checked apart from what was returned.
 * Dates live in the second store, arrays in the plain one. The last test goes without the fixture
 * and uses a database on disk, because it is about when a reset becomes visible to another reader.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "core/time/MockTimeProvider.h"
#include "core/time/PreferencesUtility.h"
#include "core/time/TimeProvider.h"
#include "engine/Service.h"
#include "platform/ArrayPrefs.h"
#include "platform/InMemoryStores.h"
#include "platform/PreferenceStores.h"
#include "platform/SqlitePrefsDatabase.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace Kestrune;
using platform::ArrayPrefs;
using platform::DateTime;
using platform::Prefs;

namespace {
class PreferencesUtilityTest : public ::testing::Test {
protected:
    // The stores are registered by address and stay owned by the fixture, so the services must be
    // pointed elsewhere before it is destroyed. The clock is shared instead, which lets a test
    // move it through `mock`.
    void SetUp() override {
        engine::Service<platform::PlainStore>::Register(&plain);
        engine::Service<platform::SecondStore>::Register(&second);
        mock = std::make_shared<MockTimeProvider>();
        engine::Service<Kestrune::TimeProvider>::Register(mock);
    }
    void TearDown() override {
        // The reset steps are global and may hold lambdas that refer to a finished test's local
        // variables, so they are emptied first.
        PreferencesUtility::SetResetSteps({}, {});
        TimeProvider::ResetToDefault();
        // Replaces the stores registered in SetUp while the fixture's members still exist.
        Prefs::ResetInMemory();
    }
    platform::InMemoryPlainStore plain;
    platform::InMemorySecondStore second;
    std::shared_ptr<MockTimeProvider> mock;
    test::LogCapture log;
};
}  // namespace

TEST_F(PreferencesUtilityTest, SaveDateTimeWritesOnceInTheFixedForm) {
    const DateTime now = TimeProvider::Now();
    EXPECT_TRUE(PreferencesUtility::SaveDateTime("UpgradeEnd", 90, TimeUnit::minutes));
    EXPECT_EQ(second.GetString("UpgradeEnd"), now.AddMinutes(90).ToText());
    // With the clock five hours on, a save that went through would leave another text. The
    // unchanged text shows that an existing date is kept, whether given as a span or as a date.
    mock->AddHours(5);
    EXPECT_FALSE(PreferencesUtility::SaveDateTime("UpgradeEnd", 1, TimeUnit::days));
    EXPECT_FALSE(PreferencesUtility::SaveDateTime("UpgradeEnd", TimeProvider::Now()));
    EXPECT_EQ(second.GetString("UpgradeEnd"), now.AddMinutes(90).ToText());

    const DateTime read = *PreferencesUtility::GetDateTime("UpgradeEnd");
    // Texts are compared instead of the dates because the stored form ends at whole seconds, and
    // any fraction in `now` would be lost on the way.
    EXPECT_EQ(read.ToText(), now.AddMinutes(90).ToText());
    PreferencesUtility::ClearDateTimePref("UpgradeEnd");
    EXPECT_FALSE(second.HasKey("UpgradeEnd"));
    EXPECT_FALSE(PreferencesUtility::GetDateTime("UpgradeEnd"));
    // Clearing a key that is already gone must be harmless and, as the last check shows, must log
    // nothing.
    PreferencesUtility::ClearDateTimePref("UpgradeEnd");
    EXPECT_TRUE(PreferencesUtility::SaveDateTime("UpgradeEnd", *DateTime::FromCivil(2030, 1, 2, 3, 4, 5)));
    // Month first, then day, both padded to two digits, with a 24-hour clock.
    EXPECT_EQ(second.GetString("UpgradeEnd"), "01/02/2030 03:04:05");
    EXPECT_TRUE(log.Lines().empty());
}

// Exact equality works because the mock clock must give the same moment for `now` and for the
// call. A negative amount leads into the past.
TEST_F(PreferencesUtilityTest, GenerateDateTimeFromNowByUnit) {
    const DateTime now = TimeProvider::Now();
    EXPECT_EQ(PreferencesUtility::GenerateDateTimeFromNow(5, TimeUnit::seconds), now.AddSeconds(5));
    EXPECT_EQ(PreferencesUtility::GenerateDateTimeFromNow(5, TimeUnit::minutes), now.AddMinutes(5));
    EXPECT_EQ(PreferencesUtility::GenerateDateTimeFromNow(-5, TimeUnit::hours), now.AddHours(-5));
    EXPECT_EQ(PreferencesUtility::GenerateDateTimeFromNow(5, TimeUnit::days), now.AddDays(5));
}

TEST_F(PreferencesUtilityTest, AStoredTextThatIsNoDateReadsAsAbsentAndNamesTheKey) {
    for (const char* text : {"5/1/2024 1:45:00 PM", "", "01.05.2024 13:45:00"}) {
        // Cleared per round, so that the count of one line belongs to the current text alone.
        log.Clear();
        second.SetString("LastClaimedDate", text);
        EXPECT_FALSE(PreferencesUtility::GetDateTime("LastClaimedDate"));
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_NE(log.Lines()[0].text.find("LastClaimedDate"), std::string::npos);
        // The unreadable text stays in the store; reading a date does not repair it, in contrast
        // to a corrupt array.
        EXPECT_EQ(second.GetString("LastClaimedDate"), text);
    }
}

TEST_F(PreferencesUtilityTest, SecondStoreBool) {
    EXPECT_FALSE(PreferencesUtility::GetBool("TutorialIsComplete"));
    second.SetBool("TutorialIsComplete", true);
    EXPECT_TRUE(PreferencesUtility::GetBool("TutorialIsComplete"));
}

TEST_F(PreferencesUtilityTest, ArraysGrowToTheWantedLengthAndAreWrittenBack) {
    // Absent: full defaults, nothing written.
    EXPECT_EQ(PreferencesUtility::GetIntArray("HabitatLevels", 1, 60), std::vector<int>(60, 1));
    EXPECT_FALSE(plain.HasKey("HabitatLevels"));

    std::vector<int> fifty(50);
    for (int i = 0; i < 50; ++i) fifty[i] = i;
    ArrayPrefs::SetIntArray("HabitatLevels", fifty);
    const std::vector<int> grown = PreferencesUtility::GetIntArray("HabitatLevels", -1, 60);
    ASSERT_EQ(grown.size(), 60u);
    EXPECT_TRUE(std::equal(fifty.begin(), fifty.end(), grown.begin()));
    // The 50 stored values stay in front and the 10 new places take the default, -1. The next
    // check reads the store directly: growing an existing array writes it back, while an absent
    // one was not written.
    EXPECT_EQ(std::count(grown.begin() + 50, grown.end(), -1), 10);
    EXPECT_EQ(ArrayPrefs::GetIntArray("HabitatLevels"), grown);

    const std::vector<int> seventy(70, 3);
    ArrayPrefs::SetIntArray("HabitatLevels", seventy);
    // The wanted length is a minimum: 70 stored values come back whole and are not cut to 60.
    EXPECT_EQ(PreferencesUtility::GetIntArray("HabitatLevels", 0, 60), seventy);

    const std::vector<std::string> two{"a", "b"};
    ArrayPrefs::SetStringArray("Times", two);
    EXPECT_EQ(PreferencesUtility::GetStringArray("Times", "", 4),
              (std::vector<std::string>{"a", "b", "", ""}));
    EXPECT_EQ(ArrayPrefs::GetStringArray("Times").size(), 4u);

    // A corrupt stored array reads as the defaults and is written over with them.
    plain.SetString("Broken", "###");
    EXPECT_EQ(PreferencesUtility::GetIntArray("Broken", 7, 3), (std::vector<int>{7, 7, 7}));
    EXPECT_TRUE(log.Has("Corrupt preference file for Broken"));
    EXPECT_EQ(ArrayPrefs::GetIntArray("Broken"), (std::vector<int>{7, 7, 7}));
}

TEST_F(PreferencesUtilityTest, ClearArraysChangeTheCallersArrayAndTheStore) {
    std::vector<bool> bits{true, false, true};
    PreferencesUtility::ClearBoolArray(bits, "Bought");
    // The length stays 3 and the entries become false; a cleared array is not an empty one.
    EXPECT_EQ(bits, std::vector<bool>(3, false));
    EXPECT_EQ(ArrayPrefs::GetBoolArray("Bought"), bits);

    std::vector<int> ids{4, 5};
    // The last argument is the value written into the entries, for lists where 0 would be a valid
    // id.
    PreferencesUtility::ClearIntArray(ids, "Ids", -1);
    EXPECT_EQ(ids, (std::vector<int>{-1, -1}));
    EXPECT_EQ(ArrayPrefs::GetIntArray("Ids"), ids);
}

TEST_F(PreferencesUtilityTest, FullResetLeavesOnlyTutorialEnabledAndRunsTheLaterSteps) {
    plain.SetString("Mode", "Game");
    ArrayPrefs::SetBool("LanguageSet", true);
    second.SetString("PlayerName", "Sky");
    second.SetInt("GameVersion", 2);
    std::vector<std::string> order;
    // The checks inside the steps fix the order of the reset: the stores are cleared before the
    // first step, and the tutorial flag is set and the plain store flushed before the second.
    PreferencesUtility::SetResetSteps(
        [&] {
            EXPECT_FALSE(plain.HasKey("Mode"));
            EXPECT_FALSE(second.HasKey("PlayerName"));
            order.push_back("wolves");
        },
        [&] {
            EXPECT_GE(plain.flushCount, 1) << "saved before the boot runs again";
            EXPECT_FALSE(plain.HasKey("Mode"));
            EXPECT_FALSE(second.HasKey("GameVersion"));
            EXPECT_TRUE(ArrayPrefs::GetBool("tutorialEnabled"));
            order.push_back("Init");
        });
    PreferencesUtility::ClearPreferences();
    EXPECT_EQ(order, (std::vector<std::string>{"wolves", "Init"}));
    EXPECT_FALSE(ArrayPrefs::GetBool("LanguageSet"));
    // Read as an integer, the flag set through the array helper is a 1 in the plain store.
    EXPECT_EQ(plain.GetInt("tutorialEnabled"), 1);
}

TEST(PreferencesUtilityResetTest, FullResetLandsWholeAndSyncedAtTheFrameEnd) {
    namespace fs = std::filesystem;
    const test::TempDir scratch;
    const fs::path dir = scratch.Path() / "save";
    auto db = platform::SqlitePrefsDatabase::Open(dir);
    ASSERT_TRUE(db);
    engine::Service<platform::PlainStore>::Register(&db->Plain());
    engine::Service<platform::SecondStore>::Register(&db->Second());
    // Goes first, so no later test reaches the stores of this database.
    struct BackToMemory {
        // Locals are destroyed in reverse order, so declaring this after the database and the
        // directory makes the services let go before the database closes and its directory is
        // removed.
        ~BackToMemory() { Prefs::ResetInMemory(); }
    } backToMemory;
    db->Plain().SetString("Mode", "Game");
    db->Second().SetInt("GoldSupply", 500);
    // Puts the old save on disk, so that a second reader has something to see before the reset's
    // frame ends.
    db->CommitFrame();

    PreferencesUtility::ClearPreferences();
    // The reset's flush does not split its frame: another reader sees the old save until the frame
    // ends, then the whole reset.
    for (const bool frameEnded : {false, true}) {
        // The first pass looks before the commit and the second after it. A fresh reader is opened
        // in both, since the question is what the disk holds and not what this database remembers.
        if (frameEnded) EXPECT_TRUE(db->CommitFrame());
        auto reader = platform::SqlitePrefsDatabase::Open(dir);
        ASSERT_TRUE(reader);
        EXPECT_EQ(reader->Plain().HasKey("Mode"), !frameEnded);
        EXPECT_EQ(reader->Second().HasKey("GoldSupply"), !frameEnded);
        // An absent flag reads as 0, so 0 before the commit means that no part of the reset has
        // got out.
        EXPECT_EQ(reader->Plain().GetInt("tutorialEnabled"), frameEnded ? 1 : 0);
    }
}
