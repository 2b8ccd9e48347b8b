/*
 * Counts up a fractional number of revealed characters each frame and shows the whole part on the
 * label, until the text is complete or Finish cuts it short.
 */
#include "engine/ui/TypewriterEffect.h"

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"

namespace engine::ui {

Label* TypewriterEffect::FindLabel() {
    if (!label_) label_ = Owner().GetComponent<Label>();
    return label_.Get();
}

void TypewriterEffect::OnCreate() {
    FindLabel();
}

void TypewriterEffect::OnEnable() {
    ResetToBeginning();
    active_ = true;
}

void TypewriterEffect::OnDisable() {
    Finish();
}

void TypewriterEffect::ResetToBeginning() {
    revealed_ = 0.0f;
    active_ = true;
    finished_ = false;
    if (Label* label = FindLabel()) {
        // Remembering the revision lets OnFrame notice a new text and start over.
        revision_ = label->TextRevision();
        label->SetVisibleCharacters(0);
    }
}

void TypewriterEffect::Finish() {
    Label* label = FindLabel();
    active_ = false;
    if (label) {
        label->SetVisibleCharacters(std::nullopt);
        revealed_ = static_cast<float>(label->CharacterCount());
    }
    // Finished is raised once per reveal; the flag is set first, so a handler may call
    // ResetToBeginning without its new state being overwritten.
    if (finished_) return;
    finished_ = true;
    Finished.Raise();
}

void TypewriterEffect::OnFrame() {
    Label* label = FindLabel();
    if (!label) return;
    if (label->TextRevision() != revision_) ResetToBeginning();
    if (!active_) return;
    // At 20 characters per second, frames of 0.016 s add 0.32 each, so the first character appears
    // on the fourth.
    revealed_ += charsPerSecond * Engine::Get().Time().unscaledDeltaTime;
    // The slack keeps fixed steps (10 x 0.1) from landing a hair short of a whole character.
    const int shown = static_cast<int>(revealed_ + 1e-4f);
    // An empty text finishes on its first frame, as 0 >= 0.
    if (shown >= label->CharacterCount()) {
        Finish();
        return;
    }
    label->SetVisibleCharacters(shown);
}

}  // namespace engine::ui
