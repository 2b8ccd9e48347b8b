#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Label;
class Sprite;
class TypewriterEffect;
}  // namespace engine::ui

namespace Kestrune {

class DynamicLocalizedUILabel;
namespace Dialogue {
struct DialogueLine;
}

// One speech box of the story dialogue screen: portrait, speaker name and the line, typed out.
class DialogueDisplayer : public engine::Component {
public:
    engine::Ref<engine::ui::Sprite> characterSprite;
    engine::Ref<engine::ui::Label> nameLabel;
    engine::Ref<DynamicLocalizedUILabel> dialogueLabel;

    // The line has been typed out completely.
    bool DisplayFinished() const { return displayFinished_; }

    void DisplayDialogue(const Dialogue::DialogueLine& line);
    void SkipToEnd();
    void OnTypewriterFinished() { displayFinished_ = true; }

    void OnBegin() override;
    void OnDestroy() override { finishedConnection_.Disconnect(); }

private:
    engine::ui::TypewriterEffect* Typewriter();

    engine::Ref<engine::ui::TypewriterEffect> typewriter_;
    engine::Connection finishedConnection_;
    bool displayFinished_ = false;
};

}  // namespace Kestrune
