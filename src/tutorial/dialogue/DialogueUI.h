#pragma once

#include <vector>

#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "tutorial/dialogue/Conversation.h"
#include "ui/framework/PopupWindow.h"

namespace Kestrune {

class DialogueDisplayer;

// The story dialogue screen: plays one conversation at a time in two speech boxes, the speaker
// switching boxes whenever the speaker changes. A line waits for taps (the first completes the
// typing, the second goes on) or, for an unskippable conversation, its fixed time in game time.
// It is never pushed on the popup stack.
class DialogueUI : public PopupWindow {
public:
    engine::Ref<DialogueDisplayer> leftDialogue;
    engine::Ref<DialogueDisplayer> rightDialogue;
    // After the last line of a conversation, not after StopConversation.
    engine::Event<DialogueUI> ConversationFinished;

    void StartConversation(const Dialogue::Conversation& convo, bool unskippable,
                           std::vector<float> skipTimes);
    void StopConversation();

    // The box showing the present line.
    DialogueDisplayer* CurrentDisplay() const { return currentDialogueDisplay_.Get(); }
    bool OnLeftSide() const { return onLeftSide_; }

    void OnBegin() override {}  // needs no popup manager

private:
    engine::Routine ConversationRoutine(Dialogue::Conversation convo, bool unskippable,
                                        std::vector<float> skipTimes);
    DialogueDisplayer* Box(bool left) const { return (left ? leftDialogue : rightDialogue).Get(); }
    static bool IsOpen(DialogueDisplayer* box);
    static void ShowChildrenOf(DialogueDisplayer* box, float delay);
    static void HideChildrenOf(DialogueDisplayer* box, bool withoutStagger = false);

    const Dialogue::Character* previousSpeaker_ = nullptr;
    engine::Ref<DialogueDisplayer> currentDialogueDisplay_;
    bool onLeftSide_ = false;
    engine::RoutineHandle conversation_;
};

}  // namespace Kestrune
