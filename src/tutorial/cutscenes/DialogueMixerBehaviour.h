#pragma once

#include <span>
#include <vector>

#include "engine/timeline/TrackMixer.h"
#include "tutorial/cutscenes/DialogueBehaviour.h"

namespace Kestrune {

// Starts each conversation as its clip begins; at a clip's end a conversation still running is cut
// (AutoSkipAtEnd) or holds the timeline until its last line is read. Bound to the cutscene player.
class DialogueMixerBehaviour : public engine::TrackMixer {
public:
    explicit DialogueMixerBehaviour(std::vector<DialogueBehaviour> clips) : clips_(std::move(clips)) {}

    void ProcessFrame(engine::Object* binding, std::span<const float> weights) override;

    bool showingDialogue = false;
    int currentDialogue = 0;

private:
    std::vector<DialogueBehaviour> clips_;
};

}  // namespace Kestrune
