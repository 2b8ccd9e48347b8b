/*
 * Runs the third-person screen on one wolf and hands the view over to and from the overhead
 * camera. Show picks the body and passes it to ShowHorseFollowView, which restarts the rig, poses
 * its camera, gives it a target and only then announces the view. Hide sends the overhead camera
 * back to the player's wolf and stops the rig only on the way to the main view or in battle. The
 * glide entry works in two steps: it starts the overhead camera moving and opens the view from the
 * arrival event, with reached_ holding that pending step.
 */
#include "world/FollowView.h"

#include "core/sound/SoundManager.h"
#include "core/util/IGameStateMachine.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/audio/AudioListener.h"
#include "engine/camera/Camera.h"
#include "engine/ui/UIInput.h"
#include "locomotion/AnimalMovement.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/PopupWindow.h"
#include "ui/framework/ViewNames.h"
#include "world/HorseFreeLookCam.h"
#include "world/MainViewNavigator.h"
#include "world/PlayerSpawner.h"

namespace Kestrune {

namespace {

// Local offsets, written again on each start of the rig, so a pivot or camera moved since the last
// showing begins from the same pose.
constexpr engine::Vector3 PIVOT_POSITION{0, 1.234f, 0};
constexpr engine::Vector3 CAMERA_POSITION{0, 0, -4};

// Looked up afresh on each call. Callers must accept null, both without a spawner and before it
// has a body.
engine::GameObject* PlayersWolf() {
    PlayerSpawner* spawner = engine::Service<PlayerSpawner>::Find();
    return spawner ? spawner->PlayerHorse() : nullptr;
}

bool InBattle() {
    const IGameStateMachine* machine = IGameStateMachine::Find(engine::Engine::Get());
    return machine && machine->RunningState() == StateNames::Battle;
}

}  // namespace

// A navigator on an inactive object counts as none, so Hide and the glide leave it alone.
MainViewNavigator* FollowView::Navigator() {
    MainViewNavigator* navigator = engine::Service<MainViewNavigator>::Find();
    return navigator && navigator->Owner().ActiveInHierarchy() ? navigator : nullptr;
}

void FollowView::OnCreate() {
    UIView::OnCreate();
    isPlayerHorse = true;
    if (horseFollowCameraRig)
        if (auto* cam = horseFollowCameraRig->GetComponent<HorseFreeLookCam>())
            targetGone_ = cam->HorseFollowTargetGone.Subscribe([] {
                if (MainSceneUIManager* ui = engine::Service<MainSceneUIManager>::Find())
                    ui->ChangeView(ViewNames::Main);
            });
}

void FollowView::Show() {
    // A body set through SetFollowedHorse is kept. Only an empty reference falls back to the
    // player's wolf, and that choice is stored for later showings.
    if (!HorseTransform) HorseTransform = PlayersWolf();
    engine::GameObject* horse = HorseTransform.Get();
    if (!horse) {  // before the wolf is in the room the screen shows without its camera
        UIView::Show();
        return;
    }
    if (engine::Camera* camera = followCamera.Get())
        if (auto* listener = camera->Owner().GetComponent<engine::AudioListener>())
            listener->SetEnabled(true);
    ShowHorseFollowView(*horse);
    UIView::Show();
}

void FollowView::ShowHorseFollowView(engine::GameObject& horse) {
    engine::GameObject* rig = horseFollowCameraRig.Get();
    if (!rig) {
        engine::Log::Warning("The follow view has no camera rig");
        return;
    }
    // The rig may still be running, since Hide leaves it on under other screens. Switching it off
    // and on makes the camera's OnDisable and OnEnable run in that case too, which ends a turn in
    // progress.
    rig->SetActive(false);
    rig->SetActive(true);
    HorseFreeLookCam* cam = rig->GetComponent<HorseFreeLookCam>();
    freeLookCam = cam;
    if (!cam) return;
    cam->SetEnabled(true);
    // While this is false the camera ignores presses and taps and only swings round behind its
    // wolf.
    cam->allowInput = true;
    if (cam->m_Pivot) cam->m_Pivot->transform.SetLocalPosition(PIVOT_POSITION);
    if (cam->m_Cam) cam->m_Cam->transform.SetLocalPosition(CAMERA_POSITION);
    // If the view opens by another way during a glide, the arrival must not ask for it a second
    // time.
    reached_.Disconnect();

    // Coming from a screen seen through another camera: start behind the body. Opened from a popup or
    // back from one, that camera is the one the popup was seen through.
    MainSceneUIManager* ui = engine::Service<MainSceneUIManager>::Find();
    const PopupWindow* popup = nullptr;
    if (ui) popup = ui->CurrentPopup() ? ui->CurrentPopup() : shownFromPopup ? ui->PreviousPopup() : nullptr;
    const UIView* previous = ui && !popup ? ui->PreviousView() : nullptr;
    // A popup takes precedence over the previous view. With neither, this is false and the rig
    // keeps the pose it had.
    const bool otherCamera = popup ? popup->popUpCamera.Get() != viewCamera.Get()
                                   : previous && previous->viewCamera.Get() != viewCamera.Get();
    if (otherCamera) {
        // Placed at once, because FollowTarget would otherwise glide here from wherever the rig
        // last stood.
        rig->transform.SetPosition(horse.transform.Position());
        if (!rig->transform.Children().empty())
            rig->transform.Children().front()->SetLocalRotation(engine::math::Identity());
        // Only the yaw is taken from the body, so the rig stays upright on a slope: a body at yaw
        // 30 gives 210.
        rig->transform.SetEulerAngles({0, horse.transform.EulerAngles().y + 180, 0});
    }
    if (engine::Camera* camera = followCamera.Get()) camera->SetEnabled(true);
    cam->SetTarget(&horse);

    // Compared with the spawner's wolf, so the player's own body counts as such even when a tap
    // chose it. This must be settled before the announcement, which carries it.
    isPlayerHorse = &horse == PlayersWolf();
    if (isPlayerHorse) cam->SetPlayerHorse(horse.GetComponent<AnimalMovement>());
    AnnounceShown(FollowViewEventArgs(cam, &horse, isPlayerHorse));
    if (ui) ui->EnableNavigation();
    // The overhead navigator woke with the navigation; the world's taps are this rig's while it shows.
    engine::ui::UIInput::SetFallThrough(rig);
    if (SoundManager* sounds = engine::Service<SoundManager>::Find()) sounds->PlayForwardButton();
}

void FollowView::Hide(const Parents& parentsToIgnore, const Objects& objectsToHideToIgnore,
                      const Objects& objectsToShowToIgnore) {
    // The overhead camera goes to the player's own wolf even when another body was followed.
    if (MainViewNavigator* navigator = Navigator())
        if (engine::GameObject* wolf = PlayersWolf()) navigator->LookAtImmediately(wolf->transform);
    if (SoundManager* sounds = engine::Service<SoundManager>::Find()) sounds->PlayBackButton();
    MainSceneUIManager* ui = engine::Service<MainSceneUIManager>::Find();
    if ((ui && ui->CurrentViewName() == ViewNames::Main) || InBattle()) DeactivateHorseFollowCamera();
    UIView::Hide(parentsToIgnore, objectsToHideToIgnore, objectsToShowToIgnore);
}

// Leaves HorseTransform alone, so the next Show returns to the same body, while IsPlayerHorse
// answers true in the meantime.
void FollowView::DeactivateHorseFollowCamera() {
    if (engine::Camera* camera = followCamera.Get()) camera->SetEnabled(false);
    if (engine::GameObject* rig = horseFollowCameraRig.Get()) rig->SetActive(false);
    isPlayerHorse = true;
}

bool FollowView::MoveCameraToPlayerAndShowFollowView() {
    engine::GameObject* wolf = PlayersWolf();
    MainViewNavigator* navigator = Navigator();
    if (!wolf || !navigator || navigator->MovingToTarget()) return false;
    // Navigator() tests only the owning object, so the component itself may still be switched off
    // here.
    navigator->SetEnabled(true);
    navigator->MoveToLookAt(wolf->transform);
    reached_ =
        navigator->ReachedPosition.Subscribe([this](MainViewNavigator&) { ShowPlayerHorseFollowView(); });
    return true;
}

void FollowView::ShowPlayerHorseFollowView() {
    // Dropped first, so that later glides of the same navigator do not open this view.
    reached_.Disconnect();
    if (MainSceneUIManager* ui = engine::Service<MainSceneUIManager>::Find())
        ui->ChangeView(ViewNames::Follow);
}

}  // namespace Kestrune
