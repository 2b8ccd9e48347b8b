#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "tutorial/steps/TutorialEventFrame.h"

namespace Kestrune {

// A scripted tutorial: runs its frames in order (or jumps to a frame's fallback frame), and on the
// last frame's end or a skip writes its completion flags, starts its cleanup frame and raises
// EventCompleted. Nothing of a running event is saved but the flags: it always starts at frame 0.
class TutorialEvent : public engine::Component {
public:
    std::vector<engine::Ref<TutorialEventFrame>> tutorialEventFrames;
    std::string uniqueEventName;
    engine::Ref<TutorialEventFrame> cleanupFrame;

    engine::Event<TutorialEvent, TutorialEvent&> EventCompleted;
    engine::Event<TutorialEvent, const std::string&, int> FrameStarted;

    void OnCreate() override;

    void StartEvent();
    void StartNextFrame(bool fallBack);
    void CompleteEvent();
    void ForceComplete();
    int GetFrameIndex(const TutorialEventFrame* frame) const;

    // Read from the store on every access; the key carries the active scene's name.
    bool IsComplete() const;
    void SetIsComplete(bool value);
    bool IsDirty();
    bool forceCompleted() const { return forceCompleted_; }
    const std::string& activeFrameName() const { return activeFrameName_; }
    int CurrentFrameIndex() const { return currentFrameIndex; }
    // Started and not yet complete.
    bool Running() const { return running_; }
    TutorialEventFrame* ActiveFrame() const { return activeFrame.Get(); }
    // The key of the completion flag in the scene that is active now.
    std::string CompletionKey() const;

private:
    void Follow(TutorialEventFrame* frame);

    int currentFrameIndex = -1;
    engine::Ref<TutorialEventFrame> activeFrame;
    std::string activeFrameName_;
    bool forceCompleted_ = false;
    bool running_ = false;
    bool isDirty = false;
    bool isComplete = false;
    std::string dataKeyPrefix;
    engine::Connection frameEndedConnection_;
};

}  // namespace Kestrune
