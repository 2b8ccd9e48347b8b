#pragma once

#include <optional>

#include "core/camera/CameraTouch.h"
#include "core/camera/StationaryCamOffsets.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
}

namespace Kestrune {

// The scripted camera of the hunt and the battle: looks at a target with an offset, optionally moves
// with it, snaps or eases, and lets the player nudge it by dragging, after which it eases back.
class StationaryLookAtCamera : public engine::Component {
public:
    engine::Ref<engine::GameObject> Target;
    bool CanMove = false;
    engine::Vector3 lookatOffset{0, 0, 0};
    engine::Vector3 cameraOffset{0, 0, 0};
    float lerpSpeed = 1;
    bool canLookAt = true;
    bool canDrag = true;
    float maxXDragDisPixels = 200;
    float maxYDragDisPixels = 200;
    float maxXDis = 0;
    float maxYDis = 0;
    float maxZDis = 0;
    // The first finger this frame, set by the input layer; read and cleared every frame.
    std::optional<CameraTouch> touch;

    bool Dragging() const { return dragging; }
    engine::Vector3 PosWithoutDrag() const { return posWithoutDrag; }
    engine::Vector2 DragAxis() const { return dragAxis; }

    void LookAtTarget(engine::GameObject* target, const engine::Vector3& lookAtOffset,
                      const engine::Vector3& positionOffset, bool moveWithTarget, bool snap);
    void ChangeLookAtTarget(engine::GameObject* target, const StationaryCamOffsets& offsets, bool snap);
    void ChangeLookAtTarget(engine::GameObject* target, bool snap);
    void ChangeOffsets(const StationaryCamOffsets& offsets);
    void Snap();
    void ToggleMovement(bool canMove) { CanMove = canMove; }
    void ToggleLookAt(bool lookAt) { canLookAt = lookAt; }

    void OnCreate() override;
    void OnFrame() override;

private:
    void FollowTarget(float dt);
    void HandleDrag(float dt);

    bool dragging = false;
    engine::Vector3 posWithoutDrag{0, 0, 0};
    engine::Vector2 startTouchPos{0, 0};
    engine::Vector2 dragAxis{0, 0};
};

}  // namespace Kestrune
