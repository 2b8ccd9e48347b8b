#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}

namespace Kestrune {

class AnimalMovement;
class FollowView;
struct FollowViewEventArgs;
class HorseAnimatorUIParent;
class HorseFreeLookCam;
class MainViewNavigator;
class UIView;
namespace CharacterControl {
class TouchJoystick;
}

// Steers the player's wolf by the on-screen joystick: every deflected frame the wolf is sent to a
// point four units away, in the follow camera's frame on the own wolf, or in the overhead view's
// turned frame otherwise. Letting go stops the wolf and gives the follow camera its input back.
class DirectionalInput : public engine::Component {
public:
    static constexpr float TARGET_DISTANCE = 4;
    static constexpr float FOLLOW_VIEW_TOP_SPEED = 6;
    static constexpr float FOLLOW_VIEW_SIDEWAYS = 0.1f;
    static constexpr float MAIN_VIEW_TURN = -45;  // degrees about the vertical

    // Editor data.
    engine::Ref<CharacterControl::TouchJoystick> touchJoystick;
    engine::Ref<FollowView> followView;
    engine::Ref<UIView> mainView;
    engine::Ref<MainViewNavigator> mainViewNav;
    // Its selected speed comes back when the knob is let go; found in the scene when not set.
    engine::Ref<HorseAnimatorUIParent> movementPanel;

    engine::Ref<AnimalMovement> animalMovement;
    engine::Ref<HorseFreeLookCam> freeLookCam;
    bool pressingInput = false;
    bool inFollowView = false;

    void AssignAnimalMovement(engine::Transform& body);
    // Where a deflection sends the wolf this frame (the axis as the joystick reads it).
    engine::Vector3 TargetFor(const engine::Vector3& axis) const;

    void OnBegin() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    void OnFollowViewShown(const FollowViewEventArgs& args);
    void Released(AnimalMovement& wolf);

    engine::Connection playerSpawned_;
    engine::Connection followViewShown_;
    engine::Connection mainViewShown_;
};

}  // namespace Kestrune
