#pragma once

#include "engine/Math.h"
#include "engine/Object.h"
#include "ui/framework/UIView.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Kestrune {

class HorseFreeLookCam;

// The screen of the run at a target and of the chase: it borrows the follow camera rig and turns it
// round, so the camera stands ahead of the player's wolf and looks back at it.
class ChaseView : public UIView {
public:
    static constexpr float RIG_HEIGHT = 5;
    static constexpr engine::Vector3 CAMERA_POSITION{0, 0, -4.5f};
    static constexpr engine::Vector3 PIVOT_POSITION{0, -0.5f, 0};

    // Editor data.
    engine::Ref<engine::GameObject> horseFollowCameraRig;

    HorseFreeLookCam* FreeLookCam() const { return freeLookCam.Get(); }

    void Show() override;
    void Hide(const Parents& parentsToIgnore = {}, const Objects& objectsToHideToIgnore = {},
              const Objects& objectsToShowToIgnore = {}) override;

    void SetUpView(engine::GameObject& wolf, bool moveInUI);
    void FixCameraPositionAndRotation(engine::GameObject& target, const engine::Vector3& eulerAngles);
    void DeactivateHorseFollowCamera();
    // Opens the follow view (for the end of a glide to the wolf).
    void ShowPlayerHorseFollowView();

private:
    engine::Camera* RigCamera() const;

    engine::Ref<HorseFreeLookCam> freeLookCam;
};

}  // namespace Kestrune
