/*
 * Covers a single named countdown whose end is kept in the second preference store. Loading reads
 * a stored end back, or stores a new one when there is none or the text is no date. The manual
 * clock and the in-memory stores are set up before each test and put back afterwards, as both are
 * shared by the process.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "LogCapture.h"
#include "core/time/TimeProvider.h"
#include "engine/Service.h"
#include "platform/PreferenceStores.h"
#include "progression/events/TimedEvent.h"
#include "progression/quests/QuestTestSupport.h"

namespace Kestrune {
namespace {

using namespace std::chrono_literals;

class TimedEventTest : public ::testing::Test {
protected:
    TimedEventTest() {
        platform::Prefs::ResetInMemory();
        // Starts half a second past noon, so a lost fraction becomes visible when an end is stored
        // and read back.
        clock =
            std::make_shared<test::ManualClock>(*platform::DateTime::FromCivil(2026, 3, 1, 12, 0, 0, 500000));
        engine::Service<Kestrune::TimeProvider>::Register(clock);
    }
    ~TimedEventTest() override {
        TimeProvider::ResetToDefault();
        platform::Prefs::ResetInMemory();
    }
    static std::string Stored() { return platform::Prefs::Second().GetString("ExpiryForDailyQuestExpiry"); }

    std::shared_ptr<test::ManualClock> clock;
    ::test::LogCapture log;
};

TEST_F(TimedEventTest, FirstUseStoresTheEndAndLaterUsesReadItBackInWholeSeconds) {
    // Starts as true, so the false below must have been written by the call.
    bool had = true;
    auto first = TimedEvent::LoadTimedEvent("DailyQuestExpiry", 24h, had);
    ASSERT_TRUE(first);
    EXPECT_FALSE(had);
    EXPECT_EQ(Stored(), "03/02/2026 12:00:00");
    EXPECT_EQ(first->ExpiryTimer()->EndTime.Microsecond(), 500000);  // the first keeps the unrounded end

    // The stored end wins over the 48 hours asked for here; otherwise each load would push the end
    // further away.
    auto second = TimedEvent::LoadTimedEvent("DailyQuestExpiry", 48h, had);
    EXPECT_TRUE(had);
    EXPECT_EQ(second->ExpiryTimer()->EndTime, *platform::DateTime::FromCivil(2026, 3, 2, 12, 0, 0));
    EXPECT_EQ(Stored(), "03/02/2026 12:00:00");
}

TEST_F(TimedEventTest, IsOverOnlyStrictlyPastTheEndAndStartAgainAlwaysMakesAFreshEnd) {
    auto event = TimedEvent::Create("DailyQuestExpiry", 1h);
    clock->now = clock->now.AddMinutes(30);
    EXPECT_FALSE(event->EventIsOver());
    // The first end, 13:00, has not passed yet and is still replaced: 12:30 plus one hour gives
    // 13:30.
    event->StartAgain(1h);
    EXPECT_EQ(Stored(), "03/01/2026 13:30:00");
    // Now 14:30, an hour past the renewed end.
    clock->now = clock->now.AddHours(2);
    EXPECT_TRUE(event->EventIsOver());
    event->ClearSavedExpiryTime();
    EXPECT_FALSE(TimedEvent::PrefsHasStoredExpiryTime("DailyQuestExpiry"));
}

TEST_F(TimedEventTest, AnEmptyKeyIsRefusedAndStoresNothing) {
    bool had = true;
    EXPECT_FALSE(TimedEvent::LoadTimedEvent("", 1h, had));
    EXPECT_FALSE(had);
    // The prefix alone is the key an empty name would produce.
    EXPECT_FALSE(platform::Prefs::Second().HasKey("ExpiryFor"));
}

TEST_F(TimedEventTest, AStoredTextThatIsNotADateIsReplacedByANewEnd) {
    // Text that cannot be read as a date is treated like no saved end, so the countdown starts
    // afresh at 24 hours.
    platform::Prefs::Second().SetString("ExpiryForDailyQuestExpiry", "soon");
    auto event = TimedEvent::Create("DailyQuestExpiry", 24h);
    EXPECT_EQ(Stored(), "03/02/2026 12:00:00");
    EXPECT_FALSE(event->EventIsOver());
}

}  // namespace
}  // namespace Kestrune
