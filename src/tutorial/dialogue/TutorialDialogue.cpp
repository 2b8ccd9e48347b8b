/*
 * Shows a title and body on a panel placed at a numbered anchor. ShowMessage sets the texts and
 * the place before the children come in, and doesn't bring them in again when the panel is already
 * up; CloseMessage hides them and clears the showing state, so the next message brings them back.
 */
#include "tutorial/dialogue/TutorialDialogue.h"

#include "engine/GameObject.h"
#include "engine/Transform.h"
#include "ui/widgets/DynamicLocalizedUILabel.h"

namespace Kestrune {

// The panel group's creation step once more: the main UI manager may have been built after it.
void TutorialDialogue::OnBegin() {
    UIParent::OnCreate();
}

void TutorialDialogue::ShowMessage(std::string_view titleTerm, std::string_view dialogueTerm,
                                   int anchorIndex) {
    if (isShowing) CloseMessage();
    if (DynamicLocalizedUILabel* title = titleLabel.Get()) title->SetTextFromTerm(titleTerm);
    if (DynamicLocalizedUILabel* body = dialogueLabel.Get()) body->SetTextFromTerm(dialogueTerm);
    SetPosition(anchorIndex);
    if (!Showing()) {
        ShowChildren();
        SetShowing(true);
    }
}

void TutorialDialogue::CloseMessage() {
    if (!Showing()) return;
    HideChildren();
    SetShowing(false);
}

void TutorialDialogue::SetPosition(int anchorIndex) {
    engine::Transform& own = OwnerTransform();
    if (anchorIndex >= 0 && anchorIndex < static_cast<int>(dialogueAnchors.size()))
        if (engine::GameObject* anchor = dialogueAnchors[anchorIndex].Get())
            own.SetPosition(anchor->transform.Position());
    // With the anchor at z 20 and the default offset of 100, the panel stands at z 120.
    own.SetPosition(own.Position() + engine::Vector3(0, 0, 1) * zOffset);
}

}  // namespace Kestrune
