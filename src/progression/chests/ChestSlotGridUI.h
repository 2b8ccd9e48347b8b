#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
class TweenPosition;
}  // namespace engine::ui

namespace Kestrune {

// The frame of the chest slot bar: slides the bar out and in, with the arrow and chest buttons that
// toggle it.
class ChestSlotGridUI : public engine::Component {
public:
    engine::Ref<engine::ui::Button> arrowButton;
    engine::Ref<engine::ui::Button> chestButton;
    engine::Ref<engine::ui::TweenPosition> positionTween;

    bool CurrentlyShowing() const { return currentlyShowing_; }
    void SetCurrentlyShowing(bool value) { currentlyShowing_ = value; }

    engine::Event<ChestSlotGridUI> OnToggleChange;

    void ToggleChestSlotParent(bool show, bool enableActivity);
    void ToggleGridToggleButtons(bool on);
    // The toggle buttons' click.
    void ButtonToggleGrid();

private:
    bool currentlyShowing_ = false;
};

}  // namespace Kestrune
