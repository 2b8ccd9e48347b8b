#pragma once

#include "engine/Math.h"
#include "world/PivotBasedCameraRigCustom.h"

namespace Kestrune {

// A pivot rig the finger turns: a drag turns the rig about the vertical axis and tilts the pivot
// within limits; the rig glides towards its target.
class FreeLookCamCustom : public PivotBasedCameraRigCustom {
public:
    static constexpr float k_LookDistance = 100;

    // Editor data.
    float m_MoveSpeed = 1;
    float m_TurnSpeed = 1.5f;
    float m_TurnSmoothing = 0;
    float m_TiltMax = 75;
    float m_TiltMin = 45;
    bool m_LockCursor = false;
    bool m_VerticalAutoReturn = false;

    float LookAngle() const { return m_LookAngle; }
    float TiltAngle() const { return m_TiltAngle; }

    void OnCreate() override;
    void OnLateFrame() override;
    virtual void OnFrame();

    // Turns by the pointer's movement since the last frame; nothing while the game is paused.
    void HandleRotationMovement();
    void HandleRotationMovement(float x, float y);

protected:
    void FollowTarget(float deltaTime) override;

    float m_LookAngle = 0;
    float m_TiltAngle = 0;
    engine::Vector3 m_PivotEulers{0, 0, 0};
    engine::Quaternion m_PivotTargetRot = engine::math::Identity();
    engine::Quaternion m_TransformTargetRot = engine::math::Identity();

private:
    engine::Vector2 lastPointer{0, 0};
};

}  // namespace Kestrune
