/*
 * Drives the event chain as a state machine backed by the second store. GetPrefs has to run first:
 * until then there is no current event and reported actions are ignored. A waiting event starts in
 * CheckForEventStart once the level is high enough; the Increment methods then feed AddTaskPoints
 * and UpdateEventProgress, which pays prizes and detects both the target and the passed end.
 * Completion and failure meet in MoveToNextEvent, which resets the shared progress, timer and
 * state for the next event or closes the chain.
 */
#include "progression/events/TimedEventModel.h"

#include <limits>
#include <string>

#include "abilities/AbilityCardBank.h"
#include "core/time/CountdownTimer.h"
#include "core/time/GemPayment.h"
#include "core/time/PreferencesUtility.h"
#include "core/time/TimeProvider.h"
#include "engine/Log.h"
#include "platform/DeviceClock.h"
#include "platform/PreferenceStores.h"
#include "progression/events/TimedEventContainer.h"
#include "progression/events/TimedEventScaling.h"
#include "wolves/currencies/IOversightHub.h"
#include "wolves/currencies/SupplyAssets.h"
#include "wolves/currencies/SupplyContainer.h"
#include "wolves/levels/PlayerXpBank.h"
#include "wolves/roster/CharacterData.h"
#include "wolves/roster/CharacterDataContainer.h"
#include "wolves/roster/DifficultyCurves.h"

