#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"

namespace engine::ui {
class Button;
class Label;
}  // namespace engine::ui

namespace Kestrune {

class AnimalPrey;
class DisableOutsideRange;
class UIFollowTarget;

// The tap target over a creature: a tap raises PreyButtonPressed; a prey's shows its hunt's energy
// cost. It goes when its creature flees or is hunted.
class PreyOverlay : public engine::Component {
public:
    engine::Ref<engine::ui::Label> energyCostLabel;
    bool canMoveInOverlay = true;
    bool isMovedIn = true;

    engine::Event<PreyOverlay, PreyOverlay&> PreyButtonPressed;
    engine::Event<PreyOverlay, PreyOverlay&> OverlayDestroyed;

    // What a tap on the overlay's button does.
    void PressPreyButton() { PreyButtonPressed.Raise(*this); }

    AnimalPrey* GetAnimalPrey() const { return animalPrey.Get(); }
    engine::ui::Button* PreyButton() const { return preyButton.Get(); }

    void OnCreate() override;
    void OnBegin() override;
    void OnFrame() override;

    void SetPrey(AnimalPrey& prey);
    void ShowPreyOverlay();
    void HidePreyOverlay();
    void DestroyOverlay();

private:
    bool FollowTargetVisible() const;

    engine::Ref<engine::ui::Button> preyButton;
    engine::Ref<AnimalPrey> animalPrey;
    engine::Ref<UIFollowTarget> followTarget;
    engine::Ref<DisableOutsideRange> disableOutsideRange;
};

}  // namespace Kestrune
