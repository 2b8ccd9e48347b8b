/*
 * Puts the shared follow camera rig in front of the player's wolf while this view is up, and hands
 * the picture back when it closes. Show enables the rig's audio listener, then SetUpView places
 * the rig, aims it at the wolf and restarts it, and last the base view is shown. Hide turns the
 * navigator to the wolf and switches the rig off when the main view is the current one. Spawner,
 * navigator, rig and camera may each be absent, and the step that needs them is then skipped.
 */
#include "world/ChaseView.h"

#include "core/sound/SoundManager.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/ui/UIInput.h"
#include "locomotion/AnimalMovement.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/ViewNames.h"
#include "world/HorseFreeLookCam.h"
#include "world/MainViewNavigator.h"
#include "world/PlayerSpawner.h"

namespace Kestrune {

namespace {

engine::GameObject* PlayersWolf() {
    PlayerSpawner* spawner = engine::Service<PlayerSpawner>::Find();
    return spawner ? spawner->PlayerHorse() : nullptr;
}

// A navigator whose object is inactive in the hierarchy counts as none, so callers need a single
// null test.
MainViewNavigator* Navigator() {
    MainViewNavigator* navigator = engine::Service<MainViewNavigator>::Find();
    return navigator && navigator->Owner().ActiveInHierarchy() ? navigator : nullptr;
}

}  // namespace

// Before the first SetUpView has stored freeLookCam, the component is looked up on the rig itself,
// so Show can reach the listener that early. Null if any link is missing.
engine::Camera* ChaseView::RigCamera() const {
    const HorseFreeLookCam* cam = freeLookCam.Get();
    if (!cam && horseFollowCameraRig) cam = horseFollowCameraRig->GetComponent<HorseFreeLookCam>();
    return cam && cam->m_Cam ? cam->m_Cam->GetComponent<engine::Camera>() : nullptr;
}

void ChaseView::Show() {
    if (engine::Camera* camera = RigCamera())
        if (auto* listener = camera->Owner().GetComponent<engine::AudioListener>())
            listener->SetEnabled(true);
    if (engine::GameObject* wolf = PlayersWolf()) SetUpView(*wolf, false);
    UIView::Show();
}

void ChaseView::SetUpView(engine::GameObject& wolf, bool) {
    engine::GameObject* rig = horseFollowCameraRig.Get();
    if (!rig) {
        engine::Log::Warning("The chase view has no camera rig");
        return;
    }
    HorseFreeLookCam* cam = rig->GetComponent<HorseFreeLookCam>();
    freeLookCam = cam;
    // The half turn puts the camera ahead of the wolf: with the wolf's yaw at 30 the rig gets
    // -150, and the camera's negative local z then points the way the wolf faces. Pitch and roll
    // are set to 0.
    FixCameraPositionAndRotation(wolf, {0, wolf.transform.EulerAngles().y - 180, 0});
    if (!cam) return;
    if (cam->m_Cam) cam->m_Cam->transform.SetLocalPosition(CAMERA_POSITION);
    if (cam->m_Pivot) cam->m_Pivot->transform.SetLocalPosition(PIVOT_POSITION);
    cam->SetEnabled(true);
    // Undoes DeactivateHorseFollowCamera, which disables the camera as well as the rig object.
    if (engine::Camera* camera = RigCamera()) camera->SetEnabled(true);
    cam->SetTarget(&wolf);
    cam->allowInput = false;
    cam->SetPlayerHorse(wolf.GetComponent<AnimalMovement>());
    if (SoundManager* sounds = engine::Service<SoundManager>::Find()) sounds->PlayForwardButton();
    // Switching off and on makes the rig wake again with the settings made above, and leaves it
    // active whatever its state was before.
    rig->SetActive(false);
    rig->SetActive(true);
    // The rig took the world's taps as it woke; during a chase they stay the navigator's, whose tap
    // calls off a run at a target.
    if (MainViewNavigator* navigator = Navigator(); navigator && navigator->Enabled())
        engine::ui::UIInput::SetFallThrough(&navigator->Owner());
}

void ChaseView::FixCameraPositionAndRotation(engine::GameObject& target, const engine::Vector3& eulerAngles) {
    engine::GameObject* rig = horseFollowCameraRig.Get();
    if (!rig) return;
    rig->transform.SetPosition(target.transform.Position() + RIG_HEIGHT * target.transform.Up());
    // Clears any turn left on the first child, which would otherwise add to the angles set on the
    // rig below.
    if (!rig->transform.Children().empty())
        rig->transform.Children().front()->SetLocalRotation(engine::math::Identity());
    rig->transform.SetEulerAngles(eulerAngles);
}

void ChaseView::Hide(const Parents& parentsToIgnore, const Objects& objectsToHideToIgnore,
                     const Objects& objectsToShowToIgnore) {
    if (MainViewNavigator* navigator = Navigator())
        if (engine::GameObject* wolf = PlayersWolf()) navigator->LookAtImmediately(wolf->transform);
    MainSceneUIManager* ui = engine::Service<MainSceneUIManager>::Find();
    // Under any other current view the rig and its camera are left as they are.
    if (ui && ui->CurrentViewName() == ViewNames::Main) DeactivateHorseFollowCamera();
    UIView::Hide(parentsToIgnore, objectsToHideToIgnore, objectsToShowToIgnore);
}

void ChaseView::DeactivateHorseFollowCamera() {
    if (engine::Camera* camera = RigCamera()) camera->SetEnabled(false);
    if (engine::GameObject* rig = horseFollowCameraRig.Get()) rig->SetActive(false);
}

void ChaseView::ShowPlayerHorseFollowView() {
    if (MainSceneUIManager* ui = engine::Service<MainSceneUIManager>::Find())
        ui->ChangeView(ViewNames::Follow);
}

}  // namespace Kestrune
