/*
 * Checks that settings load from JSON and that a second file overrides just the keys it holds. A
 * refused file or value makes loading return false and leaves the earlier settings in place. Log
 * output goes to a capturing sink while a test runs.
 */
#include <gtest/gtest.h>

#include <string>

#include "ProcessRun.h"
#include "core/util/GameSettings.h"
#include "engine/Log.h"

namespace {

using Kestrune::GameSettings;

class GameSettingsTest : public ::testing::Test {
protected:
    GameSettingsTest() { engine::Log::SetSink(&log); }
    // The sink is a member, so the log must let go of it before it is destroyed.
    ~GameSettingsTest() override { engine::Log::SetSink(nullptr); }

    engine::CapturingLogSink log;
    test::TempDir dir;
};

TEST_F(GameSettingsTest, ShippedFileHoldsThePrefixAndTheAddresses) {
    GameSettings settings;
    ASSERT_TRUE(settings.Load(KESTRUNE_SOURCE_ASSETS_DIR "/settings.json"));
    EXPECT_EQ(settings.consolePrefix, "zuk");
    EXPECT_FALSE(settings.websiteUrl.empty());
    EXPECT_FALSE(settings.storeUrl.empty());
}

TEST_F(GameSettingsTest, DevelopersFileReplacesOnlyTheKeysItHolds) {
    GameSettings settings;
    ASSERT_TRUE(settings.Load(KESTRUNE_SOURCE_ASSETS_DIR "/settings.json"));
    // Copied before the second load, whose file has no store address, to show that the key
    // survives.
    const std::string store = settings.storeUrl;
    ASSERT_TRUE(settings.Load(
        dir.Write("mine.json", R"({"consolePrefix": "dev", "websiteUrl": "http://localhost"})")));
    EXPECT_EQ(settings.consolePrefix, "dev");
    EXPECT_EQ(settings.websiteUrl, "http://localhost");
    EXPECT_EQ(settings.storeUrl, store);
}

TEST_F(GameSettingsTest, BadFilesAndValuesAreLoggedAndLeaveWhatWasThere) {
    const char* bad[] = {
        R"({"consolePrefix": "ZUK"})",  // not lower case
        R"({"consolePrefix": "zu"})",   // not three letters
        R"({"consolePrefix": 7})",     R"({"websiteUrl": ["x"]})", R"([1, 2])", "{not json",
    };
    for (const char* text : bad) {
        GameSettings settings;
        // Set by hand to tell a kept value from an overwritten one; the prefix expected below is
        // the one a fresh object starts with.
        settings.websiteUrl = "kept";
        EXPECT_FALSE(settings.Load(dir.Write("bad.json", text))) << text;
        EXPECT_EQ(settings.consolePrefix, "zuk") << text;
        EXPECT_EQ(settings.websiteUrl, "kept") << text;
    }
    GameSettings settings;
    EXPECT_FALSE(settings.Load(dir.Path() / "missing.json"));
    EXPECT_FALSE(log.Lines().empty());
}

}  // namespace
