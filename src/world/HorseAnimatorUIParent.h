#pragma once

#include <array>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "locomotion/MovementSpeed.h"
#include "ui/framework/UIParent.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
}
}  // namespace engine

namespace Kestrune {

class AnimalMovement;
class CharacterEntity;
class DynamicLocalizedUILabel;
class FlyingAnimalMovement;
class FollowView;
class HorseStationaryAnimator;

// The follow view's movement panel for the player's own wolf: a walk/run selector with arrows and the
// howl, emote, flight and lie-down buttons. While another player's wolf is followed the likes panel
// shows instead. The selected speed lasts while the game runs and goes to every newly spawned wolf.
class HorseAnimatorUIParent : public UIParent {
public:
    static constexpr float ARROW_MOVE_IN_DELAY = 0.25f;  // real time

    // Editor data.
    engine::Ref<engine::ui::Button> previousArrow;
    engine::Ref<engine::ui::Button> nextArrow;
    engine::Ref<DynamicLocalizedUILabel> moveSpeedLabel;
    engine::Ref<UIParent> likesUI;

    engine::Ref<FollowView> followView;
    engine::Ref<AnimalMovement> horseMover;
    engine::Ref<HorseStationaryAnimator> horseAnimator;
    engine::Ref<FlyingAnimalMovement> pegasus;
    static constexpr std::array<MovementSpeed, 2> movementSpeeds{MovementSpeed::Walk, MovementSpeed::Run};
    MovementSpeed currentMoveSpeed = MovementSpeed::Run;
    bool showingPrevArrow = true;
    bool showingNextArrow = true;

    void SetHorse(engine::GameObject& body, const CharacterEntity& wolf);
    void ResetMovementSpeed();

    // Button handlers.
    void PreviousMovementSpeed();
    void NextMovementSpeed();
    void PerformHowl();
    void PerformPersonalityAnim();
    void SwitchFlight();
    void LieDownSwitch();
    void ShowChildrenForce();

    void OnCreate() override;
    void ShowChildren() override;
    void HideChildren() override;

private:
    bool FollowingOwnWolf() const;
    void StepSpeed(int step);
    void Refresh();
    void ToggleArrow(engine::ui::Button* arrow, bool wanted, bool& showing);
};

}  // namespace Kestrune
