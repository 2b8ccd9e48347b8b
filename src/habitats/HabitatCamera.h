#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/ExecutionOrder.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class TouchCamera;
}  // namespace engine

namespace Kestrune {

class Habitat;
class IHabitatScreen;

// Drives the habitat screen's camera along the row of habitat slots: the player drags it sideways
// with the touch camera, it settles on the nearest slot, keeps the screen's panels in step with the
// slot in view, stops at the first slot offered for purchase, and jumps or glides to a slot on request.
class HabitatCamera : public engine::Component {
public:
    // A camera rig: after whatever moved this frame.
    static constexpr int EXECUTION_ORDER = engine::ExecutionOrder::CAMERA;
    static constexpr float SMOOTH_TIME = 0.3f;
    static constexpr float REACHED_POS_THRESHOLD = 0.4f;

    // Editor data. Children of habitatSpawnsParent are the slots from left to right; a slot with a
    // child holds a built habitat (the child carries the Habitat), an empty slot is offered for purchase.
    engine::Ref<engine::GameObject> habitatSpawnsParent;
    engine::Vector3 cameraManualOffset{0, 0, 0};
    float speed = 10;
    engine::Ref<engine::TouchCamera> mtCamera;
    // The screen; found in the scene at creation when left unset.
    engine::Ref<engine::Component> habitatUI;

    Habitat* NearestHabitat() const { return nearestHabitat.Get(); }
    bool movingToSpecificHabitat() const { return movingToSpecificHabitat_; }
    engine::Vector3 NearestHabitatPosition() const { return nearestHabitatPosition; }
    float FrustumWidth() const { return frustumWidth; }

    // Nearest slot and right boundary anew, unless a glide is under way.
    void Refresh();
    void SetCameraPosition(int slotIndex);
    void MoveToHabitat(int slotIndex);
    void ToggleDragMovement(bool enabled);
    void UpdateNearestHabitatProperty(Habitat* habitat);

    engine::Event<HabitatCamera> OnHabitatChanged;
    engine::Event<HabitatCamera> CameraSnapped;

    void OnCreate() override;
    void OnLateFrame() override;

private:
    IHabitatScreen* Screen() const;
    bool ScreenShowing() const;
    int SlotCount() const;
    engine::GameObject* Slot(int index) const;
    static Habitat* HabitatInSlot(engine::GameObject& slot);
    void UpdateNearestHabitat();
    // Sets the nearest habitat and, while the screen shows, the panels for the slot.
    void TakeSlot(int index);
    void UpdateRightBoundary();
    void BringWolfPanelsInStep();

    engine::Ref<Habitat> nearestHabitat;
    engine::Ref<Habitat> previousHabitat;
    bool movingToSpecificHabitat_ = false;
    engine::Vector3 nearestHabitatPosition{0, 0, 0};
    engine::Vector3 offsetFromHabitatSpawnPos{0, 0, 0};
    float frustumWidth = 0;
    engine::Vector3 velocity{0, 0, 0};
    engine::Vector3 targetPosition{0, 0, 0};
};

}  // namespace Kestrune
