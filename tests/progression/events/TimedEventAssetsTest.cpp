/*
 * Checks how a JSON file becomes the chain of timed events, using both the shipped assets and
 * small files written to a temporary directory. LoadEvent wraps JSON fragments into a one-event
 * file and loads it, and the tests then read the outcome through TimedEventAssets::Events(). That
 * chain is static and outlives a single test, so the fixture loads the shipped one again on its
 * way out. A refused file has to return false, log the path of the bad field and leave the earlier
 * chain in place.
 */
#include <gtest/gtest.h>

#include <string>

#include "progression/events/TimedEventAssets.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace Kestrune {
namespace {

class TimedEventAssetsTest : public test::EngineFixture {
protected:
    // Loads a file with one event made of `fields` plus the lists.
    bool LoadEvent(const std::string& fields, const std::string& tasks = "[]",
                   const std::string& prizes = "[]") {
        // The fragment goes in right after the opening brace and is followed by a comma, so
        // `fields` must hold at least one member and must not end in a comma itself.
        dir.Write(TimedEventAssets::FILE_NAME, R"({"events": [{)" + fields + R"(, "eventTasks": )" + tasks +
                                                   R"(, "eventPrizes": )" + prizes + "}]}");
        return TimedEventAssets::Load(dir.Path());
    }
    // Load replaces the chain for the whole process; without this, tests that run later would see
    // the last small chain loaded here.
    ~TimedEventAssetsTest() override { TimedEventAssets::Load(KESTRUNE_ASSETS_DIR); }

    test::TempDir dir;
};

// The smallest set of fields the cases build on; further fields are appended with a leading comma.
constexpr const char* VALID = R"("EventID": 5, "TimeLimit": 24, "PointsRequired": 10)";

TEST_F(TimedEventAssetsTest, TheShippedChainLoads) {
    ASSERT_TRUE(TimedEventAssets::Load(KESTRUNE_ASSETS_DIR));
    const auto& events = TimedEventAssets::Events();
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[0]->EventID, 1);
    EXPECT_GT(events[0]->PointsRequired, 0);
    EXPECT_FALSE(events[0]->eventTasks.empty());
}

TEST_F(TimedEventAssetsTest, AnEventReadsItsFieldsTasksAndPrizes) {
    ASSERT_TRUE(
        LoadEvent(std::string(VALID) + R"(, "FreePoints": 3, "gemCost": 9)",
                  R"([{"Type": "HUNT"}, {"Type": "BREED", "useDefaultPointValue": false, "pointValue": 7}])",
                  R"([{"type": "GOLD", "percentRequired": 0.5, "quantity": 100},
                              {"type": "WOLF", "percentRequired": 1, "wolfID": 51},
                              {"type": "ABILITY_CARDS", "percentRequired": 0.25, "ability": "Heal", "quantity": 2}])"));
    // at(0) throws on an empty chain, where operator[] would be undefined behaviour.
    const LimitedTimeEvent& event = *TimedEventAssets::Events().at(0);
    EXPECT_EQ(event.EventID, 5);
    EXPECT_EQ(event.TimeLimit, 24);
    EXPECT_EQ(event.FreePoints, 3);
    EXPECT_EQ(event.gemCost, 9);
    ASSERT_EQ(event.eventTasks.size(), 2u);
    // The first task leaves useDefaultPointValue out, so this pins true as the value of a missing
    // flag.
    EXPECT_TRUE(event.eventTasks[0].useDefaultPointValue);
    EXPECT_EQ(event.eventTasks[1].Type, TimedEventTaskType::BREED);
    EXPECT_EQ(event.eventTasks[1].PointValue(), 7);
    ASSERT_EQ(event.eventPrizes.size(), 3u);
    EXPECT_EQ(event.eventPrizes[1].WolfID(), 51);
    EXPECT_EQ(event.eventPrizes[2].Ability(), Abilities::Heal);
    EXPECT_FLOAT_EQ(event.eventPrizes[0].percentRequired, 0.5f);
}

TEST_F(TimedEventAssetsTest, ABadEventIsRefusedNamingItsFieldAndTheChainStaysAsItWas) {
    struct Case {
        const char* name;
        // `field` is the JSON path the log must name, with indexes counted from zero.
        std::string fields, tasks, prizes, field;
    };
    const std::string valid = VALID;
    const Case cases[] = {
        {"no points", R"("EventID": 5, "TimeLimit": 24, "PointsRequired": 0)", "[]", "[]",
         "events[0].PointsRequired"},
        {"no hours", R"("EventID": 5, "TimeLimit": 0, "PointsRequired": 10)", "[]", "[]",
         "events[0].TimeLimit"},
        {"negative free points", valid + R"(, "FreePoints": -1)", "[]", "[]", "events[0].FreePoints"},
        {"unknown task", valid, R"([{"Type": "SWIM"}])", "[]", "events[0].eventTasks[0].Type"},
        {"own points missing", valid, R"([{"Type": "HUNT", "useDefaultPointValue": false}])", "[]",
         "events[0].eventTasks[0].pointValue"},
        {"unknown prize", valid, "[]", R"([{"type": "CHEST", "percentRequired": 0.5, "quantity": 1}])",
         "events[0].eventPrizes[0].type"},
        {"fraction above one", valid, "[]", R"([{"type": "GOLD", "percentRequired": 1.5, "quantity": 1}])",
         "events[0].eventPrizes[0].percentRequired"},
        {"unknown wolf", valid, "[]", R"([{"type": "WOLF", "percentRequired": 1, "wolfID": 999}])",
         "events[0].eventPrizes[0].wolfID"},
        {"unknown ability", valid, "[]",
         R"([{"type": "ABILITY_CARDS", "percentRequired": 1, "ability": "Sneeze", "quantity": 1}])",
         "events[0].eventPrizes[0].ability"},
        {"no amount", valid, "[]", R"([{"type": "GEMS", "percentRequired": 1, "quantity": 0}])",
         "events[0].eventPrizes[0].quantity"},
    };
    ASSERT_TRUE(TimedEventAssets::Load(KESTRUNE_ASSETS_DIR));
    // Plain auto copies the list, so it still holds the old entries if a load swaps the chain. The
    // comparison in the loop is between pointers: a chain rebuilt with equal contents would fail
    // it too.
    const auto before = TimedEventAssets::Events();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(LoadEvent(c.fields, c.tasks, c.prizes));
        // The log is not cleared between cases, so each case needs a path of its own; a repeated
        // path could be satisfied by an earlier message.
        EXPECT_TRUE(log.HasSubstring(std::string("timed_events.json: ") + c.field + ": "));
        EXPECT_EQ(TimedEventAssets::Events(), before);
    }
    // An empty chain is refused as well, with a message about the list as a whole.
    dir.Write(TimedEventAssets::FILE_NAME, R"({"events": []})");
    EXPECT_FALSE(TimedEventAssets::Load(dir.Path()));
    EXPECT_TRUE(log.HasSubstring("timed_events.json: events: missing, not a list or empty"));
}

}  // namespace
}  // namespace Kestrune