namespace Kestrune {

namespace {

platform::SecondStore& Second() {
    return platform::Prefs::Second();
}

// Null without a hub, so each caller needs its own answer: SubscribeToEvents logs an error and
// PlayerLevel falls back to the last level it knew.
PlayerXpBank* LevelBank() {
    IOversightHub* hub = engine::Service<IOversightHub>::Find();
    return hub ? hub->GetPlayerXpBank() : nullptr;
}

// Orbs go to the container's own supply if one is set, otherwise to the asset's. Wolves and
// ability cards are no supplies and give null.
Supply* SupplyFor(TimedEventPrizeType type) {
    SupplyContainer* supplies = engine::Service<SupplyContainer>::Find();
    switch (type) {
        case TimedEventPrizeType::GOLD:
            return &SupplyContainer::GoldSupply();
        case TimedEventPrizeType::FOOD:
            return &SupplyContainer::MeatSupply();
        case TimedEventPrizeType::GEMS:
            return &SupplyContainer::GemSupply();
        case TimedEventPrizeType::BREEDING_ORBS:
            return supplies && supplies->BreedOrbs ? supplies->BreedOrbs : &SupplyAssets::BreedOrbs();
        case TimedEventPrizeType::EVOLVE_ORBS:
            return supplies && supplies->EvolveOrbs ? supplies->EvolveOrbs : &SupplyAssets::EvolveOrbs();
        default:
            return nullptr;
    }
}

// An enum variable can hold a number that belongs to no member, so the value is looked up in the
// name table instead of being taken on faith.
bool IsKnownPrizeType(TimedEventPrizeType type) {
    for (const auto& [member, name] : TIMED_EVENT_PRIZE_TYPE_NAMES)
        if (member == type) return true;
    return false;
}

}  // namespace

TimedEventModel::TimedEventModel() {
    engine::Service<TimedEventModel>::Register(this);
    engine::Service<ITimedEventHooks>::Register(this);
    // The copy is of pointers, so scaling and received marks land on the same event objects the
    // container holds. Without a container the chain stays empty, which GetPrefs reports.
    if (TimedEventContainer* container = engine::Service<TimedEventContainer>::Find())
        events_ = container->TimedEvents;
    if (PlayerXpBank* bank = LevelBank()) currentPlayerLevel = bank->PlayerLevel();
}

TimedEventModel::~TimedEventModel() {
    engine::Service<TimedEventModel>::Unregister(this);
    engine::Service<ITimedEventHooks>::Unregister(this);
}

void TimedEventModel::SubscribeToEvents() {
    PlayerXpBank* bank = LevelBank();
    if (!bank) {
        engine::Log::Error("TimedEventModel: no player level bank to follow");
        return;
    }
    // The handler captures this, so the subscription must not outlive the model; the connection is
    // therefore kept as a member.
    levelChanged_ = bank->PlayerLevelChanged.Subscribe(
        [this](PlayerXpBank& sender, const IntIdEventArgs& args) { UpdatePlayerLevel(sender, args); });
}

// ---- Loading ---------------------------------------------------------------------------------------

void TimedEventModel::GetPrefs() {
    // The code below indexes the chain, so it needs at least one event.
    if (events_.empty()) {
        engine::Log::Error("TimedEventModel: the chain holds no events; none runs");
        currentEvent = nullptr;
        return;
    }
    // On a first run nothing is saved and the default 0 picks the first event.
    const int savedIndex = Second().GetInt(CURRENT_EVENT_KEY, 0);
    const int savedState = Second().GetInt(CURRENT_EVENT_STATE_KEY, 0);
    const auto state = TimedEventStateFromInt(savedState);
    if (savedIndex < 0 || savedIndex >= static_cast<int>(events_.size())) {
        // A shorter chain than the one saved (or a damaged save): the chain starts over from its
        // first event, which waits for the saved level as a moved-on event would.
        engine::Log::Error("Saved " + std::string(CURRENT_EVENT_KEY) + " " + std::to_string(savedIndex) +
                           " is outside the chain of " + std::to_string(events_.size()) +
                           " events; the chain starts again from its first event");
        currentTimedEventID = 0;
        Second().SetInt(CURRENT_EVENT_KEY, 0);
        Second().SetInt(CURRENT_EVENT_PROGRESS_KEY, 0);
        Second().SetInt(CURRENT_EVENT_STATE_KEY, static_cast<int>(TimedEventState::INACTIVE));
        State = TimedEventState::INACTIVE;
        currentProgress = 0;
    } else {
        // Index and points must be set before the state, because RepairedState judges by both.
        currentTimedEventID = savedIndex;
        const int savedProgress = Second().GetInt(CURRENT_EVENT_PROGRESS_KEY, 0);
        currentProgress = savedProgress < 0 ? 0 : savedProgress;
        State = state ? *state : RepairedState(savedState);
    }
    currentEvent = events_[static_cast<std::size_t>(currentTimedEventID)];
    totalPointsRequired = currentEvent->PointsRequired;
    // With nothing saved this is 0, so the first event is due at any level.
    nextEventLevel = Second().GetInt(NEXT_EVENT_LEVEL, 0);

    // Prizes reached before a reload are so never granted twice.
    const float fraction = ProgressFraction();
    // The marks themselves are not saved but worked out from the points: 50 of 200 gives 0.25, so
    // a prize at 0.25 counts as received and one at 0.5 is still open.
    for (TimedEventPrize& prize : currentEvent->eventPrizes)
        prize.received = prize.percentRequired <= fraction;

    switch (State) {
        // A finished state is found here when the run stopped before the move, or when the last
        // event was done. If the chain has grown since, that event is no longer last and the chain
        // goes on. A last event is closed directly, without the alert MoveToNextEvent would raise.
        case TimedEventState::COMPLETED:
        case TimedEventState::FAILED:
            if (IsLastEvent())
                AllEventsCompleted();
            else
                MoveToNextEvent();
            break;
        case TimedEventState::INACTIVE:
            CheckForEventStart();
            break;
        case TimedEventState::ACTIVE: {
            // The level saved at the start is used, not the present one, so a reload after a
            // level-up leaves the event's tasks and prizes as they were.
            const int level = Second().GetInt(EVENT_LEVEL_KEY, currentPlayerLevel);
            ScaleEvent(level);
            // No readable end counts as ended now: the next check fails the event.
            eventTimer =
                CreateCountdownTimer(SavedEnd(true).value_or(platform::DeviceClock::Instance().Now()));
            break;
        }
    }
}

// GetPrefs asks with logging on, since a missing end there decides the running event.
// RepairedState merely looks for signs of a start and asks with it off.
std::optional<platform::DateTime> TimedEventModel::SavedEnd(bool logMistyped) {
    const std::string savedEnd = Second().GetString(CURRENT_EVENT_TIMER_KEY);
    if (!savedEnd.empty()) return PreferencesUtility::GetDateTime(CURRENT_EVENT_TIMER_KEY);
    // A key that gives no text under either default holds a number or a flag, not a date.
    if (logMistyped && Second().HasKey(CURRENT_EVENT_TIMER_KEY) &&
        Second().GetString(CURRENT_EVENT_TIMER_KEY, "?") == "?")
        engine::Log::Error("Saved " + std::string(CURRENT_EVENT_TIMER_KEY) +
                           " is not a date text; the running event counts as ended");
    return std::nullopt;
}

TimedEventState TimedEventModel::RepairedState(int savedState) const {
    // A started event holds at least its free points; one without free points shows its start by an
    // end still ahead. A started event runs on to its saved end, so its free points are never given
    // twice nor its time begun again; one that never started starts as a first start would.
    const LimitedTimeEvent& event = *events_[static_cast<std::size_t>(currentTimedEventID)];
    // With free points the end is not consulted, because the points settle it: 10 free points and
    // 10 saved means started, 0 saved means not. With no free points and 0 saved, an end one hour
    // ahead gives ACTIVE and a passed or absent one INACTIVE.
    const std::optional<platform::DateTime> end = event.FreePoints > 0 ? std::nullopt : SavedEnd(false);
    const bool started = currentProgress > 0 || (end && TimeProvider::TimeIsInFuture(*end));
    const TimedEventState repaired = started ? TimedEventState::ACTIVE : TimedEventState::INACTIVE;
    engine::Log::Error("Saved " + std::string(CURRENT_EVENT_STATE_KEY) + " " + std::to_string(savedState) +
                       " is no event state; loaded as " + std::string(TimedEventStateName(repaired)));
    return repaired;
}

// ---- Starting ---------------------------------------------------------------------------------------

void TimedEventModel::CheckForEventStart() {
    // Reaching the level is enough: with nextEventLevel 7 a player at 7 starts the event and one
    // at 6 waits. Later level changes bring control back here.
    if (!currentEvent || State != TimedEventState::INACTIVE || currentPlayerLevel < nextEventLevel) {
        eventTimer = nullptr;
        return;
    }
    // Must come before the free points are added, since those may reach a prize at once and prizes
    // are paid in scaled amounts.
    ScaleEvent(currentPlayerLevel);
    if (!eventTimer) StartEventTimer();
    // Free points take the same path as earned ones, so they can pay prizes or even complete the
    // event. Their saved value is also what RepairedState recognises a start by.
    UpdateEventProgress(currentEvent->FreePoints);
}

void TimedEventModel::StartEventTimer() {
    // Listeners of this alert still see the event as INACTIVE with no timer; those of
    // OnEventStateChanged below see it ACTIVE with its countdown.
    OnShowAlert.Raise(*this);
    SaveState(TimedEventState::ACTIVE);
    const platform::DateTime end = TimeProvider::Now().AddHours(currentEvent->TimeLimit);
    eventTimer = CreateCountdownTimer(end);
    // Rewritten at every start.
    Second().SetString(CURRENT_EVENT_TIMER_KEY, end.ToText());
    OnEventStateChanged.Raise(*this);
}

void TimedEventModel::ScaleEvent(int level) {
    // Saved so that GetPrefs can rebuild the same scaling after a restart.
    Second().SetInt(EVENT_LEVEL_KEY, level);
    TimedEventScaling::ScaleEventTasks(*currentEvent, level);
    TimedEventScaling::ScalePrizes(*currentEvent, level);
}

std::shared_ptr<CountdownTimer> TimedEventModel::CreateCountdownTimer(const platform::DateTime& end) {
    return std::make_shared<CountdownTimer>(end);
}

// ---- Progress -------------------------------------------------------------------------------------------

void TimedEventModel::IncrementBattlesWon(AnimalType battledAnimal) {
    // Animals and prey are passed as plain numbers, so that one matcher can serve all four kinds
    // of action.
    AddTaskPoints(TimedEventTaskType::BATTLE, static_cast<int>(battledAnimal));
}

void TimedEventModel::IncrementHuntsCompleted(PreyType huntedAnimal) {
    AddTaskPoints(TimedEventTaskType::HUNT, static_cast<int>(huntedAnimal));
}

void TimedEventModel::IncrementWolvesBred(int evolutionLevel) {
    AddTaskPoints(TimedEventTaskType::BREED, evolutionLevel);
}

void TimedEventModel::IncrementWolvesEvolved(int evolutionLevel) {
    AddTaskPoints(TimedEventTaskType::EVOLVE, evolutionLevel);
}

void TimedEventModel::AddTaskPoints(TimedEventTaskType type, int target) {
    if (State != TimedEventState::ACTIVE || !currentEvent) return;
    for (const TimedEventTask& task : currentEvent->eventTasks) {
        if (task.Type != type) continue;
        // Stays -1 for a kind that has no target, which matches no enum value or level counted
        // from 0.
        int taskTarget = -1;
        switch (type) {
            case TimedEventTaskType::BATTLE:
                taskTarget = static_cast<int>(task.animalToFight);
                break;
            case TimedEventTaskType::HUNT:
                taskTarget = static_cast<int>(task.preyToHunt);
                break;
            case TimedEventTaskType::BREED:
                taskTarget = task.levelOfWolfToBreed;
                break;
            case TimedEventTaskType::EVOLVE:
                taskTarget = task.levelToEvolveTo;
                break;
            case TimedEventTaskType::NULL_TASK:
                break;
        }
        if (taskTarget != target) continue;
        // Only the first matching task counts.
        UpdateEventProgress(task.scaledPointValue);
        // Leaving at once is also necessary: the update may have completed the event and replaced
        // currentEvent, so the walk over the old task list must not go on.
        return;
    }
}

void TimedEventModel::UpdateEventProgress(int progress) {
    // The end is checked before anything is added, so an action reported too late earns nothing
    // and instead fails the event. This is also where an end that passed while the game was closed
    // takes effect.
    if (eventTimer && TimeProvider::TimeHasPassed(eventTimer->EndTime)) {
        if (State == TimedEventState::ACTIVE) FailTimedEvent();
        return;
    }
    // Tested before adding, because signed overflow is undefined. At 2147483600 points, adding 100
    // would pass the limit, so the total stops at 2147483647. The subtraction itself is exact only
    // for positive progress, hence the first condition.
    if (progress > 0 && currentProgress > std::numeric_limits<int>::max() - progress)
        currentProgress = std::numeric_limits<int>::max();
    else
        currentProgress += progress;
    // May exceed 1: going from 90 to 105 of 100 points gives 1.05, so every prize still open is
    // due before the event completes.
    const float fraction = ProgressFraction();
    // Granting can move nothing on, so the event and its list stay the same through the walk.
    for (TimedEventPrize& prize : currentEvent->eventPrizes)
        if (!prize.received && prize.percentRequired <= fraction) GrantReward(prize);
    // Points are saved while they fall short of the target. On completion with another event to
    // follow, MoveToNextEvent writes 0 instead.
    if (currentProgress < totalPointsRequired) {
        Second().SetInt(CURRENT_EVENT_PROGRESS_KEY, currentProgress);
        OnEventProgressMade.Raise(*this);
    } else {
        CompleteTimedEvent();
    }
}

void TimedEventModel::GrantReward(TimedEventPrize& prize) {
    if (!IsKnownPrizeType(prize.type)) {
        // Nothing was given, so the prize is not marked as received either.
        engine::Log::Error("No logic for granting a reward of the type " +
                           TimedEventPrizeTypeName(prize.type));
        return;
    }
    // Marked before any listener runs, so one that reads the prize during the alert already finds
    // it received.
    prize.received = true;
    OnShowAlert.Raise(*this);
    switch (prize.type) {
        case TimedEventPrizeType::WOLF:
            // A wolf is unlocked rather than counted, so the quantity plays no part.
            CharacterDataContainer::GetCharacterData(prize.wolfID).SetUnlocked(true);
            OnWolfUnlocked.Raise(*this, IntIdEventArgs(prize.wolfID));
            break;
        case TimedEventPrizeType::ABILITY_CARDS: {
            IOversightHub* hub = engine::Service<IOversightHub>::Find();
            AbilityCardBank* bank = hub ? hub->GetAbilityCardBank() : nullptr;
            // Without a bank the cards are logged, not paid, and the mark set above remains.
            if (!bank) {
                engine::Log::Error("TimedEventModel: no ability card bank for the prize of " +
                                   std::to_string(prize.ScaledQuantity) + " " +
                                   std::string(AbilityName(prize.ability)) + " cards");
                break;
            }
            bank->AddCard(prize.ability, prize.ScaledQuantity);
            break;
        }
        default:
            if (Supply* supply = SupplyFor(prize.type)) supply->AddSupply(prize.ScaledQuantity, true);
            break;
    }
}

// ---- Ending -----------------------------------------------------------------------------------------------

void TimedEventModel::UseGems() {
    if (!eventTimer || State != TimedEventState::ACTIVE || !currentEvent) return;
    const int cost = currentEvent->gemCost;
    // An event without a gem price has no gem finish; it is never given away.
    if (cost <= 0) return;
    // Payment comes before any grant, so a refused payment leaves prizes, points and state
    // untouched.
    if (!GemPayment::UseGems(cost)) {
        GemPayment::ShowGemOffer(cost);
        return;
    }
    // The points reached do not matter here: buying pays whatever is still open, while prizes
    // already received are not paid again.
    for (TimedEventPrize& prize : currentEvent->eventPrizes)
        if (!prize.received) GrantReward(prize);
    // Raised before completion, which replaces currentEvent; afterwards the id would be the next
    // event's. The source text carries EventID, not the place in the chain: an event with EventID
    // 7 gives TimedEventBought:7.
    OnTimedEventBought.Raise(
        *this,
        GemSpendEventArgs(std::string(BOUGHT_SOURCE_PREFIX) + std::to_string(currentEvent->EventID), cost));
    CompleteTimedEvent();
}

void TimedEventModel::CompleteTimedEvent() {
    // A missing timer means no event is running, so there is nothing to complete.
    if (!eventTimer) return;
    // Saved before the move, so if the game stops in between, the next GetPrefs finds a finished
    // event and moves on.
    SaveState(TimedEventState::COMPLETED);
    MoveToNextEvent();
}

void TimedEventModel::FailTimedEvent() {
    if (State != TimedEventState::ACTIVE || !currentEvent) return;
    // Prizes already granted stay with the player; those still open are lost with the event.
    SaveState(TimedEventState::FAILED);
    MoveToNextEvent();
}

void TimedEventModel::MoveToNextEvent() {
    OnShowAlert.Raise(*this);
    // A failed last event ends up COMPLETED too, because AllEventsCompleted overwrites the saved
    // state.
    if (IsLastEvent()) {
        AllEventsCompleted();
        return;
    }
    ++currentTimedEventID;
    currentEvent = events_[static_cast<std::size_t>(currentTimedEventID)];
    // The event objects can outlive a model and still carry marks from an earlier pass.
    for (TimedEventPrize& prize : currentEvent->eventPrizes) prize.received = false;
    Second().SetInt(CURRENT_EVENT_KEY, currentTimedEventID);
    currentProgress = 0;
    totalPointsRequired = currentEvent->PointsRequired;
    Second().SetInt(CURRENT_EVENT_PROGRESS_KEY, 0);
    // Timer and state are both cleared before the possible start below: CheckForEventStart refuses
    // any state but INACTIVE and sets a new end only when there is no timer.
    eventTimer = nullptr;
    SaveState(TimedEventState::INACTIVE);
    // A player at level 9 gets the next event at 10. At the maximum level the sum would be out of
    // reach, so it is held to the maximum.
    nextEventLevel = PlayerLevel() + 1;
    const bool atTop = nextEventLevel > DifficultyCurves::MAX_PLAYER_LEVEL;
    if (atTop) nextEventLevel = DifficultyCurves::MAX_PLAYER_LEVEL;
    Second().SetInt(NEXT_EVENT_LEVEL, nextEventLevel);
    // At the top level no level-up will ever come, so the next event starts at once.
    if (atTop) CheckForEventStart();
    // Comes after the possible start, so listeners see its outcome. If the free points alone
    // complete that event, the chain moves again inside the call and the later move is announced
    // first.
    OnNextTimedEvent.Raise(*this);
}

void TimedEventModel::AllEventsCompleted() {
    // GetPrefs comes here on each load of a finished chain, so OnAllEventsFinished is raised again
    // every time. currentEvent keeps pointing at the last event.
    SaveState(TimedEventState::COMPLETED);
    // The chain is over: nothing runs down and nothing can be bought any more.
    eventTimer = nullptr;
    OnAllEventsFinished.Raise(*this);
}

void TimedEventModel::UpdatePlayerLevel(PlayerXpBank&, const IntIdEventArgs& args) {
    currentPlayerLevel = args.ID;
    // A running event is left alone: its scaling stays at the level it started with.
    if (State == TimedEventState::INACTIVE) CheckForEventStart();
}

// ---- Helpers
// ------------------------------------------------------------------------------------------------

float TimedEventModel::ProgressFraction() const {
    // The guard avoids a division by zero. The casts below are needed because whole-number
    // division would turn 50 / 200 into 0.
    if (!currentEvent || totalPointsRequired <= 0) return 0;
    return static_cast<float>(currentProgress) / static_cast<float>(totalPointsRequired);
}

bool TimedEventModel::IsLastEvent() const {
    // The size is made signed before 1 is taken off, so an empty chain gives -1 and counts as
    // being at its end instead of wrapping to a huge number.
    return currentTimedEventID >= static_cast<int>(events_.size()) - 1;
}

// Raises no event; StartEventTimer announces its change itself once the timer is in place.
void TimedEventModel::SaveState(TimedEventState state) {
    State = state;
    Second().SetInt(CURRENT_EVENT_STATE_KEY, static_cast<int>(state));
}

int TimedEventModel::PlayerLevel() const {
    // Asks the bank directly, because currentPlayerLevel changes only when the level handler runs.
    PlayerXpBank* bank = LevelBank();
    return bank ? bank->PlayerLevel() : currentPlayerLevel;
}

}  // namespace Kestrune
