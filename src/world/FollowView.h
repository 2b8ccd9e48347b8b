#pragma once

#include "engine/Event.h"
#include "engine/Object.h"
#include "ui/framework/UIView.h"
#include "ui/ports/IFollowView.h"

namespace engine {
class Camera;
class GameObject;
}  // namespace engine

namespace Kestrune {

class HorseFreeLookCam;
class MainViewNavigator;

// The third-person screen on one wolf: the player's own, or the body another tap chose. Its rig
// runs while the view shows and while another screen than the main view covers it outside battle.
class FollowView : public UIView, public IFollowView {
public:
    // Editor data.
    engine::Ref<engine::GameObject> horseFollowCameraRig;
    engine::Ref<engine::Camera> followCamera;

    HorseFreeLookCam* FreeLookCam() const { return freeLookCam.Get(); }
    // The body to follow; the player's own wolf when empty. Kept when the view hides.
    engine::Ref<engine::GameObject> HorseTransform;
    bool IsPlayerHorse() const override { return isPlayerHorse; }
    void SetFollowedHorse(engine::GameObject& horse) override { HorseTransform = &horse; }

    void OnCreate() override;
    void Show() override;
    void Hide(const Parents& parentsToIgnore = {}, const Objects& objectsToHideToIgnore = {},
              const Objects& objectsToShowToIgnore = {}) override;

    void ShowHorseFollowView(engine::GameObject& horse);
    // Glides the overhead camera to the player's wolf, then opens this view; false when there is no
    // wolf or a glide is under way.
    bool MoveCameraToPlayerAndShowFollowView();
    void DeactivateHorseFollowCamera();

private:
    static MainViewNavigator* Navigator();
    void ShowPlayerHorseFollowView();

    engine::Ref<HorseFreeLookCam> freeLookCam;
    bool isPlayerHorse = true;
    engine::Connection targetGone_;
    engine::Connection reached_;
};

}  // namespace Kestrune
