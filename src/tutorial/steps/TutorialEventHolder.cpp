/*
 * Collects the tutorial events below its object into a list of name and reference, then starts
 * events and answers questions about them by name. StartEvent also subscribes to the event's
 * completion, and SaveEventData uses that to write a flag of the holder's own and drop the
 * subscription. The references may stop resolving, so the queries test each one before use.
 */
#include "tutorial/steps/TutorialEventHolder.h"

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "platform/PreferenceStores.h"
#include "tutorial/steps/TutorialEvent.h"

namespace Kestrune {

void TutorialEventHolder::OnCreate() {
    InitializeTutorialEvents();
}

void TutorialEventHolder::InitializeTutorialEvents() {
    // Starting from an empty list lets this be called again without finding its own earlier
    // entries as duplicates.
    tutorialEvents.clear();
    for (TutorialEvent* event : Owner().GetComponentsInChildren<TutorialEvent>()) {
        for (const auto& [name, registered] : tutorialEvents) {
            if (name != event->uniqueEventName) continue;
            // The later events stay unregistered.
            engine::Log::Error("Tutorial event name \"" + name + "\" is used twice under " + Owner().Name());
            // Events found before the clash stay registered: with names A, B, A, C the list ends
            // up as A, B.
            return;
        }
        tutorialEvents.emplace_back(event->uniqueEventName, event);
    }
}

// Returns the started event, or null if no live registered event has the name.
TutorialEvent* TutorialEventHolder::StartEvent(std::string_view eventName) {
    for (auto& [name, ref] : tutorialEvents) {
        TutorialEvent* event = ref.Get();
        if (!event || event->uniqueEventName != eventName) continue;
        engine::Connection connection =
            event->EventCompleted.Subscribe([this](TutorialEvent& sender) { SaveEventData(sender); });
        // Subscribed and stored before the start, because an event with an empty frame list
        // completes inside StartEvent and SaveEventData must then find the connection.
        saveConnections_.emplace_back(event, std::move(connection));
        event->StartEvent();
        return event;
    }
    return nullptr;
}

void TutorialEventHolder::SaveEventData(TutorialEvent& sender) {
    // This key uses the holder's own prefix and is separate from the flags the event writes for
    // itself.
    platform::Prefs::Second().SetBool(dataKeyPrefix + sender.uniqueEventName, true);
    // Only the first of this sender's subscriptions: each start subscribes once.
    for (auto it = saveConnections_.begin(); it != saveConnections_.end(); ++it) {
        if (it->first.Get() != &sender) continue;
        it->second.Disconnect();
        saveConnections_.erase(it);
        // The erase has invalidated the iterator, so the loop must not go on.
        break;
    }
}

// Null means either an unknown name or an event that no longer exists; callers cannot tell the two
// apart.
TutorialEvent* TutorialEventHolder::GetTutorialEvent(std::string_view eventName) const {
    for (const auto& [name, ref] : tutorialEvents)
        if (name == eventName) return ref.Get();
    return nullptr;
}

bool TutorialEventHolder::CheckIfEventIsDirty(std::string_view eventName) {
    TutorialEvent* event = GetTutorialEvent(eventName);
    return event && event->IsDirty();
}

// One live, incomplete event is enough for false. Events that are gone are passed over, so an
// empty registry reports true.
bool TutorialEventHolder::GetTutorialCompletionStatus() const {
    for (const auto& [name, ref] : tutorialEvents)
        if (TutorialEvent* event = ref.Get(); event && !event->IsComplete()) return false;
    return true;
}

// An unknown name counts as not complete here, unlike the empty registry above.
bool TutorialEventHolder::GetEventCompletionStatus(std::string_view eventName) const {
    TutorialEvent* event = GetTutorialEvent(eventName);
    return event && event->IsComplete();
}

std::vector<TutorialEvent*> TutorialEventHolder::Events() const {
    std::vector<TutorialEvent*> events;
    for (const auto& [name, ref] : tutorialEvents)
        if (TutorialEvent* event = ref.Get()) events.push_back(event);
    return events;
}

// If several events run at once, the one registered first is returned.
TutorialEvent* TutorialEventHolder::RunningEvent() const {
    for (TutorialEvent* event : Events())
        if (event->Running()) return event;
    return nullptr;
}

}  // namespace Kestrune
