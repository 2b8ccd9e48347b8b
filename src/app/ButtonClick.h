#pragma once

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "ui/widgets/UIButtonAction.h"

namespace engine::ui {
class Button;
}

namespace Kestrune {

class MainSceneUIManager;

// A generic button: a tap sends its action to the main-scene UI manager (or, for the main-room choice,
// to the scene loader). Routed by the action id, not by the button's name or caption.
class ButtonClick : public engine::Component {
public:
    static constexpr double CLAIM_LOCK_SECONDS = 1.0;

    UIButtonAction action = UIButtonAction::None;
    engine::Ref<engine::ui::Button> thisButton;
    engine::Ref<MainSceneUIManager> mainUI;

    // What a click of its button does.
    void Clicked();

    void OnBegin() override;
    void OnDestroy() override;

private:
    engine::Routine UnlockLater();
};

}  // namespace Kestrune
