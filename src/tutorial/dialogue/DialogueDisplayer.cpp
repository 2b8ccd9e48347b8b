/*
 * Fills one speech box with a line and tracks whether its text is fully out. DisplayDialogue
 * clears the finished flag and restarts the typing; the typewriter's Finished event, SkipToEnd or
 * the lack of a typewriter sets it again. The dialogue screen reads the flag to tell whether a tap
 * completes the line or moves on.
 */
#include "tutorial/dialogue/DialogueDisplayer.h"

#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TypewriterEffect.h"
#include "tutorial/dialogue/Character.h"
#include "tutorial/dialogue/DialogueLine.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

engine::ui::TypewriterEffect* DialogueDisplayer::Typewriter() {
    // Looked up on demand, so a line shown before OnBegin can still type; once one is found, later
    // calls don't subscribe again.
    if (!typewriter_ && dialogueLabel) {
        typewriter_ = dialogueLabel->Owner().GetComponent<engine::ui::TypewriterEffect>();
        if (typewriter_)
            finishedConnection_ = typewriter_->Finished.Subscribe([this] { OnTypewriterFinished(); });
    }
    return typewriter_.Get();
}

void DialogueDisplayer::OnBegin() {
    Typewriter();
}

void DialogueDisplayer::DisplayDialogue(const Dialogue::DialogueLine& line) {
    displayFinished_ = false;
    // A line without a speaker leaves the last portrait and name in place.
    if (line.Speaker) {
        if (characterSprite) characterSprite->spriteName = line.Speaker->SpriteName;
        if (nameLabel) nameLabel->SetText(line.Speaker->Name);
    }
    if (dialogueLabel) dialogueLabel->SetTextFromTerm(line.Text);
    if (auto* typewriter = Typewriter()) {
        typewriter->ResetToBeginning();
    } else {
        displayFinished_ = true;  // nothing types, so the line shows whole at once
    }
}

void DialogueDisplayer::SkipToEnd() {
    if (auto* typewriter = Typewriter()) typewriter->Finish();
    displayFinished_ = true;
}

}  // namespace Kestrune
