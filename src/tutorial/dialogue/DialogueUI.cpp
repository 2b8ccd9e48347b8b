/*
 * Runs a conversation as a routine across frames, moving two speech boxes in and out through the
 * UI framework, or switching them directly where that service is missing. StartConversation
 * replaces a routine still running; the routine picks the box for each line, hands it the text,
 * waits for a tap or a set time, and raises ConversationFinished at the end. StopConversation ends
 * it early.
 */
#include "tutorial/dialogue/DialogueUI.h"

#include "core/sound/SoundManager.h"
#include "engine/GameObject.h"
#include "engine/RoutineScheduler.h"
#include "engine/Service.h"
#include "engine/ui/PointerInput.h"
#include "tutorial/dialogue/DialogueDisplayer.h"
#include "ui/framework/UIFramework.h"

namespace Kestrune {

namespace {
constexpr double kMoveTime = 0.25;
constexpr float kShowDelay = 0.25f;
constexpr float kSwitchShowDelay = 0.5f;

void PlayForwardSound() {
    if (auto* sounds = engine::Service<SoundManager>::Find()) sounds->PlayForwardButton();
}
}  // namespace

bool DialogueUI::IsOpen(DialogueDisplayer* box) {
    if (!box) return false;
    // The first child stands for the whole box; a box without children counts as closed.
    const auto& children = box->OwnerTransform().Children();
    return !children.empty() && children.front()->Owner().ActiveSelf();
}

void DialogueUI::ShowChildrenOf(DialogueDisplayer* box, float delay) {
    if (!box) return;
    if (auto* framework = engine::Service<UIFramework>::Find())
        framework->MoveInChildren(&box->Owner(), delay);
    else
        UIFramework::ActivateChildren(&box->Owner());
}

void DialogueUI::HideChildrenOf(DialogueDisplayer* box, bool withoutStagger) {
    if (!box) return;
    auto* framework = engine::Service<UIFramework>::Find();
    if (!framework)
        UIFramework::DeactivateChildren(&box->Owner());
    else if (withoutStagger)
        framework->MoveOutChildrenNoDelay(&box->Owner());
    else
        framework->MoveOutChildren(&box->Owner());
}

void DialogueUI::StartConversation(const Dialogue::Conversation& convo, bool unskippable,
                                   std::vector<float> skipTimes) {
    showing = true;
    StopRoutine(conversation_);
    conversation_ = StartRoutine(ConversationRoutine(convo, unskippable, std::move(skipTimes)));
    ShowChildrenOf(currentDialogueDisplay_.Get(), kShowDelay);
}

void DialogueUI::StopConversation() {
    if (!showing) return;
    StopRoutine(conversation_);
    HideChildrenOf(currentDialogueDisplay_.Get());
}

// Takes the conversation by value, so references into its lines hold across the waits whatever
// becomes of the caller's.
engine::Routine DialogueUI::ConversationRoutine(Dialogue::Conversation convo, bool unskippable,
                                                std::vector<float> skipTimes) {
    if (IsOpen(leftDialogue.Get()) || IsOpen(rightDialogue.Get())) {
        HideChildrenOf(leftDialogue.Get(), true);
        HideChildrenOf(rightDialogue.Get(), true);
        co_await engine::WaitSeconds(kMoveTime);
    }
    // Starts on the opposite side because the first line flips it: with StartOnRightSide set this
    // is true, the flip makes it false, and the right box is used.
    onLeftSide_ = convo.StartOnRightSide;
    currentDialogueDisplay_ = Box(!onLeftSide_);
    previousSpeaker_ = nullptr;
    bool first = true;
    for (std::size_t i = 0; i < convo.Lines.size(); ++i) {
        const Dialogue::DialogueLine& line = convo.Lines[i];
        // The first flag is needed because a first line with no speaker equals the null
        // previousSpeaker_ and would skip the flip. Speakers A, A, B starting on the left use
        // left, left, right.
        if (first || line.Speaker != previousSpeaker_) {
            first = false;
            previousSpeaker_ = line.Speaker;
            // The side switch: the present box goes, the other side's comes in.
            onLeftSide_ = !onLeftSide_;
            HideChildrenOf(currentDialogueDisplay_.Get());
            co_await engine::WaitSeconds(kMoveTime);
            currentDialogueDisplay_ = Box(onLeftSide_);
            ShowChildrenOf(currentDialogueDisplay_.Get(), kSwitchShowDelay);
        }
        DialogueDisplayer* box = currentDialogueDisplay_.Get();
        if (box) box->DisplayDialogue(line);
        // A timed line ignores taps. With fewer times than lines the rest wait for taps: three
        // lines and two times leave the third to the player. A 2 second line that switches boxes
        // takes 2.25 in all, as the move comes first.
        if (unskippable && i < skipTimes.size()) {
            co_await engine::WaitSeconds(skipTimes[i]);
            continue;
        }
        for (bool done = false; !done;) {
            DialogueDisplayer* other = Box(!onLeftSide_);
            if (IsOpen(other)) HideChildrenOf(other, true);
            const bool tap = engine::ui::PointerInput::WentDown();
            if (tap && (!box || box->DisplayFinished())) {
                done = true;
                PlayForwardSound();
            } else if (tap) {
                box->SkipToEnd();
                PlayForwardSound();
            }
            // Also awaited after the closing tap, so the next line doesn't take the same tap as
            // its own.
            co_await engine::NextFrame();
        }
    }
    // An empty conversation comes straight here and still raises the event, after the move time.
    HideChildrenOf(currentDialogueDisplay_.Get());
    co_await engine::WaitSeconds(kMoveTime);
    ConversationFinished.Raise();
}

}  // namespace Kestrune
