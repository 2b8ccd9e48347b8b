/*
 * Follows the event model through its whole life: starting, counting task reports, granting
 * prizes, failing, finishing by gems, moving along the chain and loading again from saved
 * preferences. Tests seed the chain, the level and sometimes the saved keys, call Load(), drive
 * the model through its hooks and compare its fields with the balances and the second preference
 * store. An index names the current event, while the state tells whether it waits for a level (0),
 * runs (1) or has ended the chain (2). Clocks move only when a test moves them, so end times can
 * be compared exactly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/time/CountdownTimer.h"
#include "core/time/TimeProvider.h"
#include "progression/events/TimedEventFixture.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/roster/CharacterDataContainer.h"

namespace Kestrune {
namespace {

using Model = TimedEventModel;
using Type = TimedEventTaskType;
using PrizeType = TimedEventPrizeType;
using test::Event;
using test::Prize;
using test::Task;

class TimedEventModelTest : public test::TimedEventFixture {
protected:
    static int Gold() { return SupplyContainer::GoldSupply().Amount(); }
    static int Gems() { return SupplyContainer::GemSupply().Amount(); }
    // The default of -1 keeps "nothing saved" apart from INACTIVE, which is saved as 0.
    int SavedState() const { return Second().GetInt(Model::CURRENT_EVENT_STATE_KEY, -1); }
};

TEST_F(TimedEventModelTest, TaskPointsAndPrizeAmountsScaleToTheLevelAtTheStart) {
    // At level 8 the breed cost is 13, so the default 30 points become 30 × 13 / 10 = 39, and a
    // chest factor of 1.5 turns 100 gold into 150.
    struct Case {
        int level;
        int hunt;   // 4 × the prey's energy / the rabbit's 20
        int breed;  // 30 × breed cost / 10
        int gold;   // 100 × the battle chests' resource factor
    };
    for (const Case c : {Case{1, 4, 30, 100}, Case{8, 5, 39, 150}, Case{28, 8, 84, 250}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // Without this the second pass would find the first pass's running event saved, and would
        // resume it at its old scale in place of starting anew.
        platform::Prefs::ResetInMemory();
        hub.levels.SetPlayerLevel(c.level);
        SetChain({Event(1, 1000, 0,
                        {Task(Type::HUNT), Task(Type::BREED), Task(Type::BATTLE, 7), Task(Type::NULL_TASK)},
                        {Prize(PrizeType::GOLD, 0.5f, 100), Prize(PrizeType::GEMS, 0.6f, 100)})});
        Model& events = Load();
        ASSERT_EQ(events.State, TimedEventState::ACTIVE);
        const auto& tasks = events.currentEvent->eventTasks;
        EXPECT_EQ(tasks[0].scaledPointValue, c.hunt);
        EXPECT_EQ(tasks[1].scaledPointValue, c.breed);
        // A battle task with its own value keeps it at these levels, and the empty task is worth
        // nothing.
        EXPECT_EQ(tasks[2].scaledPointValue, 7);
        EXPECT_EQ(tasks[3].scaledPointValue, 0);
        EXPECT_EQ(events.currentEvent->eventPrizes[0].ScaledQuantity, c.gold);
        EXPECT_EQ(events.currentEvent->eventPrizes[1].ScaledQuantity, 100);  // gems never scale
        EXPECT_EQ(Second().GetInt(Model::EVENT_LEVEL_KEY), c.level);
    }
}

TEST_F(TimedEventModelTest, TheFirstRunStartsAtLoadAndSavesItsEnd) {
    SetChain({Event(7, 100, 10, {Task(Type::HUNT)}, {Prize(PrizeType::GOLD, 0.5f, 40)}, 0, 12),
              Event(8, 100, 0, {}, {})});
    // Taken before the load. The hand-wound clock stands still in between, so the end must be
    // exactly twelve hours after this moment.
    const platform::DateTime now = TimeProvider::Now();
    Model& events = Load();
    EXPECT_EQ(events.State, TimedEventState::ACTIVE);
    EXPECT_EQ(events.currentProgress, 10);
    ASSERT_TRUE(events.eventTimer);
    EXPECT_EQ(events.eventTimer->EndTime, now.AddHours(12));
    EXPECT_EQ(SavedState(), 1);
    EXPECT_EQ(Second().GetInt(Model::CURRENT_EVENT_PROGRESS_KEY), 10);
    EXPECT_EQ(Second().GetString(Model::CURRENT_EVENT_TIMER_KEY), now.AddHours(12).ToText());
    // The default of -1 shows that the key is absent, which an ordinary read of 0 for the first
    // event would hide.
    EXPECT_EQ(Second().GetInt(Model::CURRENT_EVENT_KEY, -1), -1);  // written only on moving on
}

// With 60 free points against 50 required, the event is complete before any task is reported, and
// the fraction 1.2 covers both prizes, at 0.2 and at 1.0.
TEST_F(TimedEventModelTest, FreePointsThatReachTheRequirementCompleteAtOnceWithThePrizesFirst) {
    SetChain({Event(1, 50, 60, {}, {Prize(PrizeType::GOLD, 0.2f, 30), Prize(PrizeType::GEMS, 1.0f, 3)}),
              Event(2, 100, 0, {Task(Type::HUNT)}, {})});
    hub.levels.SetPlayerLevel(3);
    const int gold = Gold();
    const int gems = Gems();
    std::vector<std::string> seen;
    // Load() would be too late for a subscriber, as the event completes inside GetPrefs. The model
    // is therefore built by hand, with the listener connected in between.
    model = std::make_unique<Model>();
    auto next = model->OnNextTimedEvent.Subscribe([&](Model& m) {
        seen.push_back("next, gold +" + std::to_string(Gold() - gold) + ", state " +
                       std::to_string(static_cast<int>(m.State)));
    });
    model->SubscribeToEvents();
    model->GetPrefs();
    EXPECT_EQ(seen, std::vector<std::string>{"next, gold +30, state 0"});
    EXPECT_EQ(Gems() - gems, 3);
    EXPECT_EQ(model->currentTimedEventID, 1);
    EXPECT_EQ(model->State, TimedEventState::INACTIVE);
    // The event was completed at level 3, so the next one waits for level 3 + 1 = 4.
    EXPECT_EQ(model->nextEventLevel, 4);
    EXPECT_FALSE(model->eventTimer);
    EXPECT_EQ(Second().GetInt(Model::NEXT_EVENT_LEVEL), 4);
    EXPECT_EQ(Second().GetInt(Model::CURRENT_EVENT_KEY), 1);
    // The next level starts the second event.
    SetLevel(4);
    EXPECT_EQ(model->State, TimedEventState::ACTIVE);
}

// The rabbit adds 3, not 3 + 5 = 8, because counting stops at the first matching task. Bull, breed
// and evolve then add 1 each, giving 6, and 6 / 10 stays below the second prize's 0.7.
TEST_F(TimedEventModelTest, HooksCountTheFirstMatchingTaskOnlyAndGrantAPrizeAtAnExactlyEqualFraction) {
    SetChain({Event(1, 10, 0,
                    {Task(Type::HUNT, 3), Task(Type::HUNT, 5), Task(Type::BATTLE, 1), Task(Type::BREED, 1),
                     Task(Type::EVOLVE, 1)},
                    {Prize(PrizeType::GOLD, 0.3f, 25), Prize(PrizeType::GOLD, 0.7f, 25)})});
    Load();
    const int gold = Gold();
    ITimedEventHooks* hooks = engine::Service<ITimedEventHooks>::Find();
    // The loaded model is itself the registered hook service, so reports made through the
    // interface reach it.
    ASSERT_EQ(hooks, model.get());
    hooks->IncrementHuntsCompleted(PreyType::Sheep);  // no task of that prey
    // These targets differ from the ones the tasks were scaled to, so the reports are worth
    // nothing.
    hooks->IncrementBattlesWon(AnimalType::Tiger);
    hooks->IncrementWolvesBred(2);
    hooks->IncrementWolvesEvolved(3);
    EXPECT_EQ(model->currentProgress, 0);
    hooks->IncrementHuntsCompleted(PreyType::Rabbit);
    EXPECT_EQ(model->currentProgress, 3);
    // This holds only if the fraction is compared as a float. In double, 0.3 is slightly less than
    // 0.3f widened, and the prize would be withheld.
    EXPECT_EQ(Gold() - gold, 25);  // 3 / 10 is exactly 0.3
    EXPECT_TRUE(model->currentEvent->eventPrizes[0].received);
    EXPECT_FALSE(model->currentEvent->eventPrizes[1].received);
    hooks->IncrementBattlesWon(AnimalType::Bull);
    // A bred wolf of level 0 is a real target at low player levels, so zero must not be treated as
    // "no level".
    hooks->IncrementWolvesBred(0);
    hooks->IncrementWolvesEvolved(1);
    EXPECT_EQ(model->currentProgress, 6);
    EXPECT_EQ(Second().GetInt(Model::CURRENT_EVENT_PROGRESS_KEY), 6);
}

// The report would be worth 9 of 10 points, enough for the prize at 0.5, so unchanged gold shows
// that the end is checked before points are added.
TEST_F(TimedEventModelTest, AReportAfterTheEndFailsTheEventAndGrantsNothing) {
    SetChain({Event(1, 10, 0, {Task(Type::HUNT, 9)}, {Prize(PrizeType::GOLD, 0.5f, 25)}, 0, 2),
              Event(2, 10, 0, {}, {})});
    Load();
    const int gold = Gold();
    world.clock->AddHours(2);
    // One second past the two-hour limit, so the result does not depend on how the exact end is
    // treated.
    world.clock->AddSeconds(1);
    model->IncrementHuntsCompleted(PreyType::Rabbit);
    EXPECT_EQ(Gold(), gold);
    // Failing moves the chain on just as completing does: the index goes from 0 to 1, the progress
    // is cleared and the next event waits for its level.
    EXPECT_EQ(model->currentTimedEventID, 1);
    EXPECT_EQ(model->currentProgress, 0);
    EXPECT_EQ(model->State, TimedEventState::INACTIVE);
    EXPECT_EQ(Second().GetInt(Model::CURRENT_EVENT_PROGRESS_KEY), 0);
}

TEST_F(TimedEventModelTest, TheLastEventStaysCompletedAndHooksThenDoNothing) {
    SetChain({Event(1, 10, 0, {Task(Type::HUNT, 10)}, {Prize(PrizeType::GOLD, 1.0f, 5)})});
    Load();
    // Counts calls, so a second notice for the same ending would show up as 2.
    int finished = 0;
    auto connection = model->OnAllEventsFinished.Subscribe([&](Model&) { ++finished; });
    model->IncrementHuntsCompleted(PreyType::Rabbit);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(model->State, TimedEventState::COMPLETED);
    EXPECT_FALSE(model->eventTimer);
    const int gold = Gold();
    const int progress = model->currentProgress;
    // Once the chain is finished, neither a matching report nor a gem finish may change points or
    // balances.
    model->IncrementHuntsCompleted(PreyType::Rabbit);
    model->UseGems();
    EXPECT_EQ(model->currentProgress, progress);
    EXPECT_EQ(Gold(), gold);
    // A reload finds the chain's end again.
    Load();
    EXPECT_EQ(model->State, TimedEventState::COMPLETED);
    EXPECT_EQ(SavedState(), 2);
    // The index stays on the last event and does not step past the end. The state alone marks the
    // chain as finished.
    EXPECT_EQ(model->currentTimedEventID, 0);
}

TEST_F(TimedEventModelTest, FailingTheLastEventAlsoEndsTheChainCompleted) {
    SetChain({Event(1, 10, 0, {}, {})});
    Load();
    model->FailTimedEvent();
    // With no event to move to, a failure ends in the same state, saved as 2, as a completion. The
    // state therefore does not tell how the last event went.
    EXPECT_EQ(model->State, TimedEventState::COMPLETED);
    EXPECT_EQ(SavedState(), 2);
}

TEST_F(TimedEventModelTest, AtTheTopLevelCompletingStartsTheNextEventAtOnceWithItsFreePoints) {
    // At this level there is no higher one to wait for, so waiting for the next level-up would
    // leave the second event stuck.
    hub.levels.SetPlayerLevel(33);
    SetChain({Event(1, 10, 0, {Task(Type::HUNT, 10)}, {}), Event(2, 10, 4, {}, {})});
    Load();
    // The hunt target at level 33 is the giraffe; a rabbit would not match the task.
    model->IncrementHuntsCompleted(PreyType::Giraffe);
    EXPECT_EQ(model->currentTimedEventID, 1);
    EXPECT_EQ(model->State, TimedEventState::ACTIVE);
    // The second event begins with its own 4 free points, and the 10 from the first are not
    // carried over.
    EXPECT_EQ(model->currentProgress, 4);
    // Stays at 33 and does not become 34, a level the player could not reach.
    EXPECT_EQ(model->nextEventLevel, 33);
}

// A rabbit is worth 4 of 100 points, so the prizes at 0.04 and 0.08 fall due on the first and
// second hunt, one on each side of the reload.
TEST_F(TimedEventModelTest, AReloadKeepsThePointsTheReceivedPrizesAndTheLevelItWasScaledFor) {
    SetChain({Event(1, 100, 0, {Task(Type::HUNT)},
                    {Prize(PrizeType::GOLD, 0.04f, 100), Prize(PrizeType::GOLD, 0.08f, 100),
                     Prize(PrizeType::GOLD, 0.5f, 100)})});
    Load();
    model->IncrementHuntsCompleted(PreyType::Rabbit);  // 4 points: the first prize
    const std::string end = Second().GetString(Model::CURRENT_EVENT_TIMER_KEY);
    hub.levels.SetPlayerLevel(28);  // the level-up is not seen by a running event
    // Taken after the first prize was paid, so granting that prize again would make the later
    // difference 200.
    const int gold = Gold();
    Load();
    EXPECT_EQ(model->State, TimedEventState::ACTIVE);
    EXPECT_EQ(model->currentProgress, 4);
    const auto& prizes = model->currentEvent->eventPrizes;
    EXPECT_TRUE(prizes[0].received);
    EXPECT_FALSE(prizes[1].received);
    // Scaling for level 28 would give 250 gold here and the giraffe as prey. The values of the
    // starting level must survive the reload, or a running event would change under the player.
    EXPECT_EQ(prizes[1].ScaledQuantity, 100);
    EXPECT_EQ(model->currentEvent->eventTasks[0].preyToHunt, PreyType::Rabbit);
    ASSERT_TRUE(model->eventTimer);
    // Compared as text, the form in which the end is saved.
    EXPECT_EQ(model->eventTimer->EndTime.ToText(), end);
    model->IncrementHuntsCompleted(PreyType::Rabbit);
    EXPECT_EQ(Gold() - gold, 100);  // only the second
    EXPECT_EQ(model->currentProgress, 8);
}

// An unreadable end does not fail the event during the load. It still loads as ACTIVE, and the
// next report finds it over and moves the chain on.
TEST_F(TimedEventModelTest, ARunningEventWithoutAReadableEndFailsAtTheNextReport) {
    SetChain({Event(1, 100, 0, {Task(Type::HUNT)}, {}), Event(2, 100, 0, {}, {})});
    Load();
    for (const char* saved : {"", "not a date"}) {
        SCOPED_TRACE(saved);
        // The previous pass moved the index to 1 and left the second event waiting, so the index
        // and the state are put back before each load.
        Second().SetInt(Model::CURRENT_EVENT_KEY, 0);
        Second().SetInt(Model::CURRENT_EVENT_STATE_KEY, 1);
        Second().SetString(Model::CURRENT_EVENT_TIMER_KEY, saved);
        Load();
        ASSERT_EQ(model->State, TimedEventState::ACTIVE);
        // Both clocks move on, so time has passed since the load by either of them.
        world.deviceClock.Advance(1000000);
        world.clock->AddSeconds(1);
        model->IncrementHuntsCompleted(PreyType::Rabbit);
        EXPECT_EQ(model->currentTimedEventID, 1);
        EXPECT_EQ(model->currentProgress, 0);
    }
}

// A saved state outside the four: what the event left saved tells whether it had started (a started
// event holds its free points, or without any shows an end ahead). A started event keeps its points and
// its end; only one that never started starts, with its free points once.
TEST_F(TimedEventModelTest, ASavedStateThatIsNoStateNeverGivesTheFreePointsTwiceNorRestartsTheTime) {
    const platform::DateTime now = TimeProvider::Now();
    const std::string ahead = now.AddHours(3).ToText();
    const std::string over = now.AddHours(-1).ToText();
    // Matches the 24 hours that the Event builder uses when no time limit is given.
    const std::string fresh = now.AddHours(24).ToText();
    struct Case {
        int state;
        int freePoints;
        int progress;
        std::string end;  // "" for none saved
        int progressAfter;
        std::string endAfter;
        const char* logged;
    };
    // With free points, the saved points decide: 10 or 14 held against 10 free means started,
    // while 0 means not started, even with an end ahead. Without free points, only the end can
    // tell: ahead means started, over means not. The second row keeps an end already past, since
    // renewing it would give the player more time.
    const Case cases[] = {
        {7, 10, 10, ahead, 10, ahead, "Saved CurrentEventState 7 is no event state; loaded as ACTIVE"},
        {9, 10, 14, over, 14, over, "loaded as ACTIVE"},
        {6, 0, 0, ahead, 0, ahead, "loaded as ACTIVE"},
        {-2, 10, 0, ahead, 10, fresh, "loaded as INACTIVE"},
        {4, 10, 0, "", 10, fresh, "loaded as INACTIVE"},
        {5, 0, 0, over, 0, fresh, "loaded as INACTIVE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("state " + std::to_string(c.state) + ", " + std::to_string(c.freePoints) + " free, " +
                     std::to_string(c.progress) + " points, end '" + c.end + "'");
        platform::Prefs::ResetInMemory();
        // Several rows expect the same words, so an earlier row's message must not count for a
        // later one.
        log.Clear();
        SetChain({Event(1, 100, c.freePoints, {Task(Type::HUNT)}, {}), Event(2, 100, 0, {}, {})});
        Second().SetInt(Model::CURRENT_EVENT_STATE_KEY, c.state);
        Second().SetInt(Model::CURRENT_EVENT_PROGRESS_KEY, c.progress);
        // A row with no end leaves the key out altogether.
        if (!c.end.empty()) Second().SetString(Model::CURRENT_EVENT_TIMER_KEY, c.end);
        Load();
        // Rows logged as INACTIVE end up here as well, because the first event then starts within
        // the same load.
        EXPECT_EQ(model->State, TimedEventState::ACTIVE);
        EXPECT_EQ(model->currentTimedEventID, 0);
        EXPECT_EQ(model->currentProgress, c.progressAfter);
        ASSERT_TRUE(model->eventTimer);
        EXPECT_EQ(model->eventTimer->EndTime.ToText(), c.endAfter);
        EXPECT_EQ(Second().GetString(Model::CURRENT_EVENT_TIMER_KEY), c.endAfter);
        EXPECT_TRUE(log.HasSubstring(c.logged));
    }
}

TEST_F(TimedEventModelTest, ARunningEventsEndSavedAsANumberIsLoggedAndCountsAsEnded) {
    SetChain({Event(1, 100, 0, {Task(Type::HUNT)}, {}), Event(2, 100, 0, {}, {})});
    Second().SetInt(Model::CURRENT_EVENT_STATE_KEY, 1);
    // Stores a number under a key that is otherwise read as text, so the kind of the saved value
    // is wrong and not just its contents.
    Second().SetInt(Model::CURRENT_EVENT_TIMER_KEY, 20300102);
    Load();
    EXPECT_EQ(model->State, TimedEventState::ACTIVE);
    EXPECT_TRUE(
        log.HasSubstring("Saved CurrentEventTimer is not a date text; the running event counts as ended"));
    world.deviceClock.Advance(1000000);
    world.clock->AddSeconds(1);
    // As with an unreadable text, the load keeps the event ACTIVE and this report ends it.
    model->IncrementHuntsCompleted(PreyType::Rabbit);
    EXPECT_EQ(model->currentTimedEventID, 1);
}

// One hunt gives 50 of 100 points and pays the first 10 gold. The gem finish then owes only the
// other 20 gold and the cards.
TEST_F(TimedEventModelTest, TheGemFinishGrantsWhatWasNotReceivedThenReportsThePurchaseThenCompletes) {
    SetChain({Event(42, 100, 0, {Task(Type::HUNT, 50)},
                    {Prize(PrizeType::GOLD, 0.5f, 10), Prize(PrizeType::GOLD, 0.9f, 20),
                     Prize(PrizeType::ABILITY_CARDS, 1.0f, 3)},
                    15),
              Event(43, 100, 0, {}, {})});
    Load();
    // The Prize builder takes no ability, so it is set on the loaded event before that prize falls
    // due.
    model->currentEvent->eventPrizes[2].ability = Abilities::FireRay;
    model->IncrementHuntsCompleted(PreyType::Rabbit);
    const int gold = Gold();
    std::vector<std::string> seen;
    auto bought = model->OnTimedEventBought.Subscribe([&](Model& m, const GemSpendEventArgs& args) {
        // The source text carries the event's own ID, 42, and not its index 0. State 1 shows that
        // listeners are told while the bought event is still the current one.
        seen.push_back(args.Source + " " + std::to_string(args.Amount) + " gold +" +
                       std::to_string(Gold() - gold) + " state " + std::to_string(static_cast<int>(m.State)));
    });
    model->UseGems();
    EXPECT_EQ(gemsAsked, std::vector<int>{15});
    EXPECT_EQ(seen, std::vector<std::string>{"TimedEventBought:42 15 gold +20 state 1"});
    EXPECT_EQ(hub.cards.GetNumberOfAbilityCards(Abilities::FireRay), 3);
    EXPECT_EQ(model->currentTimedEventID, 1);
    EXPECT_EQ(model->State, TimedEventState::INACTIVE);
}

TEST_F(TimedEventModelTest, AGemFinishThatCannotBePaidOpensTheOfferAndChangesNothing) {
    SetChain({Event(1, 100, 0, {}, {Prize(PrizeType::GOLD, 0.5f, 10)}, 15), Event(2, 100, 0, {}, {})});
    Load();
    // The payment callback reads this flag at the time of the call, so setting it after the load
    // is enough.
    gemsPaid = false;
    const int gold = Gold();
    model->UseGems();
    // The offer is opened for the full price of 15, and the event goes on running with its prizes
    // unpaid.
    EXPECT_EQ(gemOffers, std::vector<int>{15});
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(model->State, TimedEventState::ACTIVE);
    EXPECT_EQ(model->currentTimedEventID, 0);
}

// The fixture's payment would answer yes even to 0 gems, so the model has to stop before asking.
// The empty list of requests shows that it does.
TEST_F(TimedEventModelTest, AnEventWithoutAGemPriceIsNeverFinishedForFree) {
    SetChain({Event(1, 100, 0, {}, {Prize(PrizeType::GOLD, 0.5f, 10)}, 0)});
    Load();
    model->UseGems();
    EXPECT_TRUE(gemsAsked.empty());
    EXPECT_EQ(model->State, TimedEventState::ACTIVE);
}

TEST_F(TimedEventModelTest, AWolfPrizeUnlocksItsKindAndAnUnknownPrizeIsNeitherGrantedNorMarked) {
    const int wolf = CharacterDataContainer::GARMR_ID;
    TimedEventPrize unknown = Prize(PrizeType::GOLD, 0.1f, 10);
    // Reaches the branch for a type without granting logic. It is placed before the wolf prize to
    // show that it does not keep later prizes from being granted.
    unknown.type = static_cast<PrizeType>(0);  // only code can make one; the asset loader refuses it
    TimedEventPrize wolfPrize = Prize(PrizeType::WOLF, 0.1f, 1);
    wolfPrize.wolfID = wolf;
    SetChain({Event(1, 100, 0, {Task(Type::HUNT, 10)}, {unknown, wolfPrize})});
    Load();
    std::vector<int> unlocked;
    auto connection = model->OnWolfUnlocked.Subscribe(
        [&](Model&, const IntIdEventArgs& args) { unlocked.push_back(args.ID); });
    // 10 of 100 points reach the fraction 0.1 that both prizes share.
    model->IncrementHuntsCompleted(PreyType::Rabbit);
    EXPECT_EQ(unlocked, std::vector<int>{wolf});
    EXPECT_TRUE(Second().GetBool("Unlocked_" + std::to_string(wolf)));
    // Staying unmarked keeps the record honest: a prize that was not paid is not shown as
    // received.
    EXPECT_FALSE(model->currentEvent->eventPrizes[0].received);
    EXPECT_TRUE(log.HasSubstring("No logic for granting a reward of the type 0"));
}

TEST_F(TimedEventModelTest, ASavedIndexOutsideTheChainStartsTheChainAgainFromItsFirstEvent) {
    SetChain({Event(1, 100, 0, {}, {}), Event(2, 100, 0, {}, {})});
    // The chain has the indexes 0 and 1, so 2 is the first value past its end, and -1 lies before
    // its start.
    for (int saved : {2, 9, -1}) {
        SCOPED_TRACE(saved);
        Second().SetInt(Model::CURRENT_EVENT_KEY, saved);
        Second().SetInt(Model::CURRENT_EVENT_STATE_KEY, 1);
        Second().SetInt(Model::CURRENT_EVENT_PROGRESS_KEY, 70);
        Second().SetInt(Model::NEXT_EVENT_LEVEL, 1);
        Load();
        EXPECT_EQ(model->currentTimedEventID, 0);
        EXPECT_EQ(model->State, TimedEventState::ACTIVE);
        // The 70 saved points belong to no event of this chain. Keeping them would give the first
        // event progress the player did not earn there.
        EXPECT_EQ(model->currentProgress, 0);
        EXPECT_EQ(Second().GetInt(Model::CURRENT_EVENT_KEY), 0);
        EXPECT_TRUE(log.HasSubstring("is outside the chain of 2 events"));
    }
}

// Neither points nor an end are saved, so state 7 is read as not started. At level 4 the event
// must then wait for level 5.
TEST_F(TimedEventModelTest, AnEventWaitsForItsLevelAndAnUnknownSavedStateLoadsAsWaiting) {
    SetChain({Event(1, 100, 0, {}, {}), Event(2, 100, 0, {}, {})});
    Second().SetInt(Model::CURRENT_EVENT_KEY, 1);
    Second().SetInt(Model::NEXT_EVENT_LEVEL, 5);
    Second().SetInt(Model::CURRENT_EVENT_STATE_KEY, 7);
    hub.levels.SetPlayerLevel(4);
    Load();
    EXPECT_EQ(model->State, TimedEventState::INACTIVE);
    EXPECT_FALSE(model->eventTimer);
    EXPECT_TRUE(log.HasSubstring("is no event state"));
    // The model reacts to the announcement, not to a poll, so the level has to be announced as
    // well as set.
    SetLevel(5);
    EXPECT_EQ(model->State, TimedEventState::ACTIVE);
    EXPECT_EQ(model->currentPlayerLevel, 5);
}

}  // namespace
}  // namespace Kestrune
