// Saved ends of waits read back no further ahead than the wait itself: the daily drop, the day's
// quests and a slot's chest.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/ArrayPrefs.h"
#include "platform/PreferenceStores.h"
#include "progression/ChestTestSupport.h"
#include "progression/chests/ChestBank.h"
#include "progression/events/TimedEvent.h"
#include "progression/quests/DailyQuestModel.h"
#include "wolves/daily/DailyRewardTimer.h"

using platform::DateTime;

namespace {

// Runs the same checks over three separate readers of a saved end time, each wrapped in a Case
// that knows how to save, load and read back its own value.
class SavedEndTimeTest : public test::ChestFixture {
protected:
    // Saves `end`, starts what reads it, and gives back the end it now waits for and the end saved.
    struct Case {
        const char* name;
        // The longest wait this reader accepts, counted from the current time. A later end is
        // brought back to that limit.
        double longestHours;
        std::function<void(const DateTime&)> save;
        // Takes the fixture because the daily drop needs a game object and frames to run. The
        // other two ignore it.
        std::function<DateTime(SavedEndTimeTest&)> load;
        std::function<std::string()> saved;
        // The start of the expected log line, up to the point where the rejected time is printed.
        const char* logged;
    };

    std::vector<Case> Cases() {
        return {
            {"daily drop", 5,
             [](const DateTime& end) {
                 platform::Prefs::Second().SetString(Kestrune::DailyRewardTimer::DROP_TIME_KEY, end.ToText());
             },
             [](SavedEndTimeTest& t) {
                 Kestrune::DailyRewardTimer* timer = nullptr;
                 t.Build([&] { timer = t.Create("DailyDrop")->AddComponent<Kestrune::DailyRewardTimer>(); });
                 // The timer gets one frame to start before its drop time is read. The time is
                 // copied out before the object is destroyed, and the second frame lets the
                 // destruction finish, so the next load does not meet an old timer.
                 t.RunFrames(1);
                 const DateTime end = timer->NextDropTime();
                 engine::Destroy(&timer->Owner());
                 t.RunFrames(1);
                 return end;
             },
             [] { return platform::Prefs::Second().GetString(Kestrune::DailyRewardTimer::DROP_TIME_KEY); },
             "Saved DailyRewardTime "},
            {"day's quests", 24,
             [](const DateTime& end) {
                 platform::Prefs::Second().SetString(
                     Kestrune::TimedEvent::SavedKey(Kestrune::DailyQuestModel::DAILY_QUEST_EXPIRY),
                     end.ToText());
             },
             [](SavedEndTimeTest&) {
                 // Required by the call as an output, but its value is not part of this check.
                 bool had = false;
                 auto day =
                     Kestrune::TimedEvent::LoadTimedEvent(Kestrune::DailyQuestModel::DAILY_QUEST_EXPIRY,
                                                          Kestrune::DailyQuestModel::DailyQuestPeriod, had);
                 return day->ExpiryTimer()->EndTime;
             },
             [] {
                 return platform::Prefs::Second().GetString(
                     Kestrune::TimedEvent::SavedKey(Kestrune::DailyQuestModel::DAILY_QUEST_EXPIRY));
             },
             "Saved ExpiryForDailyQuestExpiry "},
            {"slot chest", 6,
             [](const DateTime& end) {
                 // Only slot 1 holds a chest, so its time is the one under test. The times array
                 // still needs an entry for all four slots, and the empty ones get a default
                 // DateTime.
                 platform::ArrayPrefs::SetIntArray(ChestBank::chestsInSlotsKey,
                                                   std::vector<int>{-1, 11, -1, -1});
                 const std::vector<std::string> times = {DateTime().ToText(), end.ToText(),
                                                         DateTime().ToText(), DateTime().ToText()};
                 platform::ArrayPrefs::SetStringArray(ChestBank::chestTimersBySlotKey, times);
             },
             [](SavedEndTimeTest&) {
                 // Constructing the bank is what reads the saved slots. It is gone again on
                 // return, so a corrected time must have been saved by then for the later read to
                 // find it.
                 ChestBank bank;
                 return bank.chestSlots()[1].unlockDateTime;
             },
             [] { return platform::ArrayPrefs::GetStringArray(ChestBank::chestTimersBySlotKey)[1]; },
             "Saved chestTimersBySlot[1] "},
        };
    }
};

TEST_F(SavedEndTimeTest, AnEndBeyondItsLongestWaitIsHeldToItLoggedAndSavedAndOneWithinItStays) {
    // Gives slot chests a wait of 6 hours, matching longestHours of the "slot chest" case. The two
    // numbers must change together.
    chests.hours = 6;
    const DateTime now = clock->now;
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const DateTime latest = now.AddHours(c.longestHours);
        // A clock that jumped back, a corrupt year, and the longest wait itself.
        for (const DateTime& far :
             {latest.AddSeconds(1), now.AddDays(300), *DateTime::FromCivil(9999, 12, 31)}) {
            // Prefs and log are emptied for each time tried, so a value or message left from the
            // previous one cannot satisfy the checks.
            platform::Prefs::ResetInMemory();
            log.Clear();
            c.save(far);
            // For the daily drop, an end 5 hours and 1 second ahead comes back as exactly 5 hours
            // ahead. The saved text is read after the load, since loading is what rewrites it.
            EXPECT_EQ(c.load(*this), latest) << far.ToText();
            EXPECT_EQ(c.saved(), latest.ToText()) << far.ToText();
            EXPECT_TRUE(log.HasSubstring(std::string(c.logged) + far.ToText() + " is more than "))
                << far.ToText();
            EXPECT_TRUE(log.HasSubstring("held to " + latest.ToText())) << far.ToText();
        }
        // The limit itself is allowed: an end exactly the longest wait away is kept, as is one 30
        // minutes ahead, and neither is logged as held.
        for (const DateTime& within : {latest, now.AddMinutes(30)}) {
            platform::Prefs::ResetInMemory();
            log.Clear();
            c.save(within);
            EXPECT_EQ(c.load(*this), within) << within.ToText();
            EXPECT_EQ(c.saved(), within.ToText());
            EXPECT_FALSE(log.HasSubstring("held to")) << within.ToText();
        }
    }
}

}  // namespace
