#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {

class Label;

// Reveals the label on its object a few characters per second, in real time so it runs while the
// game is paused. Enabling it restarts the reveal; disabling it shows the whole text; a new text
// restarts it.
class TypewriterEffect : public Component {
public:
    float charsPerSecond = 20.0f;

    void ResetToBeginning();
    // Shows the whole text now.
    void Finish();
    bool IsActive() const { return active_; }

    Event<TypewriterEffect> Finished;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

protected:
    // Lets a variant decide what being enabled means.
    void MarkActive() { active_ = true; }

private:
    Label* FindLabel();

    Ref<Label> label_;
    std::uint64_t revision_ = 0;
    float revealed_ = 0.0f;
    bool active_ = false;
    bool finished_ = false;  // Finished was raised for the present reveal
};

}  // namespace engine::ui
