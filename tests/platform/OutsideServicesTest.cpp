/*
 * Checks remote configuration read from a JSON file and analytics appended to a file with one JSON
 * object per line. The configuration tests follow one path: defaults, Fetch, a frame that lets the
 * fetch answer, then Activate, and they read values between these steps to see when each source
 * takes over. The analytics test writes through two service objects in turn on the same file and
 * reads the lines back. Every file lives in the fixture's temporary directory.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/FileRemoteConfig.h"
#include "platform/JsonLinesAnalytics.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace {

class OutsideServicesTest : public test::EngineFixture {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const auto file = dir.Path() / name;
        // The temporary stream is closed at the end of this statement, so the text is in the file
        // before its path is handed to a service.
        std::ofstream(file) << text;
        return file;
    }
    test::TempDir dir;
};

TEST_F(OutsideServicesTest, TheRemoteFileIsPublishedOnlyOnceFetchedAndActivated) {
    platform::FileRemoteConfig config(
        Write("remote.json", R"({"AdMobEnabled_bool": true, "GemPopupMaxValue_int": 50, "Name": "x"})"));
    config.SetDefaults({{"AdMobEnabled_bool", "false"}});
    EXPECT_EQ(config.Value("AdMobEnabled_bool"), "false");
    std::optional<bool> fetched;
    config.Fetch([&](bool ok) { fetched = ok; });
    // This key has no default, so until Activate it reads as no value, even with a fetch under
    // way.
    EXPECT_EQ(config.Value("GemPopupMaxValue_int"), std::nullopt);
    RunFrames(1);
    EXPECT_EQ(fetched, true);
    config.Activate();
    EXPECT_EQ(config.Value("AdMobEnabled_bool"), "true");
    // Values come back as text whatever their JSON type: the number 50 reads as "50" and the
    // literal true as "true".
    EXPECT_EQ(config.Value("GemPopupMaxValue_int"), "50");
    EXPECT_EQ(config.Value("Name"), "x");
    EXPECT_EQ(config.Value("Absent"), std::nullopt);
}

TEST_F(OutsideServicesTest, ABrokenOrMissingRemoteFileFailsTheFetchAndKeepsWhatWasActive) {
    for (const std::string& text : {std::string("{not json"), std::string("[1, 2]"), std::string()}) {
        // The empty text stands for the missing file: nothing is written and the path names a file
        // that does not exist. The "[1, 2]" case is valid JSON but not an object.
        const auto file = text.empty() ? dir.Path() / "absent.json" : Write("remote.json", text);
        platform::FileRemoteConfig config(file);
        config.SetDefaults({{"AdMobEnabled_bool", "false"}});
        std::optional<bool> fetched;
        config.Fetch([&](bool ok) { fetched = ok; });
        RunFrames(1);
        // Activating after a failed fetch must leave the default in place.
        config.Activate();
        EXPECT_EQ(fetched, false) << text;
        EXPECT_EQ(config.Value("AdMobEnabled_bool"), "false") << text;
        EXPECT_TRUE(log.HasSubstring("Remote configuration: ")) << text;
    }
}

TEST_F(OutsideServicesTest, TextReadingsOfRemoteValues) {
    for (const char* yes : {"true", "TRUE", "1", "yes", "on"})
        EXPECT_TRUE(platform::RemoteConfig::ToBool(yes));
    // A number other than 1 is not taken as true, so "2" reads as false.
    for (const char* no : {"false", "0", "", "2", "nope"}) EXPECT_FALSE(platform::RemoteConfig::ToBool(no));
    EXPECT_EQ(platform::RemoteConfig::ToInt("-12"), -12);
    // The whole text must be a number; the leading 12 is not accepted on its own.
    EXPECT_EQ(platform::RemoteConfig::ToInt("12x"), std::nullopt);
    EXPECT_EQ(platform::RemoteConfig::ToInt(""), std::nullopt);
}

TEST_F(OutsideServicesTest, AnalyticsAppendsOneTypedJsonLinePerEventAndDropsEventsWhileCollectionIsOff) {
    const auto file = dir.Path() / "analytics.jsonl";
    {
        platform::JsonLinesAnalytics service(file);
        service.LogEvent("level_up", {{"level", std::int64_t{3}}, {"name", std::string("a\"b")}});
        // The switch holds back LogEvent only: the app event and the purchase below are still
        // written.
        service.SetCollectionEnabled(false);
        service.LogEvent("dropped");
        service.LogAppEvent("OfferTest1", 1.0);
        service.LogPurchase(0.99, "USD", {{"Product ID", std::string("gems_1")}});
    }
    platform::JsonLinesAnalytics again(file);
    again.LogEvent("second run");
    const auto lines = platform::JsonLinesAnalytics::LastLines(file, 10);
    // Three lines from the first service (level_up, the app event, the purchase) and one from the
    // second, which appends and does not truncate.
    ASSERT_EQ(lines.size(), 4u);
    // rfind with position 0 tests only the start of the line, since the time that follows differs
    // from run to run.
    EXPECT_EQ(lines[0].rfind(R"({"event":"level_up","parameters":{"level":3,"name":"a\"b"},"time":")", 0), 0u)
        << lines[0];
    EXPECT_NE(lines[1].find(R"("sum":1.0)"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find(R"("amount":0.99,"currency":"USD")"), std::string::npos) << lines[2];
    // With a limit below the line count, the newest lines are the ones returned.
    EXPECT_EQ(platform::JsonLinesAnalytics::LastLines(file, 1), (std::vector<std::string>{lines[3]}));
}

}  // namespace
