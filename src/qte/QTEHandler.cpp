/*
 * Plays quick-time lists through a coroutine that waits on flags. Play stores the list and starts
 * ManageEvents, which clones an entry's setup into currentQTE and sleeps until proceed or
 * stopLooping is set. Meanwhile OnFrame runs that clone; its result goes out through eventDone,
 * where EventComplete sets proceed and so wakes the coroutine. StopCurrentEventLoop ends only the
 * current entry, while StopEventsImmediately ends the whole play and puts the flags back for the
 * next one.
 */
#include "qte/QTEHandler.h"

#include <algorithm>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Time.h"
#include "qte/QTEBarUI.h"
#include "qte/QTEList.h"
#include "qte/QuickTimeArgument.h"
#include "qte/QuickTimeEventScriptiable.h"

namespace Kestrune::QTE {

void QTEHandler::DisplayEventScreen(const QTEList& newList) {
    Play(std::make_shared<QTEList>(newList));
}

void QTEHandler::StartRandomEventFromList(const QTEList& list) {
    if (list.listInOrder.empty()) {
        // A blow waits for one result at time scale 0; without an event it gets a full score.
        engine::Log::Warning("Quick-time list '" + list.name + "' has no events; the result counts as full");
        if (IsPlaying()) StopEventsImmediately();
        // Held in playing_ like a list, so IsPlaying stays true until the result is out and a new
        // play cancels it.
        playing_ = StartRoutine(ReportNoEvent());
        return;
    }
    const int index = engine::Random::Shared().Range(0, static_cast<int>(list.listInOrder.size()));
    auto single = std::make_shared<QTEList>();
    single->name = list.name;
    // Loop is off whatever the drawn entry says, so a blow ends after one result.
    single->listInOrder.push_back({list.listInOrder[static_cast<std::size_t>(index)].QTE, 0.2f, false});
    Play(std::move(single));
}

void QTEHandler::Play(std::shared_ptr<const QTEList> list) {
    // Two plays at once would fight over the one running event.
    if (IsPlaying()) StopEventsImmediately();
    currentQTEList = std::move(list);
    playing_ = StartRoutine(ManageEvents());
}

void QTEHandler::SetDifficultyPercent(float difficulty) {
    // With the default bounds 0.1 becomes 0.3 and 2 becomes 1; the minimum must not exceed the
    // maximum, or std::clamp is undefined.
    difficultyPercent_ = std::clamp(difficulty, minDifficultyPercent, maxDifficultyPercent);
}

void QTEHandler::PauseEvent() {
    paused = true;
    if (!currentQTE) return;
    currentQTE->allowEventInteraction = false;
    currentQTE->tutorialMode = true;
}

void QTEHandler::ResumeEvent() {
    paused = false;
    if (currentQTE) currentQTE->allowEventInteraction = true;
}

void QTEHandler::TutorialShowSuccess() {
    if (const auto qte = currentQTE) qte->SimulateEventSuccessIfSuccesful();
}

void QTEHandler::StopCurrentEventLoop() {
    // The coroutine keeps running: it wakes, skips what is left of the delay, fades the entry out,
    // clears the flag and moves on.
    stopLooping = true;
    CleanUp();
}

void QTEHandler::StopEventsImmediately() {
    // Must come before currentQTE is dropped, since a resumed ManageEvents would still use it.
    StopAllRoutines();
    eventComplete_.Disconnect();
    CleanUp();
    if (QTEBarUI* bar = barComponents.Get()) bar->Owner().SetActive(false);
    currentQTE.reset();
    proceed = false;
    // A stop after StopCurrentEventLoop must not make the next list skip its first entry.
    stopLooping = false;
}

void QTEHandler::CleanUp() {
    if (engine::GameObject* parent = DotParent.Get()) {
        std::vector<engine::GameObject*> children;
        for (engine::Transform* child : parent->transform.Children()) children.push_back(&child->Owner());
        for (engine::GameObject* child : children) engine::Destroy(child);
    }
    // The count starts at 1 and a slide bar success adds one, so two successes make it 3.
    currentSuccessfulLoopedEvents = 1;
    currentEventLoopCount = 0;
}

void QTEHandler::EventComplete(const QuickTimeArgument&) {
    proceed = true;
}

void QTEHandler::SetupNewQTE(const QuickTimeEventScriptiable& asset) {
    currentQTE = asset.Clone();
    currentQTE->Initialise(*this);
    EventStarted.Raise();
}

// At least one frame passes even for a time of 0; the small tolerance accepts a frame that
// rounding leaves just short.
engine::Routine QTEHandler::WaitForEventEndDelay(float time) {
    const double start = engine::Time::RealTime();
    co_await engine::NextFrame();
    while (!stopLooping && engine::Time::RealTime() - start < time - 1e-6) co_await engine::NextFrame();
}

void QTEHandler::OnFrame() {
    const auto qte = currentQTE;  // a result may stop the handler while the event runs
    if (!qte) return;
    // A tween that ends during the pause may open interaction again, so it is shut anew before
    // Run.
    if (paused) qte->allowEventInteraction = false;
    qte->Run();
}

engine::Routine QTEHandler::ManageEvents() {
    const auto list = currentQTEList;
    eventComplete_ =
        eventDone.Subscribe([this](const QuickTimeArgument& argument) { EventComplete(argument); });
    std::size_t i = 0;
    while (true) {
        if (i >= list->listInOrder.size()) {
            eventComplete_.Disconnect();
            co_return;
        }
        const QuickTimeWithWait entry = list->listInOrder[i];
        if (!entry.QTE) {
            engine::Log::Warning("Quick-time list '" + list->name + "' has an entry without an event");
            ++i;
            continue;
        }
        SetupNewQTE(*entry.QTE);
        currentQTE->currentSuccessfulLoopedEvents = currentSuccessfulLoopedEvents;
        if (currentEventLoopCount == 0) co_await currentQTE->FadeInEvent();
        ++currentEventLoopCount;
        co_await engine::WaitUntil([this] { return proceed || stopLooping; });
        if (!stopLooping) co_await WaitForEventEndDelay(currentQTE->fadeDelay);
        // Cleared after the delay, so a second result during it cannot end the next round's wait.
        proceed = false;
        // With a looping A before B, A fades in once and repeats at the same index; after a stop
        // it fades out, the loop count returns to 0 and B fades in.
        if (entry.loop && !stopLooping) {
            currentQTE.reset();
            continue;
        }
        co_await currentQTE->FadeOutEvent();
        currentEventLoopCount = 0;
        stopLooping = false;
        currentQTE.reset();
        ++i;
    }
}

engine::Routine QTEHandler::ReportNoEvent() {
    // The caller subscribes after it asked, so the result comes a frame later.
    co_await engine::NextFrame();
    if (eventDone.HasSubscribers()) eventDone.Raise(QuickTimeArgument(nullptr, 1, 1, true));
}

}  // namespace Kestrune::QTE
