/*
 * Moves the camera along the row of slots and announces which habitat is in view. OnCreate
 * measures the offset between camera and slots, and later targets are a slot's position plus that
 * offset. While the screen shows, a late frame takes one of three paths: a glide to a requested
 * slot, a drag by the player, or settling on the nearest slot. A glide names its target as the
 * nearest habitat from the start, and Refresh does nothing until it ends.
 */
#include "habitats/HabitatCamera.h"

#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/camera/Camera.h"
#include "engine/camera/TouchCamera.h"
#include "habitats/Habitat.h"
#include "habitats/IHabitatScreen.h"

namespace Kestrune {

void HabitatCamera::OnCreate() {
    if (!habitatUI)
        habitatUI =
            dynamic_cast<engine::Component*>(Owner().OwnerEngine().FindObjectOfType<IHabitatScreen>(true));
    const engine::Vector3 camera = OwnerTransform().Position();
    if (engine::GameObject* first = Slot(0)) {
        const engine::Vector3 slot = first->transform.Position();
        // The x offset stays 0 so the camera lines up with a slot sideways. A camera at (5, 10,
        // -20) and a first slot at (5, 2, 0) give (0, 8, -20).
        offsetFromHabitatSpawnPos = engine::Vector3(0, camera.y - slot.y, camera.z - slot.z);
    }
    offsetFromHabitatSpawnPos += cameraManualOffset;
    const auto* view = Owner().GetComponent<engine::Camera>();
    const float fov = view ? view->FieldOfView() : 60.0f;
    const float aspect = view ? view->Aspect() : 1.0f;
    const float zoomMax = mtCamera ? mtCamera->CamZoomMax() : 0.0f;
    // Width of the view at the farthest zoom: 60 degrees, aspect 1 and a zoom of 10 give 2 * 10 *
    // 0.577, about 11.5. Half of it sets the left and right drag limits.
    frustumWidth = 2.0f * zoomMax * std::tan(glm::radians(fov) * 0.5f) * aspect;
    if (mtCamera) {
        engine::Vector2 lower = mtCamera->BoundaryMin();
        lower.x = camera.x - 0.5f * frustumWidth;
        mtCamera->SetBoundaryMin(lower);
    }
}

IHabitatScreen* HabitatCamera::Screen() const {
    return dynamic_cast<IHabitatScreen*>(habitatUI.Get());
}

// A missing screen counts as not showing, so TakeSlot can use Screen() unchecked once this has
// returned true.
bool HabitatCamera::ScreenShowing() const {
    IHabitatScreen* screen = Screen();
    return screen && screen->HabitatViewShowing() && Owner().ActiveInHierarchy();
}

int HabitatCamera::SlotCount() const {
    return habitatSpawnsParent ? habitatSpawnsParent->transform.ChildCount() : 0;
}

engine::GameObject* HabitatCamera::Slot(int index) const {
    if (index < 0 || index >= SlotCount()) return nullptr;
    return &habitatSpawnsParent->transform.Child(index)->Owner();
}

// Only the first child not being destroyed is looked at; null means the slot is treated as empty.
Habitat* HabitatCamera::HabitatInSlot(engine::GameObject& slot) {
    for (engine::Transform* child : slot.transform.Children()) {
        if (child->Owner().Destroying()) continue;  // a rebuilt habitat's old object waits for the frame end
        return child->Owner().GetComponent<Habitat>();
    }
    return nullptr;
}

// Does nothing when the habitat is unchanged, so a drag can call it in each frame without flooding
// listeners. Null stands for an empty slot.
void HabitatCamera::UpdateNearestHabitatProperty(Habitat* habitat) {
    if (nearestHabitat.Get() == habitat) return;
    previousHabitat = nearestHabitat;
    nearestHabitat = habitat;
    OnHabitatChanged.Raise();
}

void HabitatCamera::TakeSlot(int index) {
    engine::GameObject* slot = Slot(index);
    if (!slot) return;
    Habitat* habitat = HabitatInSlot(*slot);
    UpdateNearestHabitatProperty(habitat);
    // Set even while the screen is hidden, so the camera has its settling point when the view
    // opens; only the panel changes below need a showing screen.
    nearestHabitatPosition = slot->transform.Position() + offsetFromHabitatSpawnPos;
    if (!ScreenShowing()) return;
    IHabitatScreen* screen = Screen();
    if (!habitat) {
        screen->ShowBuyHabitatButton();
        screen->HideTimeDelay();
        return;
    }
    screen->HideBuyHabitatButton();
    // An arrival or an upgrade keeps its timer in the bar.
    if (!habitat->IsAddingWolf && !habitat->IsUpgrading) screen->HideTimeDelay();
    if (!habitat->HasWolf()) screen->HideWolfSelectButtons();
}

void HabitatCamera::UpdateNearestHabitat() {
    const engine::Vector3 camera = OwnerTransform().Position();
    int best = -1;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = 0; i < SlotCount(); ++i) {
        const float distance = glm::length(Slot(i)->transform.Position() - camera);
        // On a tie the slot further left wins. With no slots best stays -1 and the nearest habitat
        // is kept.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    if (best >= 0) TakeSlot(best);
}

void HabitatCamera::UpdateRightBoundary() {
    if (!mtCamera || SlotCount() == 0) return;
    float x = Slot(SlotCount() - 1)->transform.Position().x;
    for (int i = 0; i < SlotCount(); ++i) {
        engine::GameObject* slot = Slot(i);
        // Ends at the leftmost empty slot, or at the last slot when all are built. With slots at x
        // 0, 20, 40 and 60 and the first two built, x is 40; a width of 12 then puts the limit at
        // 46.1.
        if (!HabitatInSlot(*slot)) x = std::min(x, slot->transform.Position().x);
    }
    engine::Vector2 upper = mtCamera->BoundaryMax();
    upper.x = x + 0.5f * frustumWidth + 0.1f;
    mtCamera->SetBoundaryMax(upper);
}

void HabitatCamera::Refresh() {
    if (movingToSpecificHabitat_) return;
    UpdateNearestHabitat();
    UpdateRightBoundary();
}

// Jumps at once and leaves the panels alone, unlike MoveToHabitat, which glides and updates them.
void HabitatCamera::SetCameraPosition(int slotIndex) {
    engine::GameObject* slot = Slot(slotIndex);
    if (!slot) {
        engine::Log::Warning("HabitatCamera: no habitat slot " + std::to_string(slotIndex));
        return;
    }
    OwnerTransform().SetPosition(slot->transform.Position() + offsetFromHabitatSpawnPos);
    // The settling point moves too, so the camera does not drift back to the slot it left.
    UpdateNearestHabitatProperty(HabitatInSlot(*slot));
    nearestHabitatPosition = slot->transform.Position() + offsetFromHabitatSpawnPos;
}

void HabitatCamera::MoveToHabitat(int slotIndex) {
    engine::GameObject* slot = Slot(slotIndex);
    if (!slot) {
        engine::Log::Warning("HabitatCamera: no habitat slot " + std::to_string(slotIndex));
        return;
    }
    if (mtCamera) mtCamera->SetEnabled(false);
    targetPosition = slot->transform.Position() + offsetFromHabitatSpawnPos;
    velocity = engine::Vector3(0, 0, 0);
    // Set before TakeSlot, so a Refresh called by a listener to OnHabitatChanged returns early
    // instead of picking the slot the camera is still near.
    movingToSpecificHabitat_ = true;
    TakeSlot(slotIndex);
    CameraSnapped.Raise();
}

void HabitatCamera::ToggleDragMovement(bool enabled) {
    if (mtCamera && mtCamera->Enabled() != enabled) mtCamera->SetEnabled(enabled);
}

void HabitatCamera::BringWolfPanelsInStep() {
    Habitat* habitat = nearestHabitat.Get();
    if (!habitat || !Owner().ActiveInHierarchy()) return;
    IHabitatScreen* screen = Screen();
    if (!screen) return;
    if (habitat->HasWolf() || habitat->IsAddingWolf) {
        screen->ShowWolfUI();
    } else {
        screen->HideWolfUI(false);
    }
}

// Nothing moves while the screen is hidden; a glide under way waits and resumes when the screen
// shows again.
void HabitatCamera::OnLateFrame() {
    if (!ScreenShowing()) return;
    engine::Transform& t = OwnerTransform();
    const float dt = engine::Time::DeltaTime();
    if (movingToSpecificHabitat_) {
        t.SetPosition(engine::math::SmoothDamp(t.Position(), targetPosition, velocity, SMOOTH_TIME, dt));
        // The glide ends 0.4 units short; the settling step further down covers the rest in later
        // frames.
        if (glm::length(t.Position() - targetPosition) < REACHED_POS_THRESHOLD) {
            movingToSpecificHabitat_ = false;
            if (mtCamera) mtCamera->SetEnabled(true);
            UpdateNearestHabitat();
        }
        return;
    }
    // The limit is the smallest normal float, so a scroll still running out after the finger lifts
    // counts as dragging and delays settling.
    if (mtCamera && (mtCamera->IsDragging() ||
                     glm::length(mtCamera->ScrollVelocity()) > std::numeric_limits<float>::min())) {
        UpdateNearestHabitat();
        return;
    }
    if (glm::length(t.Position() - nearestHabitatPosition) > 0.01f) {
        // Closes a share of the gap per frame: at 60 frames a second and speed 10, one sixth, so 6
        // units away moves 1 unit. CameraSnapped is raised in each such frame, not once on
        // arrival.
        t.SetPosition(engine::math::Lerp(t.Position(), nearestHabitatPosition, dt * speed));
        CameraSnapped.Raise();
    }
    BringWolfPanelsInStep();
}

}  // namespace Kestrune
