/*
 * Keeps one shared view state (camera, height offset, followed body) and a list of spawned
 * overlays, and brings the two together in Apply. Screen events arrive through the subscriptions
 * made in OnBegin: the Main and Follow screens end in SwitchToGameCamera, which stores the new
 * state and reapplies it to the whole list, while covering screens only toggle the widgets'
 * objects. A new overlay gets the current state on spawning, so it needs no switch to catch up.
 */
#include "ui/framework/UIOverlayDisplayer.h"

#include <limits>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/camera/Camera.h"
#include "ui/framework/MainSceneUIManager.h"
#include "ui/framework/UIView.h"
#include "ui/framework/WorldWidgetViews.h"
#include "ui/ports/IFollowView.h"
#include "ui/widgets/DisableOutsideRange.h"
#include "ui/widgets/FollowTargetGenerator.h"
#include "ui/widgets/UIFollowTarget.h"

namespace Kestrune {

// The UI manager and the generator are looked up on this same object. Without the manager no
// screen events are subscribed, and without the generator every spawn returns null.
void UIOverlayDisplayer::OnCreate() {
    mainSceneUI = Owner().GetComponent<MainSceneUIManager>();
    followTargetGenerator = Owner().GetComponent<FollowTargetGenerator>();
    uiOverlays.clear();
    currentGameCamera = engine::Camera::Main();
    currentYOffset = mainViewOffset;
}

void UIOverlayDisplayer::OnDestroy() {
    engine::Service<IUIOverlayDisplayer>::Unregister(this);
}

void UIOverlayDisplayer::OnBegin() {
    MainSceneUIManager* manager = mainSceneUI.Get();
    if (!manager) return;
    viewConnections_ = WorldWidgetViews::Subscribe(
        *manager, [this] { AdaptTextToCamera(); },
        [this](const FollowViewEventArgs& args) { OnFollowViewShown(args); }, [this] { HideUIOverlays(); },
        [this] { ShowUIOverlays(); });
}

UIFollowTarget* UIOverlayDisplayer::SpawnUIOverlayForTransform(engine::GameObject* target,
                                                               std::string_view uiTemplate, float yOffset) {
    FollowTargetGenerator* generator = followTargetGenerator.Get();
    if (!generator) return nullptr;
    UIFollowTarget* overlay =
        generator->SpawnUITemplateForTransform(target, uiTemplate, std::numeric_limits<float>::infinity());
    if (!overlay) return nullptr;
    // Must come before Apply, which looks the limiter up on the overlay's object and would
    // otherwise leave it unset until the next camera switch.
    overlay->Owner().AddComponent<DisableOutsideRange>();
    Apply(*overlay);
    // Listed so that later camera switches and hide or show passes reach it. UIOverlay, for
    // example, spawns with offset 0, and the next switch replaces that with 2.4 or 2.2 under the
    // default editor values.
    uiOverlays.emplace_back(overlay);
    // The caller's offset holds until the next camera switch.
    overlay->ChangeYOffset(yOffset);
    return overlay;
}

void UIOverlayDisplayer::Apply(UIFollowTarget& overlay) {
    overlay.gameCamera = currentGameCamera;
    overlay.ChangeYOffset(currentYOffset);
    // The range limiter runs only while a body is being followed; with none it is handed an empty
    // reference and switched off.
    if (auto* limiter = overlay.Owner().GetComponent<DisableOutsideRange>()) {
        limiter->POVHorseTransform = povHorseTransform;
        limiter->SetEnabled(povHorseTransform.Get() != nullptr);
    }
}

// Walks by index and rereads the size, so an action that appends an overlay does not invalidate
// the loop. Dead entries are skipped during the walk and erased only after it, which keeps the
// positions stable meanwhile.
void UIOverlayDisplayer::ForEachOverlay(const std::function<void(UIFollowTarget&)>& action) {
    for (std::size_t i = 0; i < uiOverlays.size(); ++i)
        if (UIFollowTarget* overlay = uiOverlays[i].Get()) action(*overlay);
    std::erase_if(uiOverlays, [](const engine::Ref<UIFollowTarget>& overlay) { return !overlay; });
}

void UIOverlayDisplayer::SwitchToGameCamera(engine::Component* newGameCamera,
                                            engine::GameObject* horseTransform) {
    // The state is stored before the pass because Apply reads these members, not the arguments. A
    // null horseTransform selects mainViewOffset and turns the limiters off.
    currentGameCamera = newGameCamera;
    currentYOffset = horseTransform ? horseFollowOffset : mainViewOffset;
    povHorseTransform = horseTransform;
    ForEachOverlay([this](UIFollowTarget& overlay) { Apply(overlay); });
}

// Uses the current screen's own camera and drops any followed body. With no manager, screen or
// screen camera, the overlays get a null camera.
void UIOverlayDisplayer::AdaptTextToCamera() {
    UIView* view = mainSceneUI ? mainSceneUI->CurrentView() : nullptr;
    SwitchToGameCamera(view ? view->viewCamera.Get() : nullptr, nullptr);
}

void UIOverlayDisplayer::OnFollowViewShown(const FollowViewEventArgs& args) {
    SwitchToGameCamera(args.FollowCam.Get(), args.Horse.Get());
}

// Only becoming visible matters here: when the main view goes away the last camera stays in force
// until another switch.
void UIOverlayDisplayer::OnMainViewVisibilityChanged(engine::Component* mainCamera, bool visible) {
    if (visible) SwitchToGameCamera(mainCamera, nullptr);
}

void UIOverlayDisplayer::OnStableViewVisibilityChanged(bool visible) {
    visible ? HideUIOverlays() : ShowUIOverlays();
}

void UIOverlayDisplayer::OnBreedViewVisibilityChanged(bool visible) {
    visible ? HideUIOverlays() : ShowUIOverlays();
}

void UIOverlayDisplayer::HideUIOverlays() {
    ForEachOverlay([](UIFollowTarget& overlay) { overlay.Owner().SetActive(false); });
}

void UIOverlayDisplayer::ShowUIOverlays() {
    ForEachOverlay([](UIFollowTarget& overlay) { overlay.Owner().SetActive(true); });
}

void UIOverlayDisplayer::DestroyUIOverlay(UIFollowTarget* overlay) {
    // Needed before the erase as well as the destroy: a null argument would match every dead entry
    // in the list and then be dereferenced.
    if (!overlay) return;
    std::erase_if(uiOverlays,
                  [overlay](const engine::Ref<UIFollowTarget>& entry) { return entry.Get() == overlay; });
    engine::Destroy(&overlay->Owner());
}

}  // namespace Kestrune
