#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "abilities/AnimalType.h"
#include "abilities/PreyType.h"
#include "core/time/GemSpendEventArgs.h"
#include "core/util/IntIdEventArgs.h"
#include "engine/Event.h"
#include "engine/Service.h"
#include "platform/DateTime.h"
#include "progression/events/LimitedTimeEvent.h"
#include "progression/events/TimedEventState.h"
#include "wolves/roster/ITimedEventHooks.h"

namespace Kestrune {

class CountdownTimer;
class PlayerXpBank;

// The chain of limited-time events: one event at a time, in the container's order. An event unlocks
// at a player level, runs for its hours on the game clock, earns points from the actions its tasks
// name, pays its prizes at fractions of the required points and ends completed (points or gems) or
// failed (time); the chain then moves on to the next event, which unlocks at the next player level.
// The last event stays completed. Everything is kept in the second store. The event screen creates
// the model before the main scene's first frame; the model created last is engine::Service<TimedEventModel>.
class TimedEventModel final : public ITimedEventHooks {
public:
    static constexpr std::string_view CURRENT_EVENT_KEY = "CurrentEvent";
    static constexpr std::string_view CURRENT_EVENT_STATE_KEY = "CurrentEventState";
    static constexpr std::string_view CURRENT_EVENT_PROGRESS_KEY = "CurrentEventProgress";
    static constexpr std::string_view CURRENT_EVENT_TIMER_KEY = "CurrentEventTimer";
    static constexpr std::string_view NEXT_EVENT_LEVEL = "NextEventLevel";
    static constexpr std::string_view EVENT_LEVEL_KEY = "EventLevel";
    static constexpr std::string_view BOUGHT_SOURCE_PREFIX = "TimedEventBought:";

    // Takes the chain from engine::Service<TimedEventContainer>::Find() and the player's level from the hub's
    // level bank; becomes engine::Service<TimedEventModel>.
    TimedEventModel();
    ~TimedEventModel() override;
    TimedEventModel(const TimedEventModel&) = delete;
    TimedEventModel& operator=(const TimedEventModel&) = delete;

    // None outside the main scene.

    // Follows the player's level from here on.
    void SubscribeToEvents();
    // Loads the saved chain and resumes it: a finished event moves on, a due event starts.
    void GetPrefs();

    void IncrementBattlesWon(AnimalType battledAnimal) override;
    void IncrementHuntsCompleted(PreyType huntedAnimal) override;
    void IncrementWolvesBred(int evolutionLevel) override;
    void IncrementWolvesEvolved(int evolutionLevel) override;

    // The gem finish of the running event: pays its gem price, grants what was not received yet and
    // completes it. Unpaid, it opens the gem offer and changes nothing.
    void UseGems();
    // Fails the running event and moves the chain on.
    void FailTimedEvent();
    // The handler of PlayerLevelChanged: the id is the new level.
    void UpdatePlayerLevel(PlayerXpBank& sender, const IntIdEventArgs& args);

    // The points as a share of the required points (0 with no event).
    float ProgressFraction() const;
    bool IsLastEvent() const;

    int currentPlayerLevel = 1;
    std::shared_ptr<LimitedTimeEvent> currentEvent;
    int currentTimedEventID = 0;
    int currentProgress = 0;
    int totalPointsRequired = 1;
    int nextEventLevel = 0;
    TimedEventState State = TimedEventState::INACTIVE;
    // The countdown to the end of the running event; none while none runs.
    std::shared_ptr<CountdownTimer> eventTimer;

    engine::Event<TimedEventModel, TimedEventModel&> OnEventProgressMade;
    engine::Event<TimedEventModel, TimedEventModel&> OnNextTimedEvent;
    engine::Event<TimedEventModel, TimedEventModel&> OnEventStateChanged;
    engine::Event<TimedEventModel, TimedEventModel&> OnAllEventsFinished;
    engine::Event<TimedEventModel, TimedEventModel&> OnShowAlert;
    engine::Event<TimedEventModel, TimedEventModel&, const IntIdEventArgs&> OnWolfUnlocked;
    engine::Event<TimedEventModel, TimedEventModel&, const GemSpendEventArgs&> OnTimedEventBought;

private:
    void CheckForEventStart();
    void StartEventTimer();
    // Saves the level and scales the running event's tasks and prizes to it.
    void ScaleEvent(int level);
    void UpdateEventProgress(int progress);
    void GrantReward(TimedEventPrize& prize);
    void CompleteTimedEvent();
    void MoveToNextEvent();
    void AllEventsCompleted();
    void AddTaskPoints(TimedEventTaskType type, int target);
    void SaveState(TimedEventState state);
    int PlayerLevel() const;
    static std::shared_ptr<CountdownTimer> CreateCountdownTimer(const platform::DateTime& end);
    // The saved end of the running event; none when absent or unreadable.
    static std::optional<platform::DateTime> SavedEnd(bool logMistyped);
    // The state a saved number outside the states stands for, judged by what the event left saved.
    TimedEventState RepairedState(int savedState) const;

    std::vector<std::shared_ptr<LimitedTimeEvent>> events_;
    engine::Connection levelChanged_;
};

}  // namespace Kestrune
