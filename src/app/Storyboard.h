#pragma once

#include <functional>
#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// The older scene driver of the intro story, with its own copy of the intro's UI. It is built but
// placed in no scene: where the StoryBoard state runs the intro, the two would each take the other's
// started mark for an interrupted intro. Unlike the state it tests no tutorial, passes to no state,
// plays no story music and starts no tutorial.
class Storyboard : public engine::Component {
public:
    std::function<void()> OnStoryboardFinished;
    // The template of the intro's UI, copied under `cutsceneUIRoot`.
    std::string storyBoardUIObject;
    engine::Ref<engine::GameObject> currentStoryBoardUI;
    engine::Ref<engine::GameObject> cutsceneUIRoot;
    engine::Event<Storyboard> StoryboardStarted;

    void OnBegin() override;
    void EndStory();

private:
    void StopStoryAudio();

    engine::Connection introEnded_;
};

}  // namespace Kestrune
