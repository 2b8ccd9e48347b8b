/*
 * Drives a list of frames as a chain: StartEvent starts the first, and each frame's FrameEnded
 * leads back into StartNextFrame until the list runs out and CompleteEvent is called. One
 * connection is held at a time, to the active frame. ForceComplete cuts the chain and goes
 * straight to CompleteEvent. OnCreate must run before the flags are used, as it builds their key
 * prefix.
 */
#include "tutorial/steps/TutorialEvent.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "platform/PreferenceStores.h"

namespace Kestrune {

void TutorialEvent::OnCreate() {
    dataKeyPrefix = uniqueEventName + "_event_";
}

// Scene "Den" and event "Hunt" give "Den_Hunt_tutorial_isComplete", so this flag is kept per
// scene, while keys built from dataKeyPrefix, such as "Hunt_event_isDirty", are shared between
// scenes.
std::string TutorialEvent::CompletionKey() const {
    return engine::Engine::Get().ActiveSceneName() + "_" + uniqueEventName + "_tutorial_isComplete";
}

bool TutorialEvent::IsComplete() const {
    return platform::Prefs::Second().GetBool(CompletionKey(), false);
}

void TutorialEvent::SetIsComplete(bool value) {
    isComplete = value;
    platform::Prefs::Second().SetBool(CompletionKey(), value);
}

bool TutorialEvent::IsDirty() {
    isDirty = platform::Prefs::Second().GetBool(dataKeyPrefix + "isDirty", false);
    return isDirty;
}

void TutorialEvent::StartEvent() {
    isDirty = true;
    running_ = true;
    platform::Prefs::Second().SetBool(dataKeyPrefix + "isDirty", true);
    StartNextFrame(false);
}

// Call this before the frame's StartFrame: a script whose steps all finish at once raises
// FrameEnded inside that call, and a later subscription would miss it.
void TutorialEvent::Follow(TutorialEventFrame* frame) {
    activeFrame = frame;
    frameEndedConnection_ = frame->FrameEnded.Subscribe([this](bool fallback) { StartNextFrame(fallback); });
}

void TutorialEvent::StartNextFrame(bool fallBack) {
    frameEndedConnection_.Disconnect();
    TutorialEventFrame* current = activeFrame.Get();
    if (fallBack && current) {
        TutorialEventFrame* fallback = current->fallbackFrame.Get();
        if (!fallback) return;
        Follow(fallback);
        fallback->StartFrame();
        // The run goes on from the fallback's own place in the list: for one listed at index 1,
        // its later end starts frame 2.
        currentFrameIndex = GetFrameIndex(fallback);
        FrameStarted.Raise(uniqueEventName, currentFrameIndex);
        return;
    }
    // The index begins at -1, so the first call starts frame 0.
    ++currentFrameIndex;
    if (currentFrameIndex >= static_cast<int>(tutorialEventFrames.size())) {
        CompleteEvent();
        return;
    }
    TutorialEventFrame* next = tutorialEventFrames[currentFrameIndex].Get();
    if (!next) return;
    activeFrameName_ = next->Owner().Name();
    Follow(next);
    next->StartFrame();
    FrameStarted.Raise(uniqueEventName, currentFrameIndex);
}

// Running is cleared and the flags are written before EventCompleted is raised, so handlers see a
// finished event. The cleanup frame is started without Follow, so its end does not advance this
// event.
void TutorialEvent::CompleteEvent() {
    running_ = false;
    SetIsComplete(true);
    platform::Prefs::Second().SetBool(dataKeyPrefix + "isComplete", true);
    if (TutorialEventFrame* cleanup = cleanupFrame.Get()) cleanup->StartFrame();
    EventCompleted.Raise(*this);
}

void TutorialEvent::ForceComplete() {
    // The skip button and the hand-off both skip; the second changes nothing.
    if (forceCompleted_) return;
    forceCompleted_ = true;
    // ForceEnd raises FrameEnded too; still connected, that would start the next frame in the
    // middle of the skip.
    frameEndedConnection_.Disconnect();
    if (TutorialEventFrame* frame = activeFrame.Get()) frame->ForceEnd();
    CompleteEvent();
}

// Compares owning objects, not frame pointers, so another frame component on the same object
// counts as the listed one. Returns -1 for null or unlisted frames.
int TutorialEvent::GetFrameIndex(const TutorialEventFrame* frame) const {
    if (!frame) return -1;
    for (std::size_t i = 0; i < tutorialEventFrames.size(); ++i) {
        const TutorialEventFrame* listed = tutorialEventFrames[i].Get();
        if (listed && &listed->Owner() == &frame->Owner()) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace Kestrune
