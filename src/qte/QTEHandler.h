#pragma once

#include <memory>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace Kestrune::QTE {

class QTEBarUI;
class QTEList;
class QuickTimeArgument;
class QuickTimeEventScriptiable;

// Plays quick-time events in real time, whatever the game's time scale: a whole list in order (the
// hunt) or one entry drawn from a list (a blow in battle). Each entry: set up (EventStarted), fade
// in on its first start only, run until it reports a result through eventDone, wait its fadeDelay
// (cut short by stopLooping), then repeat a looping entry or fade out and go on. One list at a time.
class QTEHandler : public engine::Component {
public:
    std::shared_ptr<QuickTimeEventScriptiable> currentQTE;
    std::shared_ptr<const QTEList> currentQTEList;
    engine::Ref<QTEBarUI> barComponents;
    engine::Ref<engine::GameObject> DotParent;
    engine::Event<QTEHandler, const QuickTimeArgument&> eventDone;
    // The running event hands its result over here.
    void ReportEventDone(const QuickTimeArgument& result) { eventDone.Raise(result); }
    engine::Event<QTEHandler> EventStarted;
    engine::Ref<engine::AudioSource> successAudio;
    engine::Ref<engine::AudioSource> failureAudio;
    int currentSuccessfulLoopedEvents = 1;
    bool stopLooping = false;
    bool proceed = false;
    float minDifficultyPercent = 0.3f;
    float maxDifficultyPercent = 1.0f;
    int currentEventLoopCount = 0;
    bool paused = false;

    void DisplayEventScreen(const QTEList& newList);
    void StartRandomEventFromList(const QTEList& list);

    void SetDifficulty(float difficulty) { SetDifficultyPercent(difficulty); }
    float DifficultyPercent() const { return difficultyPercent_; }
    void SetDifficultyPercent(float difficulty);

    void PauseEvent();
    void ResumeEvent();
    void TutorialShowSuccess();
    void StopCurrentEventLoop();
    virtual void StopEventsImmediately();
    virtual void CleanUp();
    void EventComplete(const QuickTimeArgument& argument);
    void SetupNewQTE(const QuickTimeEventScriptiable& asset);
    engine::Routine WaitForEventEndDelay(float time);

    // A list is being played.
    bool IsPlaying() const { return playing_.IsRunning(); }

    void OnFrame() override;

private:
    void Play(std::shared_ptr<const QTEList> list);
    engine::Routine ManageEvents();
    engine::Routine ReportNoEvent();

    float difficultyPercent_ = 1.0f;
    engine::RoutineHandle playing_;
    engine::Connection eventComplete_;
};

}  // namespace Kestrune::QTE
